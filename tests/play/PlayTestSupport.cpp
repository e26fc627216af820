#include "PlayTestSupport.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "rungle-play-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    folder = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void TempFolder::write(const std::string& name, const std::string& content) const
{
    std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << content;
}

std::string TempFolder::read(const std::string& name) const
{
    return contentOf((folder / name).string());
}

std::string TempFolder::contentOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::vector<std::string> TempFolder::names(const std::string& inside) const
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder / inside))
        found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
}
