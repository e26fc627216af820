// Inputs the fuzz targets found to break the engine, kept as plain tests.

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <wx/string.h>

#include "Match.h"
#include "TestSupport.h"
#include "WordListUtil.h"

namespace {

struct ConversionCase {
    const char* name;
    wxString text;
    std::string expected;
};

// Names the case in test listings instead of dumping its characters.
void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

// In the C locale, glibc encodes the tag characters U+E0000 to U+E007F (the
// tail of a flag emoji) as nothing at all. Converted as a whole, "cat" with
// one of them came out as "cat" and was accepted; a run of two of them with
// nothing else to convert made glibc abort on an assertion. Each character is
// now encoded on its own as UTF-8, whatever the locale.
class CLocaleConversionTest : public rungle_test::WordListTest,
                              public ::testing::WithParamInterface<ConversionCase>
{
protected:
    CLocaleConversionTest()
        : previous(std::setlocale(LC_ALL, nullptr))
    {
        std::setlocale(LC_ALL, "C");
    }
    ~CLocaleConversionTest() override { std::setlocale(LC_ALL, previous.c_str()); }

private:
    const std::string previous;
};

TEST_P(CLocaleConversionTest, EveryCharacterLeavesAMarkAndIsRefused)
{
    writeWords({"cat", "dog"});
    const std::string narrow = WordListUtil::toString(GetParam().text);
    EXPECT_EQ(narrow, GetParam().expected);
    EXPECT_EQ(engine().validateInput(narrow, "dog"), "Your starting word contains non-letter characters.");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CLocaleConversionTest,
    ::testing::Values(ConversionCase{"TagAfterWord", wxString(L"cat\U000E0001"), u8"cat\U000E0001"},
                      ConversionCase{"TagInsideWord", wxString(L"ca\U000E0020t"), u8"ca\U000E0020t"},
                      ConversionCase{"TwoTags", wxString(L"\U000E0067\U000E0062"), u8"\U000E0067\U000E0062"},
                      ConversionCase{"TwoTagsAfterNul", wxString(L"cat\0\U000E0067\U000E0062", 6), std::string("cat?") + u8"\U000E0067\U000E0062"},
                      ConversionCase{"EnglandFlag",
                                     wxString(L"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"),
                                     u8"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"}),
    [](const ::testing::TestParamInfo<ConversionCase>& info) { return info.param.name; });

struct LocaleCase {
    const char* name;
    const char* source;  // localedef's input, under /usr/share/i18n/locales
    const char* charset;
    std::string typed;
    std::string lowered;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

// The window takes LC_CTYPE from the environment, and the C library's
// tolower follows it: in a Turkish locale 'I' is the capital of the dotless
// i, so "QUIZ" came out as "quIz" (UTF-8) or "qu\xFDz" (ISO-8859-9) and was
// refused as a non-letter word, and single-byte locales lowered bytes above
// 127 too. Lower-casing now touches A to Z only.
class LocaleLowerCaseTest : public rungle_test::WordListTest,
                            public ::testing::WithParamInterface<LocaleCase>
{
protected:
    LocaleLowerCaseTest()
        : previousLocale(std::setlocale(LC_ALL, nullptr))
    {
        if (const char* path = std::getenv("LOCPATH"))
            previousLocPath = path;
    }

    ~LocaleLowerCaseTest() override
    {
        if (previousLocPath)
            setenv("LOCPATH", previousLocPath->c_str(), 1);
        else
            unsetenv("LOCPATH");
        std::setlocale(LC_ALL, previousLocale.c_str());
    }

    // Switches to the case's locale, built into the test's directory with
    // localedef when the system has not generated it.
    bool useLocale()
    {
        const LocaleCase& c = GetParam();
        const std::string name = std::string(c.source) + "." + c.charset;
        if (std::setlocale(LC_ALL, name.c_str()))
            return true;
        const std::filesystem::path locales = directory() / "locales";
        std::filesystem::create_directories(locales);
        const std::string command = std::string("localedef -i ") + c.source + " -f " + c.charset + " '" +
                                    (locales / name).string() + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0)
            return false;
        setenv("LOCPATH", locales.c_str(), 1);
        return std::setlocale(LC_ALL, name.c_str()) != nullptr;
    }

private:
    const std::string previousLocale;
    std::optional<std::string> previousLocPath;
};

TEST_P(LocaleLowerCaseTest, OnlyAToZChangeAndCapitalsAreAccepted)
{
    writeWords({"quiz", "kite"});
    if (!useLocale())
        GTEST_SKIP() << "localedef could not build " << GetParam().source << "." << GetParam().charset;

    std::string word = GetParam().typed;
    Match::convertToLowerCase(word);
    EXPECT_EQ(word, GetParam().lowered);
    EXPECT_EQ(engine().validateInput("QUIZ", " Kite\t"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleLowerCaseTest,
    ::testing::Values(LocaleCase{"TurkishUtf8", "tr_TR", "UTF-8", "KITE QUIZ", "kite quiz"},
                      LocaleCase{"TurkishLatin5", "tr_TR", "ISO-8859-9", "QUIZ \xC4\xDD", "quiz \xC4\xDD"},
                      LocaleCase{"WesternLatin1", "en_US", "ISO-8859-1", "CAF\xC9", "caf\xC9"}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) { return info.param.name; });

} // namespace
