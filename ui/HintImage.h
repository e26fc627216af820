#ifndef RUNGLE_HINTIMAGE_H
#define RUNGLE_HINTIMAGE_H

#include <wx/bitmap.h>

// The Hint tool's picture, a light bulb, drawn here rather than read from a
// file: it needs no data file and scales to any tool size.
class HintImage
{
public:
    static wxBitmap make(int size);
};

#endif
