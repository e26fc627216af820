// The kind of a kept game, and the calculator's help, across a restart;
// files kept before either was written.

#include <string>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Game.h"
#include "SavedGame.h"

namespace {

const Dictionary words{"cold", "cord", "card", "ward", "warm"};

SavedGame keptDaily()
{
    Game game(words);
    game.start(boost::make_shared<StartEndPair>("cold", "warm", 4), Settings(), "2026-12-16");
    game.setKind(GameKind::DAILY);
    game.pick("cord");
    game.markHelped();
    SavedGame saved;
    EXPECT_TRUE(game.save(saved));
    return saved;
}

std::string withoutLine(std::string text, const std::string& key)
{
    const std::size_t at = text.find("\n" + key + "=");
    return text.erase(at + 1, text.find('\n', at + 1) - at);
}

TEST(SavedGameKindTest, AKeptGameComesBackWithItsKindAndHelp)
{
    SavedGame read;
    ASSERT_TRUE(read.fromText(keptDaily().toText())) << keptDaily().toText();
    EXPECT_EQ(read, keptDaily());
    Game game(words);
    std::string why;
    ASSERT_TRUE(game.restore(read, why)) << why;
    EXPECT_EQ(game.getKind(), GameKind::DAILY);
    EXPECT_TRUE(game.isHelped());
    GameResult last;
    game.onResult([&last](const GameResult& result) { last = result; });
    game.pick("card");
    game.pick("ward");
    EXPECT_TRUE(game.pick("warm"));
    EXPECT_EQ(last.outcome, GameResult::GIVEN_UP);
    EXPECT_EQ(last.kind, GameKind::DAILY);
}

TEST(SavedGameKindTest, AGameKeptBeforeKindsReadsAsRandomAndUnhelped)
{
    const std::string old = withoutLine(withoutLine(keptDaily().toText(), "kind"), "helped");
    SavedGame read;
    ASSERT_TRUE(read.fromText(old)) << old;
    EXPECT_EQ(read.kind, GameKind::RANDOM);
    EXPECT_FALSE(read.helped);
    EXPECT_EQ(read.dailyDate, "2026-12-16");
}

TEST(SavedGameKindTest, RefusesKindsAndHelpNoGameHas)
{
    const std::string text = keptDaily().toText();
    for (const std::string& damaged :
         {text.substr(0, text.find("kind=")) + "kind=weekly\nhelped=1\n",
          text.substr(0, text.find("kind=")) + "kind=daily\nhelped=yes\n",
          text + "helped=1\n"}) {
        SavedGame read;
        EXPECT_FALSE(read.fromText(damaged)) << damaged;
        EXPECT_EQ(read, SavedGame());
    }
}

} // namespace
