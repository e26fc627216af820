#include "SheetPrintout.h"

#include <cmath>

#include <wx/dc.h>
#include <wx/font.h>

namespace {

const double POINTS_PER_MM = 72.0 / 25.4;
const int CALIBRATION_SIZE = 100;

double units(double points)
{
    return points * SheetPrintout::UNITS_PER_POINT;
}

wxCoord at(double points)
{
    return static_cast<wxCoord>(std::lround(units(points)));
}

} // namespace

SheetPrintout::SheetPrintout(const std::vector<SheetPuzzle>& puzzles, const SheetTexts& texts)
    : wxPrintout(wxString::FromUTF8(texts.title.c_str())), puzzles(puzzles), texts(texts)
{
}

PaperSize SheetPrintout::paper() const
{
    int width = 0;
    int height = 0;
    GetPageSizeMM(&width, &height);
    PaperSize paper = PaperSize::ofMillimetres(width, height);
    if (width > 0 && height > 0) {
        paper.width = width * POINTS_PER_MM;
        paper.height = height * POINTS_PER_MM;
    }
    return paper;
}

void SheetPrintout::fitToPaper()
{
    const PaperSize sheet = paper();
    FitThisSizeToPaper(wxSize(at(sheet.width), at(sheet.height)));
}

void SheetPrintout::OnPreparePrinting()
{
    wxDC* const dc = GetDC();
    if (dc == nullptr) {
        laidOut = PuzzleSheet::lay(puzzles, paper(), texts);
        return;
    }
    fitToPaper();
    dc->SetFont(wxFont(wxFontInfo(CALIBRATION_SIZE).Family(wxFONTFAMILY_SWISS)));
    const wxFontMetrics metrics = dc->GetFontMetrics();
    emOf100 = (metrics.height - metrics.internalLeading) / static_cast<double>(SheetPrintout::UNITS_PER_POINT);
    laidOut = PuzzleSheet::lay(puzzles, paper(), texts,
                               [this](const std::string& text, double size, bool bold) {
                                   return widthOf(text, size, bold);
                               });
}

bool SheetPrintout::HasPage(int page)
{
    return page >= 1 && page <= static_cast<int>(laidOut.size());
}

void SheetPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    *minPage = 1;
    *maxPage = static_cast<int>(laidOut.size());
    *pageFrom = 1;
    *pageTo = *maxPage;
}

bool SheetPrintout::OnPrintPage(int page)
{
    wxDC* const dc = GetDC();
    if (dc == nullptr || !HasPage(page) || emOf100 <= 0)
        return false;
    fitToPaper();
    draw(*dc, laidOut[static_cast<std::size_t>(page - 1)]);
    return true;
}

// A font whose letters are size points tall, whatever the context's scale.
void SheetPrintout::chooseFont(wxDC& dc, double size, bool bold)
{
    wxFont font(wxFontInfo(1).Family(wxFONTFAMILY_SWISS).Bold(bold));
    font.SetFractionalPointSize(CALIBRATION_SIZE * size / emOf100);
    dc.SetFont(font);
}

double SheetPrintout::widthOf(const std::string& text, double size, bool bold)
{
    wxDC& dc = *GetDC();
    chooseFont(dc, size, bold);
    return dc.GetTextExtent(wxString::FromUTF8(text.c_str())).x / static_cast<double>(UNITS_PER_POINT);
}

void SheetPrintout::draw(wxDC& dc, const SheetPage& page)
{
    dc.SetPen(wxPen(*wxBLACK, UNITS_PER_POINT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetTextForeground(*wxBLACK);
    // The pen's line inside each square, as the PDF draws it.
    const double half = 0.5;
    for (const SheetBox& box : page.boxes)
        dc.DrawRectangle(at(box.x + half), at(box.y + half), at(box.size - 2 * half), at(box.size - 2 * half));
    for (const SheetLine& line : page.lines) {
        dc.SetPen(wxPen(*wxBLACK, std::max(1, at(line.thickness))));
        dc.DrawLine(at(line.x1), at(line.y1), at(line.x2), at(line.y2));
    }
    for (const SheetText& text : page.texts) {
        chooseFont(dc, text.size, text.bold);
        // The toolkit places a text by its top, the layout by its baseline.
        const wxCoord ascent = dc.GetFontMetrics().ascent;
        dc.DrawText(wxString::FromUTF8(text.text.c_str()), at(text.x), at(text.y) - ascent);
    }
}
