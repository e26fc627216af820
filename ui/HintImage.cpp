#include "HintImage.h"

#include <algorithm>
#include <cmath>

#include <wx/image.h>

namespace {

struct Colour
{
    unsigned char r, g, b;
};

const Colour GLASS = {0xf6, 0xc8, 0x1e};
const Colour OUTLINE = {0x6b, 0x4e, 0x00};
const Colour BASE = {0x70, 0x70, 0x78};
// Each pixel is sampled on a grid of this many points a side, so that the
// round edges blend into the tool bar.
const int SAMPLES = 4;

// What covers a point of the picture, on a 24-unit square; null where
// nothing does.
const Colour* paintAt(double x, double y)
{
    const double dx = x - 12.0;
    const double dy = y - 9.5;
    const double fromCentre = std::sqrt(dx * dx + dy * dy);
    if (fromCentre <= 6.2)
        return &GLASS;
    if (fromCentre <= 7.5)
        return &OUTLINE;
    // The neck and the screw base under the glass, with a thread line.
    if (x >= 8.5 && x <= 15.5 && y > 15.0 && y <= 21.5) {
        const bool thread = std::fmod(y - 15.0, 2.2) < 0.7;
        return thread ? &OUTLINE : &BASE;
    }
    if (x >= 10.5 && x <= 13.5 && y > 21.5 && y <= 23.0)
        return &OUTLINE;
    return nullptr;
}

} // namespace

wxBitmap HintImage::make(int size)
{
    wxImage image(size, size);
    image.InitAlpha();
    const double unit = 24.0 / size;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            int r = 0, g = 0, b = 0, covered = 0;
            for (int sy = 0; sy < SAMPLES; ++sy) {
                for (int sx = 0; sx < SAMPLES; ++sx) {
                    const Colour* c = paintAt((px + (sx + 0.5) / SAMPLES) * unit, (py + (sy + 0.5) / SAMPLES) * unit);
                    if (!c)
                        continue;
                    r += c->r;
                    g += c->g;
                    b += c->b;
                    ++covered;
                }
            }
            const int n = std::max(covered, 1);
            image.SetRGB(px, py, r / n, g / n, b / n);
            image.SetAlpha(px, py, static_cast<unsigned char>(255 * covered / (SAMPLES * SAMPLES)));
        }
    }
    return wxBitmap(image);
}
