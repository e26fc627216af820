// The statistics chart for those who cannot see it: its name and figures
// as a screen reader gets them, and the same figures as text beside it.

#include "Accessibility.h"
#include "GuiTestSupport.h"
#include "StatisticsDialog.h"
#include "Translations.h"
#include "WinChart.h"

namespace {

// Checks that the win chart's figures can be had as words, first from WinChart::describe alone and
// then from the statistics dialog. A table pairs a language and five bar counts with the expected
// sentence. The fixture then plays a real game to its end, so that the dialog has a win to show,
// and a callback set before the menu command compares the dialog's label and accessible
// description with what describe returns for the same bars.
struct DescribeCase
{
    wxLanguage language;
    WinChart::Bars wins;
    const char* text;
};

TEST(WinChartWords, SayEachBarWithItsCount)
{
    const DescribeCase cases[] = {
        {wxLANGUAGE_ENGLISH, {0, 0, 0, 0, 0}, "0 over: 0 wins, 1 over: 0 wins, 2 over: 0 wins, 3 over: 0 wins, 4+ over: 0 wins"},
        {wxLANGUAGE_ENGLISH, {5, 1, 2, 0, 12}, "0 over: 5 wins, 1 over: 1 win, 2 over: 2 wins, 3 over: 0 wins, 4+ over: 12 wins"},
        {wxLANGUAGE_GERMAN, {1, 2, 0, 0, 0},
         "0 darüber: 1 Sieg, 1 darüber: 2 Siege, 2 darüber: 0 Siege, 3 darüber: 0 Siege, 4+ darüber: 0 Siege"},
        // French counts zero as one.
        {wxLANGUAGE_FRENCH, {0, 1, 2, 0, 0},
         "0 en plus : 0 victoire, 1 en plus : 1 victoire, 2 en plus : 2 victoires, 3 en plus : 0 victoire, "
         "4+ en plus : 0 victoire"},
    };
    for (const DescribeCase& c : cases) {
        SCOPED_TRACE(c.text);
        Translations::setUp(RUNGLE_BUILD_BIN_DIR, "/nonexistent", c.language);
        EXPECT_EQ(WinChart::describe(c.wins), wxString::FromUTF8(c.text));
        // The translations are global to the process, so each row takes its own away before the
        // next row or test.
        wxTranslations::Set(nullptr);
    }
}

class StatisticsChartTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        quiet();
    }

    // The word count includes both ends: cold, cord, card, ward, warm is 5 words, a ladder of 4
    // steps.
    void newGame(const wxString& pair, int wordCount)
    {
        stockPair(pair, wordCount);
        menuCommand(ID_NEW_GAME);
    }
};

TEST_F(StatisticsChartTest, ChartHasANameAndItsFiguresInWordsForEachGroup)
{
    newGame(wxT("cold warm"), 5);
    for (const char* word : {"colt", "cold", "cord", "card", "ward", "warm"})
        pick(word);
    // The picks take 6 steps where 4 would do, so the one win belongs in the third bar, 2 over.
    const WinChart::Bars twoOver{0, 0, 1, 0, 0};

    ModalInterceptor& boxes = ModalInterceptor::instance();
    boxes.reset();
    int examined = 0;
    boxes.onDialog = [&](wxDialog* dialog) {
        StatisticsDialog* statistics = dynamic_cast<StatisticsDialog*>(dialog);
        ASSERT_NE(statistics, nullptr);
        WinChart* chart = dynamic_cast<WinChart*>(wxWindow::FindWindowByName(StatisticsDialog::CHART, dialog));
        wxWindow* text = wxWindow::FindWindowByName(StatisticsDialog::CHART_TEXT, dialog);
        ASSERT_NE(chart, nullptr);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(Accessibility::name(chart), "Wins by steps over the shortest ladder");
        // A ladder of 4 steps is not a hard one, so the second group must show five zeros.
        for (int group : {int(StatisticsDialog::ALL), 1 + int(Settings::HARD)}) {
            SCOPED_TRACE(group);
            statistics->showGroup(group);
            const wxString words = WinChart::describe(group == StatisticsDialog::ALL ? twoOver : WinChart::Bars{});
            wxString shown = text->GetLabel();
            // Wrapped to the chart's width: the line breaks stand for blanks.
            shown.Replace("\n", " ");
            EXPECT_EQ(shown, words);
            EXPECT_EQ(Accessibility::description(chart), words);
            EXPECT_LE(text->GetSize().x, dialog->GetClientSize().x);
        }
        // A failed ASSERT leaves only the callback, so this counts just the inspections that
        // reached their end.
        ++examined;
    };
    menuCommand(ID_STATISTICS);
    EXPECT_EQ(examined, 1);
}

} // namespace
