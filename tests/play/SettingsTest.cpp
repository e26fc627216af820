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

TEST_P(DamagedSettingsTest, GivesTheDefaultsAndKeepsTheFileAsideBeforeAnyWrite)
{
    write(GetParam().content);
    ::testing::internal::CaptureStderr();
    SettingsFile file(path());
    const std::string warning = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(file.isDamaged());
    EXPECT_EQ(file.settings(), Settings());
    EXPECT_NE(warning.find(path()), std::string::npos) << warning;
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << "one line: " << warning;
    EXPECT_FALSE(file.config()->HasEntry("/Persistent_Options/Window/MainWindow/w"))
        << "nothing of a damaged file is used";

    // Closing with nothing to write leaves the file as it was.
    EXPECT_TRUE(file.flush());
    EXPECT_EQ(read(path()), GetParam().content);

    // The window's place is written at the close: the damaged file goes aside first.
    file.config()->Write("/Persistent_Options/Window/MainWindow/x", 10);
    EXPECT_TRUE(file.flush());
    EXPECT_EQ(read(path() + ".damaged"), GetParam().content);
    Settings chosen;
    chosen.length = Settings::HARD;
    ASSERT_TRUE(file.save(chosen));
    EXPECT_EQ(read(path() + ".damaged"), GetParam().content);
    EXPECT_FALSE(fs::exists(path() + ".damaged-2")) << "set aside once";
    SettingsFile again(path());
    EXPECT_FALSE(again.isDamaged());
    EXPECT_EQ(again.settings(), chosen);
    EXPECT_EQ(again.config()->ReadLong("/Persistent_Options/Window/MainWindow/x", 0), 10);
}

std::string utf16(const std::string& text)
{
    std::string wide = "\xFF\xFE";
    for (char c : text) {
        wide += c;
        wide += '\0';
    }
    return wide;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSettingsTest,
    ::testing::Values(DamagedCase{"UnknownLength", "[Game]\nLength=extreme\nWords=any\n"},
                      DamagedCase{"UnknownWords", "[Game]\nWords=rare\n"},
                      DamagedCase{"UnknownLanguage", "[Game]\nLanguage=it\n"},
                      DamagedCase{"LanguageInCapitals", "[Game]\nLanguage=DE\n"},
                      DamagedCase{"EmptyLanguage", "[Game]\nLanguage=\n"},
                      DamagedCase{"ShowDistanceNotOnOrOff", "[View]\nShowDistance=yes\n"},
                      DamagedCase{"Garbage", std::string("\x01\x02[[[=\n\xff\xfe]]\n=\n", 14)},
                      DamagedCase{"UnclosedGroup", "[Game\nLength=easy\n"},
                      DamagedCase{"Utf16", utf16("[Game]\nLength=hard\n")},
                      DamagedCase{"ByteOrderMark", "\xEF\xBB\xBF[Game]\nLength=hard\n"},
                      // A write puts the line first, and the file would no longer read.
                      DamagedCase{"ByteOrderMarkInALine", "\n\xEF\xBB\xBFnote=0\n[Game]\nLength=hard\n"},
                      DamagedCase{"NulByte", std::string("[Game]\nLength=hard\0\n", 20)},
                      DamagedCase{"NotUtf8", "[Game]\nLength=h\xE9rd\n"},
                      DamagedCase{"Oversized", "[Game]\nLength=hard\n#" + std::string(64 * 1024, 'x') + "\n"},
                      DamagedCase{"WindowWidthPastAnInt",
                                  "[Persistent_Options/Window/MainWindow]\nw=4294967296\nh=400\n"},
                      // The toolkit asserts on the top of the range too.
                      DamagedCase{"WindowWidthAtTheTopOfAnInt",
                                  "[Persistent_Options/Window/MainWindow]\nw=2147483647\nh=400\n"},
                      DamagedCase{"WindowHeightNotANumber", "[Persistent_Options/Window/MainWindow]\nw=400\nh=NaN\n"}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, AnEarlierDamagedFileIsNeverWrittenOver)
{
    write("[Game]\nLength=extreme\n");
    std::ofstream(path() + ".damaged") << "an earlier one\n";
    ::testing::internal::CaptureStderr();
    SettingsFile file(path());
    ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(file.save(Settings()));
    EXPECT_EQ(read(path() + ".damaged"), "an earlier one\n");
    EXPECT_EQ(read(path() + ".damaged-2"), "[Game]\nLength=extreme\n");
}

// Nothing but the game's own writer touches the file: no folder, a folder
// that is a file, and the write simply fails, with no box and no exception.
TEST_F(SettingsFileTest, AFolderThatIsAFileFailsTheWriteQuietly)
{
    fs::create_directories(dir);
    std::ofstream((dir / "rungle").string()) << "a file\n";
    ::testing::internal::CaptureStderr();
    SettingsFile file(path());
    file.config()->Write("/Persistent_Options/Window/MainWindow/x", 10);
    EXPECT_FALSE(file.flush());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(read((dir / "rungle").string()), "a file\n");
}

struct PlaceCase
{
    const char* name;
    const char* kept;
    // The place left for the toolkit to restore, as x,y,w,h,maximized with
    // - for a value dropped.
    const char* fitted;
};

class WindowPlaceTest : public SettingsFileTest, public ::testing::WithParamInterface<PlaceCase>
{
};

std::string placeOf(wxConfigBase& config)
{
    std::string place;
    for (const char* key : {"x", "y", "w", "h", "Maximized"}) {
        long value = 0;
        const bool there = config.Read(wxString("/Persistent_Options/Window/MainWindow/") + key, &value);
        place += (place.empty() ? "" : ",") + (there ? std::to_string(value) : std::string("-"));
    }
    return place;
}

TEST_P(WindowPlaceTest, IsRestoredOnlyWithinTheScreen)
{
    write(std::string("[Persistent_Options/Window/MainWindow]\n") + GetParam().kept);
    SettingsFile file(path());
    ASSERT_FALSE(file.isDamaged());
    file.fitWindowPlace("MainWindow", SettingsFile::Area{0, 0, 1024, 768});
    EXPECT_EQ(placeOf(*file.config()), GetParam().fitted);
}

INSTANTIATE_TEST_SUITE_P(
    Places, WindowPlaceTest,
    ::testing::Values(PlaceCase{"OnTheScreen", "x=10\ny=20\nw=400\nh=500\nMaximized=0\n", "10,20,400,500,0"},
                      PlaceCase{"HugeSize", "x=0\ny=0\nw=100000\nh=2147483646\n", "0,0,1024,768,-"},
                      PlaceCase{"NoSize", "x=0\ny=0\nw=0\nh=-5\n", "0,0,1,1,-"},
                      PlaceCase{"CornerOffTheScreen", "x=-2147483647\ny=20\nw=400\nh=500\n", "-,-,400,500,-"},
                      PlaceCase{"CornerPastTheScreen", "x=10\ny=768\n", "-,-,-,-,-"},
                      PlaceCase{"StateNeitherOnNorOff", "Maximized=7\n", "-,-,-,-,-"}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

} // namespace
