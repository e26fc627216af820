#include "LanguageBands.h"

namespace {

struct Edges
{
    const char* code;
    // Easy, Medium and Hard, in Settings::Length's order from EASY.
    Settings::Band bands[3];
};

const Edges EDGES[] = {
    {"de", {{2, 6}, {7, 12}, {13, 20}}},
    {"fr", {{2, 6}, {7, 11}, {12, 19}}},
    {"es", {{2, 6}, {7, 11}, {12, 20}}},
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
