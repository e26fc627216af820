// The kept game is the player's file to edit, and anything may be in it. It
// is read as the game reads it. One that reads is written back to a text
// that reads again to the same game, and holds no more words than the file
// keeps. It is then played on a small word list as the next start would: a
// game the list can play is kept again as it was, and its end counts in
// statistics that still read back.

#include <cstddef>
#include <cstdint>
#include <string>

#include <wx/init.h>

#include "FuzzSupport.h"
#include "Game.h"
#include "SavedGame.h"
#include "Statistics.h"
#include "WordLine.h"

namespace {

const Dictionary& words()
{
    static const Dictionary dictionary(rungle_fuzz::fixedWords().begin(), rungle_fuzz::fixedWords().end());
    return dictionary;
}

void checkPlayedOn(const SavedGame& saved)
{
    Game game(words());
    Statistics statistics;
    game.onResult([&statistics](const GameResult& result) { statistics.add(result); });
    std::string why;
    if (!game.restore(saved, why)) {
        FUZZ_CHECK(!why.empty(), "a game not played on says why");
        return;
    }
    SavedGame kept;
    FUZZ_CHECK(game.save(kept), "a game played on can be kept again");
    FUZZ_CHECK(kept.chain == saved.chain && kept.position == saved.position && kept.hints == saved.hints &&
                   kept.kind == saved.kind && kept.dailyDate == saved.dailyDate && kept.helped == saved.helped,
               "it is kept as it was");
    SavedGame again;
    FUZZ_CHECK(again.fromText(kept.toText()), "and the kept file reads");
    game.clear();
    Statistics read;
    FUZZ_CHECK(read.fromText(statistics.toText()), "its end counts in statistics that read back");
    FUZZ_CHECK(statistics.total().played == 1, "its end counts once");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The game's words pass through the toolkit's strings.
    static wxInitializer toolkit;
    if (!toolkit.IsOk())
        std::abort();
    words();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    SavedGame saved;
    if (!saved.fromText(text))
        return 0;
    FUZZ_CHECK(WordLine::canKeep(saved.chain) && !saved.chain.empty(), "the chain is words, no more than kept");
    FUZZ_CHECK(saved.position >= 1 && saved.position <= saved.chain.size(), "the place in the chain is in it");
    const std::string written = saved.toText();
    SavedGame read;
    FUZZ_CHECK(read.fromText(written), "what the game writes reads back");
    FUZZ_CHECK(read == saved, "what is read is what was written");
    FUZZ_CHECK(read.toText() == written, "a second write changes nothing");
    checkPlayedOn(saved);
    return 0;
}
