#ifndef RUNGLE_PLAY_TEST_SUPPORT_H
#define RUNGLE_PLAY_TEST_SUPPORT_H

#include <filesystem>
#include <string>
#include <vector>

// A fresh folder of the test's own, removed with everything in it.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();

    std::filesystem::path path() const { return folder; }
    std::string file(const std::string& name) const { return (folder / name).string(); }
    void write(const std::string& name, const std::string& content) const;
    std::string read(const std::string& name) const;
    // The names of what the folder (or a folder in it) holds, sorted.
    std::vector<std::string> names(const std::string& inside = std::string()) const;

    static std::string contentOf(const std::string& path);

private:
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path folder;
};

#endif
