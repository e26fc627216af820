#include "LanguageBands.h"

namespace {

struct Edges
{
    const char* code;
    // Easy, Medium and Hard, in Settings::Length's order from EASY.
    Settings::Band bands[3];
};

// From rungle_language_figures --starts 2000: the edges whose shares of
// connected common-word pairs come closest to English's 19.9%, 53.8% and
// 23.7% (the README has each language's figures).
const Edges EDGES[] = {
    {"de", {{2, 6}, {7, 12}, {13, 19}}},
    {"fr", {{2, 6}, {7, 11}, {12, 18}}},
    {"es", {{2, 6}, {7, 11}, {12, 16}}},
};

} // namespace

Settings::Band LanguageBands::band(const std::string& code, Settings::Length length)
{
    if (length == Settings::ANY_LENGTH)
        return Settings::band(length);
    for (const Edges& edges : EDGES)
        if (code == edges.code)
            return edges.bands[length - Settings::EASY];
    return Settings::band(length);
}
