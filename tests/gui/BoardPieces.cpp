// The pieces of the board in one plain window, with a game under way, for a
// look at them (screenshots) and for the screen-reader test, which reads the
// window through the accessibility bus.
//
//   board_pieces [RUNGS [open]]
//       RUNGS: a longer ladder of made-up words; a negative number offers
//       many next words too. open: the list of next words opened, its first
//       word highlighted.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <wx/statline.h>
#include <wx/wx.h>

#include "CommonWords.h"
#include "LadderView.h"
#include "MeaningView.h"
#include "NextWordField.h"
#include "ReadableStatusBar.h"
#include "Translations.h"

namespace {

const Dictionary dictionary = {"cold", "cord", "card", "ward", "warm", "wart", "wars", "word", "bard", "hard"};

std::vector<wxString> sampleLadder(long rungs)
{
    std::vector<wxString> words = {"cold", "cord", "card", "ward", "wad", "ward"};
    for (long i = static_cast<long>(words.size()); i < rungs; ++i)
        words.push_back(i % 2 ? "wards" : "ward");
    return words;
}

class BoardPieces : public wxApp
{
public:
    bool OnInit() override
    {
        Translations::setUp(RUNGLE_BUILD_BIN_DIR, "/nonexistent");
        const long rungs = argc > 1 ? std::strtol(argv[1].utf8_str(), nullptr, 10) : 6;

        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Word Rungle");
        ReadableStatusBar* bar = new ReadableStatusBar(frame);
        frame->SetStatusBar(bar);
        const int widths[] = {-2, -3};
        bar->SetFieldsCount(2, widths);

        wxPanel* panel = new wxPanel(frame);
        LadderView* ladder = new LadderView(panel, wxID_ANY, 8);
        const std::vector<wxString> words = sampleLadder(rungs < 0 ? -rungs : rungs);
        // One list of common words, marked on the ladder and in the field's list.
        commonWords.load(RUNGLE_TEST_DATA "/common_words_sample.txt");
        ladder->useCommonWords(&commonWords);
        ladder->showLadder(words, words.size(), "warm");
        // What the starting word means, beside the ladder as on the board.
        MeaningView* meaning = new MeaningView(panel, meanings);
        meaning->showWord(words.front());
        ladder->onRungSelected([=](std::size_t rung) { meaning->showWord(ladder->rungWord(rung)); });
        ladder->useMeanings(&meanings);

        NextWordField* field = new NextWordField(panel, wxID_ANY, dictionary);
        field->useCommonWords(&commonWords);
        std::set<std::string> next = {"bard", "card", "hard", "wad", "wards", "warm", "wart", "wars", "word"};
        // A word with many neighbours, for a look at the open list.
        if (rungs < 0)
            for (char c = 'a'; c <= 'z'; ++c)
                next.insert(std::string("war") + c + c);
        field->showStep(words.back(), next);
        // What a move would be, for a script that plays the field.
        field->onMove([](const wxString& word) { wxPrintf("move %s\n", word); fflush(stdout); });
        const int used = static_cast<int>(words.size()) - 1;
        frame->SetStatusText(wxString::Format(wxPLURAL("%d Word Used", "%d Words Used", used), used), 0);
        frame->SetStatusText(wxString::Format(wxPLURAL("%d step to go at best", "%d steps to go at best", 1), 1), 1);

        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(ladder, 0, wxEXPAND | wxALL, 6);
        row->Add(meaning, 1, wxEXPAND | wxALL, 6);
        sizer->Add(row, 1, wxEXPAND);
        sizer->Add(new wxStaticText(panel, wxID_ANY, _("Select Next Word")), 0, wxLEFT | wxRIGHT | wxTOP, 6);
        sizer->Add(field, 0, wxEXPAND | wxALL, 6);
        panel->SetSizer(sizer);
        frame->SetClientSize(sizer->ComputeFittingClientSize(frame));
        frame->Show();
        field->entry()->SetFocus();
        if (argc > 2 && argv[2] == "open")
            field->CallAfter([field] { field->openList(); });
        return true;
    }

private:
    CommonWords commonWords;
    const Meanings meanings{RUNGLE_TEST_DATA "/wordnet"};
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(BoardPieces);

int main(int argc, char** argv)
{
    return wxEntry(argc, argv);
}
