#ifndef RUNGLE_SHEETPRINTOUT_H
#define RUNGLE_SHEETPRINTOUT_H

#include <vector>

#include <wx/print.h>

#include "PuzzleSheet.h"

// A puzzle sheet through the toolkit's printing: the pages PuzzleSheet lays
// out for the paper the print dialog chose, measured in the printer's own
// font and drawn on its device context, so that the print and its preview
// hold what rungle-ladder --sheet writes.
class SheetPrintout : public wxPrintout
{
public:
    SheetPrintout(const std::vector<SheetPuzzle>& puzzles, const SheetTexts& texts);

    void OnPreparePrinting() override;
    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool OnPrintPage(int page) override;

    // The pages as laid out by OnPreparePrinting, in points.
    const std::vector<SheetPage>& pages() const { return laidOut; }
    // The paper of the page, in points: the dialog's own size, so that A5 or
    // Legal get a sheet of their own shape.
    PaperSize paper() const;

    // Logical units of the device context a point: finer than the toolkit's
    // whole units would be in points.
    static constexpr int UNITS_PER_POINT = 10;

private:
    void fitToPaper();
    void chooseFont(wxDC& dc, double size, bool bold);
    double widthOf(const std::string& text, double size, bool bold);
    void draw(wxDC& dc, const SheetPage& page);

    std::vector<SheetPuzzle> puzzles;
    SheetTexts texts;
    std::vector<SheetPage> laidOut;
    // The size in points of a font of 100 points on this device context:
    // printers and previews do not agree on what a point size means once
    // the context is scaled.
    double emOf100 = 0;
};

#endif
