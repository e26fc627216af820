#include "GameKind.h"

namespace {

const char* const NAMES[] = {"random", "daily", "past-daily", "shared", "clue-ladder"};

} // namespace

GameKind::Kind GameKind::of(const std::string& dailyDate, const std::string& today, bool fromCode)
{
    if (!dailyDate.empty())
        return dailyDate == today ? DAILY : PAST_DAILY;
    return fromCode ? SHARED : RANDOM;
}

const char* GameKind::name(Kind kind)
{
    return NAMES[kind];
}

bool GameKind::parse(const std::string& name, Kind& kind)
{
    for (int i = 0; i < COUNT; ++i) {
        if (name == NAMES[i]) {
            kind = static_cast<Kind>(i);
            return true;
        }
    }
    return false;
}
