#include "WordListPreload.h"

#include <system_error>

#include "Match.h"

WordListPreload::WordListPreload()
{
    try {
        reader = std::thread([] { Match::instance(); });
    } catch (const std::system_error&) {
        // No thread to spare: the first caller of Match::instance() loads.
    }
}

WordListPreload::~WordListPreload()
{
    finish();
}

void WordListPreload::finish()
{
    if (reader.joinable())
        reader.join();
}
