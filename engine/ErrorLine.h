#ifndef RUNGLE_ERRORLINE_H
#define RUNGLE_ERRORLINE_H

#include <string>

// One line on standard error, as the program reports what it cannot do:
// "rungle: ..." from the game, "rungle-ladder: ..." from the solver, the
// bare text from a program that names none (the tests).
class ErrorLine
{
public:
    // Named once at the start of main, before any thread runs.
    static void nameProgram(const std::string& name);
    // The text after the program's name, then the end of the line.
    static void write(const std::string& text);
    // The same for a fixed text, which stays one string in the program
    // rather than being built in registers where it is written.
    static void write(const char* text);
    // "name: " of the program named, or nothing.
    static std::string prefix();

private:
    ErrorLine() = delete;
};

#endif
