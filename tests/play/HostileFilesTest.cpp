// What may lie where the player's files are expected, put there by mistake
// or by someone else: nothing of it may hang the start, be lost, or be
// followed out of the folder; the game starts with the defaults.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "DataFile.h"
#include "Game.h"
#include "PlayTestSupport.h"
#include "SavedGameFile.h"
#include "SettingsFile.h"
#include "StatisticsFile.h"

namespace {

namespace fs = std::filesystem;

const Dictionary words{"cat", "cot", "cog", "dot", "dog"};

std::string utf16(const std::string& text)
{
    std::string wide = "\xFF\xFE";
    for (char c : text) {
        wide += c;
        wide += '\0';
    }
    return wide;
}

// What a hostile file is, to tell that what was kept aside is the same.
std::string kindOf(const fs::path& path)
{
    const fs::file_status status = fs::symlink_status(path);
    switch (status.type()) {
    case fs::file_type::regular:
        return "file of " + std::to_string(fs::file_size(path)) + " bytes: " + TempFolder::contentOf(path.string());
    case fs::file_type::fifo:
        return "fifo";
    case fs::file_type::directory:
        return "folder";
    case fs::file_type::symlink:
        return "link to " + fs::read_symlink(path).string();
    case fs::file_type::not_found:
        return "nothing";
    default:
        return "something else";
    }
}

struct Hostile
{
    const char* name;
    // Puts the thing at path; good is what a file of ours would hold there.
    std::function<void(const TempFolder& folder, const std::string& path, const std::string& good)> make;
};

void writeFile(const std::string& path, const std::string& content)
{
    std::FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(content.data(), 1, content.size(), out);
    std::fclose(out);
}

const Hostile HOSTILE[] = {
    {"Fifo", [](const TempFolder&, const std::string& path, const std::string&) {
         ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
     }},
    {"LinkToAFifo", [](const TempFolder& folder, const std::string& path, const std::string&) {
         ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
         fs::create_symlink(folder.file("pipe"), path);
     }},
    {"LinkToADevice", [](const TempFolder&, const std::string& path, const std::string&) {
         fs::create_symlink("/dev/zero", path);
     }},
    {"Folder", [](const TempFolder&, const std::string& path, const std::string&) { fs::create_directory(path); }},
    {"Oversized", [](const TempFolder&, const std::string& path, const std::string& good) {
         writeFile(path, good);
         fs::resize_file(path, DataFile::MAX_BYTES + 1);
     }},
    {"Binary", [](const TempFolder&, const std::string& path, const std::string&) {
         static const char bytes[] = "\x7f" "ELF\x02\x01\x01\0\0\0\xff\xfe";
         writeFile(path, std::string(bytes, sizeof bytes - 1));
     }},
    {"Utf16", [](const TempFolder&, const std::string& path, const std::string& good) {
         writeFile(path, utf16(good));
     }},
};

std::string hostileName(const ::testing::TestParamInfo<Hostile>& info)
{
    return info.param.name;
}

// A start that reads the file (and saves once, as the first game's end
// does): the file as it was is kept aside, and the start goes on.
struct Reader
{
    const char* file;
    std::string good;
    // Reads the file as a start does; true when it gave the defaults.
    std::function<bool(const std::string& path)> start;
};

std::string goodStatistics()
{
    Statistics statistics;
    GameResult won;
    won.outcome = GameResult::WON;
    won.steps = 4;
    won.shortestPath = 3;
    statistics.add(won);
    return statistics.toText();
}

std::string goodSavedGame()
{
    Game game(words);
    game.start(boost::make_shared<StartEndPair>("cat", "dog", 3));
    game.pick("cot");
    SavedGame saved;
    game.save(saved);
    return saved.toText();
}

bool startWithStatistics(const std::string& path)
{
    StatisticsFile file(path);
    const bool defaults = file.load() == Statistics();
    return file.save(Statistics()) && defaults;
}

bool startWithSavedGame(const std::string& path)
{
    SavedGameFile file(path);
    Game game(words);
    const bool none = !file.resume(game);
    game.start(boost::make_shared<StartEndPair>("cat", "dog", 3));
    SavedGame saved;
    return game.save(saved) && file.save(saved) && none;
}

bool startWithSettings(const std::string& path)
{
    SettingsFile file(path);
    const bool defaults = file.settings() == Settings();
    return file.save(Settings()) && defaults;
}

class HostileFileTest : public ::testing::TestWithParam<Hostile>
{
protected:
    void check(const Reader& reader, bool earlierDamaged)
    {
        SCOPED_TRACE(reader.file);
        TempFolder folder;
        const std::string path = folder.file(reader.file);
        if (earlierDamaged)
            folder.write(std::string(reader.file) + ".damaged", "an earlier damaged file\n");
        GetParam().make(folder, path, reader.good);
        const std::string before = kindOf(path);

        ::testing::internal::CaptureStderr();
        EXPECT_TRUE(reader.start(path)) << "the start goes on with the defaults";
        const std::string warning = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(warning.find(path), std::string::npos) << warning;
        EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << "one line: " << warning;

        const std::string kept = path + (earlierDamaged ? ".damaged-2" : ".damaged");
        EXPECT_EQ(kindOf(kept), before) << "what was there is kept as it was";
        if (earlierDamaged) {
            EXPECT_EQ(folder.read(std::string(reader.file) + ".damaged"), "an earlier damaged file\n");
        }
        EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular) << "the game's own file took its place";
    }
};

