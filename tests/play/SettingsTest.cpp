// The player's settings: their bands, their names, and the file that keeps
// them between runs, damaged or not.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Settings.h"
#include "SettingsFile.h"

#include <wx/config.h>

namespace {

namespace fs = std::filesystem;

class SettingsFileTest : public ::testing::Test
{
protected:
    SettingsFileTest()
    {
        dir = fs::temp_directory_path() / ("rungle-settings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~SettingsFileTest() override { fs::remove_all(dir); }

    // In a folder that does not exist yet, as on a first run.
    std::string path() const { return (dir / "rungle" / "settings.conf").string(); }
    void write(const std::string& content) const
    {
        fs::create_directories(dir / "rungle");
        std::ofstream(path(), std::ios::binary) << content;
    }
    static std::string read(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    fs::path dir;
};

TEST(SettingsTest, BandsFollowTheLengths)
{
    EXPECT_EQ(Settings::band(Settings::EASY).minSteps, 2);
    EXPECT_EQ(Settings::band(Settings::EASY).maxSteps, 5);
    EXPECT_EQ(Settings::band(Settings::MEDIUM).minSteps, 6);
    EXPECT_EQ(Settings::band(Settings::MEDIUM).maxSteps, 9);
    EXPECT_EQ(Settings::band(Settings::HARD).minSteps, 10);
    EXPECT_EQ(Settings::band(Settings::HARD).maxSteps, 14);
    EXPECT_EQ(Settings::band(Settings::ANY_LENGTH).minSteps, 1);
    EXPECT_TRUE(Settings().isClassic());
    EXPECT_FALSE(Settings().showDistance);
}

TEST(SettingsTest, TheDistanceShownDrawsNoOtherPairs)
{
    Settings shown;
    shown.showDistance = true;
    EXPECT_NE(shown, Settings());
    EXPECT_TRUE(shown.drawsLike(Settings()));
    Settings hard;
    hard.length = Settings::HARD;
    EXPECT_FALSE(hard.drawsLike(Settings()));
}

TEST_F(SettingsFileTest, EverySettingRoundTripsThroughTheFile)
{
    for (int length = Settings::ANY_LENGTH; length <= Settings::HARD; ++length) {
        for (int words = Settings::ANY_WORD; words <= Settings::COMMON_WORDS; ++words) {
            for (bool showDistance : {false, true}) {
                Settings chosen;
                chosen.length = static_cast<Settings::Length>(length);
                chosen.words = static_cast<Settings::Words>(words);
                chosen.showDistance = showDistance;
                SCOPED_TRACE(Settings::name(chosen.length) + " " + Settings::name(chosen.words) +
                             (showDistance ? " with the distance" : ""));
                {
                    SettingsFile file(path());
                    ASSERT_TRUE(file.save(chosen));
                }
                SettingsFile again(path());
                EXPECT_FALSE(again.isDamaged());
                EXPECT_EQ(again.settings(), chosen);
            }
        }
    }
}

TEST_F(SettingsFileTest, NoFileGivesTheDefaultsAndWritesNothing)
{
    ::testing::internal::CaptureStderr();
    SettingsFile file(path());
    EXPECT_TRUE(file.flush());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(file.settings(), Settings());
    EXPECT_FALSE(file.isDamaged());
    EXPECT_FALSE(fs::exists(path()));
}

struct DamagedCase
{
    const char* name;
    std::string content;
};

class DamagedSettingsTest : public SettingsFileTest, public ::testing::WithParamInterface<DamagedCase>
{
};

TEST_P(DamagedSettingsTest, GivesTheDefaultsKeepsTheFileAndSetsItAsideOnChange)
{
    write(GetParam().content);
    ::testing::internal::CaptureStderr();
    SettingsFile file(path());
    const std::string warning = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(file.isDamaged());
    EXPECT_EQ(file.settings(), Settings());
    EXPECT_NE(warning.find(path()), std::string::npos) << warning;
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << "one line: " << warning;

    // Closing without a change of setting leaves the file as it was.
    file.config()->Write("/Window/x", 10);
    EXPECT_TRUE(file.flush());
    EXPECT_EQ(read(path()), GetParam().content);

    Settings chosen;
    chosen.length = Settings::HARD;
    ASSERT_TRUE(file.save(chosen));
    EXPECT_EQ(read(path() + ".damaged"), GetParam().content);
    EXPECT_EQ(SettingsFile(path()).settings(), chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSettingsTest,
    ::testing::Values(DamagedCase{"UnknownLength", "[Game]\nLength=extreme\nWords=any\n"},
                      DamagedCase{"UnknownWords", "[Game]\nWords=rare\n"},
                      DamagedCase{"ShowDistanceNotOnOrOff", "[View]\nShowDistance=yes\n"},
                      DamagedCase{"Garbage", std::string("\x01\x02[[[=\n\xff\xfe]]\n=\n", 14)},
                      DamagedCase{"UnclosedGroup", "[Game\nLength=easy\n"}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

} // namespace
