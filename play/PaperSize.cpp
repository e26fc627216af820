#include "PaperSize.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdint>

namespace {

const double POINTS_PER_MM = 72.0 / 25.4;

} // namespace

PaperSize PaperSize::a4()
{
    return {210 * POINTS_PER_MM, 297 * POINTS_PER_MM, "A4"};
}

PaperSize PaperSize::letter()
{
    return {612, 792, "Letter"};
}

PaperSize PaperSize::ofMillimetres(int width, int height)
{
    // Legal and the other American sizes share Letter's width; a landscape
    // locale entry is still the same paper.
    const bool american = width == 216 || (height == 216 && width > height);
    return american ? letter() : a4();
}

PaperSize PaperSize::fromLocale()
{
#ifdef __GLIBC__
    // A locale object of its own, so that asking leaves the program's
    // locale (and every other category) as it was.
    const locale_t paper = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr));
    if (paper == static_cast<locale_t>(nullptr))
        return a4();
    // glibc gives these two numbers in place of a string pointer.
    const int width = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_PAPER_WIDTH, paper)));
    const int height = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_PAPER_HEIGHT, paper)));
    freelocale(paper);
    return ofMillimetres(width, height);
#else
    return a4();
#endif
}