const Reader STATISTICS{"statistics", goodStatistics(), startWithStatistics};
const Reader SAVED_GAME{"saved-game", goodSavedGame(), startWithSavedGame};
const Reader SETTINGS{"settings.conf", "[Game]\nLength=hard\n", startWithSettings};

TEST_P(HostileFileTest, StatisticsAreKeptAsideAndCountingStartsAfresh)
{
    check(STATISTICS, false);
}

TEST_P(HostileFileTest, ASavedGameIsKeptAsideAndNotRestored)
{
    check(SAVED_GAME, false);
}

TEST_P(HostileFileTest, SettingsAreKeptAsideAndTheDefaultsUsed)
{
    check(SETTINGS, false);
}

TEST_P(HostileFileTest, AnEarlierDamagedFileIsNeverWrittenOver)
{
    check(STATISTICS, true);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFileTest, ::testing::ValuesIn(HOSTILE), hostileName);

// The lock is the one file the game creates by opening it: it must not
// create one wherever a link points, nor wait on a FIFO.
struct LockCase
{
    const char* name;
    std::function<void(const TempFolder& folder, const std::string& lock)> make;
};

class HostileLockTest : public ::testing::TestWithParam<LockCase>
{
};

TEST_P(HostileLockTest, IsNotTakenAndTheWorkGoesOn)
{
    TempFolder folder;
    const DataFile file(folder.file("statistics"));
    GetParam().make(folder, file.path() + ".lock");
    const std::string before = kindOf(file.path() + ".lock");
    ::testing::internal::CaptureStderr();
    {
        const DataFile::Lock lock(file);
        EXPECT_FALSE(lock.held());
    }
    const std::string warning = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << "one line: " << warning;
    EXPECT_EQ(kindOf(file.path() + ".lock"), before);
    EXPECT_FALSE(fs::exists(folder.file("elsewhere"))) << "created through the link";
}

INSTANTIATE_TEST_SUITE_P(
    Locks, HostileLockTest,
    ::testing::Values(LockCase{"LinkToNothing",
                               [](const TempFolder& folder, const std::string& lock) {
                                   fs::create_symlink(folder.file("elsewhere"), lock);
                               }},
                      LockCase{"Fifo", [](const TempFolder&,
                                          const std::string& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
                      LockCase{"Folder", [](const TempFolder&, const std::string& lock) { fs::create_directory(lock); }}),
    [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

// A kill between the temporary file and the rename leaves the temporary
// file; the next start removes it, unless it is fresh enough to be another
// copy's write in progress.
TEST(LeftoverTest, TemporaryFilesOfAnInterruptedWriteGoAtTheNextStart)
{
    TempFolder folder;
    for (const char* name : {"statistics.new-Ab3dE9", "statistics.new-fresh1", "statistics.new-toolong7",
                             "saved-game.new-Ab3dE9"})
        folder.write(name, "x");
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    for (const char* name : {"statistics.new-Ab3dE9", "statistics.new-toolong7", "saved-game.new-Ab3dE9"})
        fs::last_write_time(folder.file(name), old);

    StatisticsFile(folder.file("statistics")).load();
    const std::vector<std::string> expected{"saved-game.new-Ab3dE9", "statistics.new-fresh1",
                                            "statistics.new-toolong7"};
    EXPECT_EQ(folder.names(), expected);

    Game game(words);
    SavedGameFile(folder.file("saved-game")).resume(game);
    EXPECT_FALSE(fs::exists(folder.file("saved-game.new-Ab3dE9")));
}

} // namespace
