#ifndef RUNGLE_PAPERSIZE_H
#define RUNGLE_PAPERSIZE_H

#include <string>

// A sheet of paper in points (1/72 inch), portrait. Schools print on the
// paper of their country: A4 nearly everywhere, Letter in the Americas.
struct PaperSize
{
    double width = 0;
    double height = 0;
    // "A4" or "Letter", as the paper is known to the player.
    std::string name;

    static PaperSize a4();
    static PaperSize letter();
    // Letter for the North American sizes (216 mm wide), A4 for any other:
    // the two the sheets are laid out for.
    static PaperSize ofMillimetres(int width, int height);
    // The paper of LC_PAPER (or LC_ALL, or LANG), as the C library knows it;
    // A4 when the locale is not installed or the library does not say.
    static PaperSize fromLocale();
};

#endif
