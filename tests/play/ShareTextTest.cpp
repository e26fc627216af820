// The result to share and the date in the player's format: English as
// written, German and French from the built catalogs and locales, and never
// a word of the ladder.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <wx/translation.h>
#include <wx/uilocale.h>

#include "CalendarDay.h"
#include "LocaleDate.h"
#include "PuzzleCode.h"
#include "ShareText.h"

namespace {

// Pins down the text a player shares and the dates in it, in English, German and French. day() and
// result() build the inputs. haveLocale() points the C library at the built locales and lets a
// test skip where one is missing, so it has to run before that locale is used. Catalog changes the
// process-wide translations for its own lifetime only, which leaves the other tests with English.
// Dates in a language are formatted through an explicit wxUILocale.
CalendarDay day(const char* iso)
{
    CalendarDay parsed;
    EXPECT_TRUE(CalendarDay::parse(iso, parsed)) << iso;
    return parsed;
}

GameResult result(GameResult::Outcome outcome, int steps, int shortest, int hints)
{
    GameResult r;
    r.outcome = outcome;
    r.steps = steps;
    r.shortestPath = shortest;
    r.hints = hints;
    return r;
}

// The C library's locale of that name, from the ones the build made.
bool haveLocale(const char* name)
{
    // LOCPATH has to be set before FromTag() looks the locale up, and it stays set for the rest of
    // the process.
    setenv("LOCPATH", RUNGLE_TEST_LOCALES, 1);
    return std::filesystem::exists(std::string(RUNGLE_TEST_LOCALES) + "/" + name + "/LC_TIME") &&
           wxUILocale::FromTag(name).IsSupported();
}

class Catalog
{
public:
    explicit Catalog(wxLanguage language)
    {
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(RUNGLE_LOCALE_DIR);
        wxTranslations* translations = new wxTranslations();
        // Set() takes ownership, so nothing here deletes the object; Set(nullptr) in the
        // destructor does, and the translations go with it.
        wxTranslations::Set(translations);
        translations->SetLanguage(language);
        loaded = translations->AddCatalog("rungle");
    }
    ~Catalog() { wxTranslations::Set(nullptr); }
    bool loaded = false;
};

TEST(LocaleDateTest, TheCLocaleWritesISODates)
{
    // The test program never takes the environment's locale.
    EXPECT_EQ(LocaleDate::format(day("2026-12-16")), "2026-12-16");
    EXPECT_EQ(LocaleDate::formatIso("2027-01-02"), "2027-01-02");
    // Text that does not parse as a date comes back unchanged.
    EXPECT_EQ(LocaleDate::formatIso("not a date"), "not a date");
}

TEST(LocaleDateTest, GermanAndFrenchDates)
{
    // Both locales are checked before any date, since a skip ends the whole test.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8"})
        if (!haveLocale(name))
            GTEST_SKIP() << "the locale " << name << " could not be made here (localedef)";
    EXPECT_EQ(LocaleDate::format(day("2026-12-16"), wxUILocale::FromTag("de_DE.UTF-8")), "16.12.2026");
    // Day and month keep their leading zeros.
    EXPECT_EQ(LocaleDate::format(day("2027-01-02"), wxUILocale::FromTag("de_DE.UTF-8")), "02.01.2027");
    EXPECT_EQ(LocaleDate::format(day("2026-12-16"), wxUILocale::FromTag("fr_FR.UTF-8")), "16/12/2026");
}

TEST(ShareTextTest, EnglishLinesForEachEnding)
{
    EXPECT_EQ(ShareText::daily("2026-12-16", result(GameResult::WON, 5, 3, 1)),
              "Word Rungle\nDaily Puzzle of 2026-12-16\nSolved\nSteps: 5 (shortest ladder: 3)\nHints used: 1\n"
              "Solution shown: no");
    EXPECT_EQ(ShareText::coded("1ABC-DEFG", result(GameResult::GIVEN_UP, 6, 4, 0)),
              "Word Rungle\nPuzzle 1ABC-DEFG\nNot solved\nSteps: 6 (shortest ladder: 4)\nHints used: 0\n"
              "Solution shown: yes");
    DailyRecord::Day left;
    left.date = "2027-01-01";
    left.outcome = GameResult::ABANDONED;
    left.steps = 2;
    left.shortestPath = 7;
    // The ladder is filled in but must not show in the text. The step count is the record's own 2,
    // and hints, never set here, shows as 0.
    left.ladder = {"cold", "cord", "card"};
    EXPECT_EQ(ShareText::daily(left),
              "Word Rungle\nDaily Puzzle of 2027-01-01\nLeft unfinished\nSteps: 2 (shortest ladder: 7)\n"
              "Hints used: 0\nSolution shown: no");
}

TEST(ShareTextTest, NoWordOfTheLadderIsGivenAway)
{
    // A ladder through word instead of card would fail here, because the title, once in lower
    // case, holds word.
    const char* const ladder[] = {"cold", "cord", "card", "ward", "warm"};
    // The code is made from the ladder's own ends, so it too is searched for cold and warm.
    const std::string code = PuzzleCode::encode("cold", "warm");
    const wxString texts[] = {
        ShareText::coded(code, result(GameResult::WON, 4, 4, 0)),
        ShareText::daily("2026-12-16", result(GameResult::GIVEN_UP, 4, 4, 2)),
    };
    for (const wxString& text : texts)
        for (const char* word : ladder)
            EXPECT_EQ(text.Lower().Find(word), wxNOT_FOUND) << text << " holds " << word;
}

TEST(ShareTextTest, GermanAndFrench)
{
    const struct {
        wxLanguage language;
        const char* locale;
        const char* expected;
    } cases[] = {
        {wxLANGUAGE_GERMAN, "de_DE.UTF-8",
         "Word Rungle\nTagesrätsel vom 16.12.2026\nGelöst\nSchritte: 5 (kürzeste Leiter: 3)\nVerwendete Hinweise: 1\n"
         "Lösung gezeigt: nein"},
        {wxLANGUAGE_FRENCH, "fr_FR.UTF-8",
         "Word Rungle\nÉnigme du jour du 16/12/2026\nRésolue\nÉtapes : 5 (échelle la plus courte : 3)\n"
         "Indices utilisés : 1\nSolution affichée : non"},
    };
    for (const auto& c : cases) {
        if (!haveLocale(c.locale))
            GTEST_SKIP() << "the locale " << c.locale << " could not be made here (localedef)";
        // Lives for one pass of the loop, so the German translations are gone before the French
        // ones are set.
        const Catalog catalog(c.language);
        ASSERT_TRUE(catalog.loaded) << "no catalog in " RUNGLE_LOCALE_DIR;
        const wxString date = LocaleDate::format(day("2026-12-16"), wxUILocale::FromTag(c.locale));
        wxString text = ShareText::daily("2026-12-16", result(GameResult::WON, 5, 3, 1));
        // The date in the process's own locale, which stays C here, is
        // replaced by the one of the language's locale.
        text.Replace("2026-12-16", date);
        // The expected text is UTF-8 bytes, and FromUTF8() reads them as such whatever the
        // process's locale.
        EXPECT_EQ(text, wxString::FromUTF8(c.expected)) << text.utf8_str();
    }
}

} // namespace
