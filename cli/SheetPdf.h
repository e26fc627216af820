#ifndef RUNGLE_SHEETPDF_H
#define RUNGLE_SHEETPDF_H

#include <string>
#include <vector>

#include "PuzzleSheet.h"

// A puzzle sheet as a PDF file, through cairo: the pages PuzzleSheet lays
// out, measured in the font they are drawn in.
class SheetPdf
{
public:
    // The whole document; empty when cairo could not make it, with the
    // reason in problem.
    static std::string render(const std::vector<SheetPuzzle>& puzzles, const PaperSize& paper,
                              const SheetTexts& texts, std::string& problem);
    // Writes the bytes to a temporary file beside path, then renames it
    // over path, so that a failed write leaves no half file and whatever
    // was there before untouched. The reason when it failed, else empty.
    static std::string write(const std::string& path, const std::string& bytes);

    // The font every text is drawn in; fontconfig finds another sans-serif
    // font where it is missing.
    static constexpr const char* FONT = "DejaVu Sans";

private:
    SheetPdf() = delete;
};

#endif
