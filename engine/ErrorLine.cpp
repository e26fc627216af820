#include "ErrorLine.h"

#include <iostream>

namespace {

std::string programName;

} // namespace

void ErrorLine::nameProgram(const std::string& name)
{
    programName = name;
}

std::string ErrorLine::prefix()
{
    return programName.empty() ? std::string() : programName + ": ";
}

void ErrorLine::write(const std::string& text)
{
    std::cerr << prefix() << text << std::endl;
}

void ErrorLine::write(const char* text)
{
    std::cerr << prefix() << text << std::endl;
}
