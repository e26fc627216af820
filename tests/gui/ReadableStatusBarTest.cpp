// The status bar's texts, repeated by a label that a screen reader reads.

#include "GuiTestSupport.h"
#include "ReadableStatusBar.h"

namespace {

TEST(ReadableStatusBar, ALabelRepeatsEveryFieldInStep)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "status");
    ReadableStatusBar* bar = new ReadableStatusBar(frame);
    frame->SetStatusBar(bar);
    wxStaticText* twin = new wxStaticText(frame, wxID_ANY, wxEmptyString);
    frame->SetStatusText("generating words...", 0);
    // The label takes what is there already.
    bar->mirrorTo(twin);
    EXPECT_EQ(twin->GetLabel(), "generating words...");

    const wxString dash = wxString::FromUTF8(" \u2014 ");
    const int widths[] = {-2, -3};
    bar->SetFieldsCount(2, widths);
    frame->SetStatusText("3 Words Used", 0);
    frame->SetStatusText("11 steps to go at best", 1);
    EXPECT_EQ(twin->GetLabel(), "3 Words Used" + dash + "11 steps to go at best");
    // An empty field is left out, not shown as a lone dash.
    frame->SetStatusText("", 0);
    EXPECT_EQ(twin->GetLabel(), "11 steps to go at best");
    frame->SetStatusText("Solution shown", 0);
    bar->SetFieldsCount(1);
    EXPECT_EQ(twin->GetLabel(), "Solution shown");
    // Texts pushed for a moment, as menu help is, come and go too.
    bar->PushStatusText("Opening...", 0);
    EXPECT_EQ(twin->GetLabel(), "Opening...");
    bar->PopStatusText(0);
    EXPECT_EQ(twin->GetLabel(), "Solution shown");

    bar->mirrorTo(nullptr);
    // Built as a frame's OnCreateStatusBar would build it.
    ReadableStatusBar* named = new ReadableStatusBar(frame, 0, wxST_SIZEGRIP | wxFULL_REPAINT_ON_RESIZE, "status_line");
    EXPECT_EQ(named->GetName(), "status_line");
    EXPECT_EQ(named->GetId(), 0);
    named->Destroy();
    frame->SetStatusText("5 Words Used", 0);
    EXPECT_EQ(twin->GetLabel(), "Solution shown");
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

// The bar's own texts are a native label on the bar, read once: the
// fields themselves draw nothing.
TEST(ReadableStatusBar, ShowsItsTextsInANativeLabelOfItsOwn)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "status", wxDefaultPosition, wxSize(400, 200));
    ReadableStatusBar* bar = new ReadableStatusBar(frame);
    frame->SetStatusBar(bar);
    const int widths[] = {-2, -3};
    bar->SetFieldsCount(2, widths);
    frame->SetStatusText("3 Words Used", 0);
    frame->SetStatusText("11 steps to go at best", 1);
    frame->Show();
    pumpFor(std::chrono::milliseconds(50));
    wxStaticText* label = bar->textLabel();
    EXPECT_EQ(label->GetParent(), bar);
    EXPECT_EQ(label->GetLabel(), "3 Words Used" + wxString::FromUTF8(" \u2014 ") + "11 steps to go at best");
    EXPECT_TRUE(bar->GetClientRect().Contains(label->GetRect())) << "the label stands on the bar";
    EXPECT_GT(label->GetSize().x, bar->GetClientSize().x / 2);
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

} // namespace
