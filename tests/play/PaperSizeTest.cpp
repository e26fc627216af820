#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "PaperSize.h"

TEST(PaperSizeTest, LetterForAmericanPaperA4ForAnyOther)
{
    struct Case
    {
        int width;
        int height;
        const char* paper;
    };
    const Case cases[] = {
        {210, 297, "A4"},    {216, 279, "Letter"}, {216, 356, "Letter"}, {279, 216, "Letter"},
        {297, 420, "A4"},    {148, 210, "A4"},     {0, 0, "A4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaperSize::ofMillimetres(c.width, c.height).name, c.paper) << c.width << " x " << c.height;
}

namespace {

// Sets a variable for one test and puts it back afterwards.
class Variable
{
public:
    Variable(const char* name, const char* value) : name(name)
    {
        const char* old = std::getenv(name);
        had = old != nullptr;
        if (had)
            before = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~Variable()
    {
        if (had)
            setenv(name, before.c_str(), 1);
        else
            unsetenv(name);
    }

private:
    const char* name;
    bool had = false;
    std::string before;
};

bool localeExists(const std::string& name)
{
    const locale_t found = newlocale(LC_PAPER_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (found == static_cast<locale_t>(nullptr))
        return false;
    freelocale(found);
    return true;
}

} // namespace

// The C library's own locales: the ones made for the tests (the play tests
// look there, LOCPATH) or, without them, the system's.
TEST(PaperSizeTest, ThePaperOfTheLocale)
{
    struct Case
    {
        const char* locale;
        const char* paper;
    };
    const Case cases[] = {{"en_US.UTF-8", "Letter"}, {"de_DE.UTF-8", "A4"}, {"fr_FR.UTF-8", "A4"}, {"C", "A4"}};
    const bool made = std::filesystem::exists(std::string(RUNGLE_TEST_LOCALES) + "/en_US.UTF-8/LC_PAPER");
    const Variable path("LOCPATH", made ? RUNGLE_TEST_LOCALES : nullptr);
    const Variable all("LC_ALL", nullptr);
    const Variable lang("LANG", "C");
    const char* const ci = std::getenv("CI");
    for (const Case& c : cases) {
        if (!localeExists(c.locale)) {
            if (ci && std::string(ci) == "true")
                ADD_FAILURE() << "the locale " << c.locale << " is missing (scripts/setup.sh installs locales-all)";
            else
                std::cout << "skipped " << c.locale << ": not installed here, nor made by localedef\n";
            continue;
        }
        const Variable paper("LC_PAPER", c.locale);
        EXPECT_EQ(PaperSize::fromLocale().name, c.paper) << c.locale;
    }
    // A locale the library lacks is no reason to fail: A4, as in C.
    const Variable paper("LC_PAPER", "xx_NOWHERE.UTF-8");
    EXPECT_EQ(PaperSize::fromLocale().name, "A4");
}
