// How long the board takes to show a move on a 60-rung ladder: the ladder
// view given the chain one word longer (a pick) or shorter (an undo), the
// board laid out again, and the window painted, in a real window under an X
// server. The update and layout and the paint are timed apart: the paint
// is the time GTK spends in the window's draw signal, so that the wait for
// the toolkit's next frame is not counted as work. Run under an X server:
//   rungle_ladder_bench [MOVES]
// Prints the mean, the 95th percentile and the worst of each, and of their
// sum, beside the 16 ms of one frame at 60 Hz; exits 1 when the 95th
// percentile of the sum reaches it (the worst alone says more of the other
// programs on a shared machine than of the board).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

#include <gtk/gtk.h>

#include <wx/wx.h>

#include "LadderView.h"
#include "WallClock.h"

namespace {

const double FRAME_MS = 16;
const std::size_t RUNGS = 60;

double drawStart = 0;
double drawMs = 0;
bool drawn = false;

gboolean OnDrawBegin(GtkWidget*, cairo_t*, gpointer)
{
    drawStart = wallMs();
    return FALSE;
}

gboolean OnDrawEnd(GtkWidget*, cairo_t*, gpointer)
{
    drawMs += wallMs() - drawStart;
    drawn = true;
    return FALSE;
}

// Ten-letter words, each one letter from the one before.
std::vector<wxString> longChain(std::size_t count)
{
    std::vector<wxString> words;
    wxString word = "abcdefghij";
    for (std::size_t i = 0; i < count; ++i) {
        word[i % word.length()] = wxUniChar('a' + (i * 7 + 3) % 26);
        words.push_back(word);
    }
    return words;
}

struct Series {
    std::vector<double> values;
    void add(double ms) { values.push_back(ms); }
    double mean() const { return std::accumulate(values.begin(), values.end(), 0.0) / values.size(); }
    double worst() const { return *std::max_element(values.begin(), values.end()); }
    double percentile95() const
    {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() * 95 / 100];
    }
};

// Runs the event loop until the window has been painted, or a second passed.
void waitForPaint()
{
    const double deadline = wallMs() + 1000;
    while (!drawn && wallMs() < deadline) {
        wxTheApp->Yield(true);
        if (!drawn)
            g_usleep(200);
    }
}

class LadderMoveBench : public wxApp
{
public:
    bool OnInit() override
    {
        moves = argc > 1 ? std::atoi(argv[1].utf8_str()) : 200;
        if (moves <= 0)
            moves = 200;
        frame = new wxFrame(nullptr, wxID_ANY, "Word Rungle");
        panel = new wxPanel(frame);
        // Four rungs in sight, as on the game's board.
        ladder = new LadderView(panel, wxID_ANY, 4);
        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(ladder, 1, wxEXPAND | wxALL, 2);
        sizer->Add(new wxTextCtrl(panel, wxID_ANY), 0, wxEXPAND | wxALL, 2);
        panel->SetSizer(sizer);
        frame->SetClientSize(sizer->ComputeFittingClientSize(frame));
        frame->Show();
        g_signal_connect(frame->GetHandle(), "draw", G_CALLBACK(OnDrawBegin), nullptr);
        g_signal_connect_after(frame->GetHandle(), "draw", G_CALLBACK(OnDrawEnd), nullptr);
        CallAfter([this] { run(); });
        return true;
    }

private:
    void showMove(std::size_t count)
    {
        drawn = false;
        drawMs = 0;
        const double start = wallMs();
        ladder->showLadder(chain, count, "zzzzzzzzzz");
        panel->Layout();
        update.add(wallMs() - start);
        waitForPaint();
        paint.add(drawMs);
        total.add(update.values.back() + drawMs);
    }

    void run()
    {
        chain = longChain(RUNGS + 1);
        // The ladder at 59 rungs, drawn, before the timing.
        showMove(RUNGS - 1);
        update = paint = total = Series();
        for (int i = 0; i < moves; ++i)
            showMove(i % 2 == 0 ? RUNGS : RUNGS - 1);
        std::printf("a move on a %zu-rung ladder, %d moves (a pick, then an undo, in turn):\n", RUNGS, moves);
        print("update and layout", update);
        print("paint", paint);
        print("together", total);
        std::printf("  (a frame: %.0f ms)\n", FRAME_MS);
        status = total.percentile95() < FRAME_MS ? 0 : 1;
        frame->Destroy();
    }

    static void print(const char* what, const Series& series)
    {
        std::printf("  %-18s mean %6.2f ms  95th percentile %6.2f ms  worst %6.2f ms\n", what, series.mean(),
                    series.percentile95(), series.worst());
    }

    int OnExit() override { return status; }
    int OnRun() override
    {
        wxApp::OnRun();
        return status;
    }

    int moves = 0;
    int status = 1;
    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
    LadderView* ladder = nullptr;
    std::vector<wxString> chain;
    Series update;
    Series paint;
    Series total;
};

} // namespace

wxIMPLEMENT_APP(LadderMoveBench);
