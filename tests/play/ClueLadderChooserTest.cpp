// Choosing a clue ladder on a small list with clues of its own: only a
// ladder whose every rung has a clue is offered, another shortest ladder of
// the pair when one has a rung without, none when none has; and the same
// seed gives the same ladder.

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClueLadderChooser.h"
#include "NeighbourGraphBuilder.h"

namespace {

// cold - {cord, wold} - {card, word} - ward - warm: cord leads to card and
// word, wold to word only. Four shortest ladders.
const Dictionary words{"cold", "cord", "wold", "card", "word", "ward", "warm"};

class ClueLadderChooserTest : public ::testing::Test
{
protected:
    ClueLadderChooserTest() : graph(NeighbourGraphBuilder::make(words)) {}

    ClueLadderChooser chooser(const std::vector<std::string>& common = {"cold", "warm"})
    {
        return ClueLadderChooser(graph, common, [this](const std::string& word) {
            const auto found = clues.find(word);
            return found == clues.end() ? std::string() : found->second;
        });
    }

    NeighbourGraph graph;
    std::map<std::string, std::string> clues{
        {"cord", "a thin rope"}, {"word", "a unit of language"}, {"ward", "a room in a hospital"},
        {"cold", "not warm"},    {"warm", "not cold"}};
};

TEST_F(ClueLadderChooserTest, OffersOnlyALadderWhoseEveryRungHasAClue)
{
    ClueLadderChooser choosing = chooser();
    // Neither "wold" nor "card" has a clue: one ladder is left, whatever the seed.
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        const ClueLadder ladder = choosing.between("cold", "warm", seed);
        ASSERT_EQ(ladder.words(), (std::vector<std::string>{"cold", "cord", "word", "ward", "warm"})) << seed;
        EXPECT_EQ(ladder.clueAt(1), "a thin rope");
        EXPECT_EQ(ladder.clueAt(3), "a room in a hospital");
        EXPECT_EQ(ladder.clueAt(0), "");
    }
    const ClueLadder drawn = choosing.choose(Settings::EASY, 7);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.size(), 5u);
    for (std::size_t place = 1; place + 1 < drawn.size(); ++place)
        EXPECT_FALSE(drawn.clueAt(place).empty()) << drawn.words()[place];
}

TEST_F(ClueLadderChooserTest, NoneWhenEveryLadderHasARungWithoutAClue)
{
    clues.erase("word");
    ClueLadderChooser choosing = chooser();
    EXPECT_TRUE(choosing.between("cold", "warm", 1).empty());
    EXPECT_TRUE(choosing.choose(Settings::EASY, 1).empty());
    // The ends need no clue of their own.
    clues = {{"cord", "a thin rope"}, {"word", "a unit of language"}, {"ward", "a room in a hospital"}};
    EXPECT_FALSE(chooser().between("cold", "warm", 1).empty());
}

TEST_F(ClueLadderChooserTest, TheSeedDecidesAmongLaddersWithClues)
{
    clues["card"] = "a small piece of stiff paper";
    std::vector<std::string> seen;
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        const ClueLadder first = chooser().between("cold", "warm", seed);
        EXPECT_EQ(chooser().between("cold", "warm", seed).words(), first.words());
        seen.push_back(first.words()[2]);
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), "card"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "word"), seen.end());
    // A common rung comes before the others.
    for (std::uint64_t seed = 0; seed < 10; ++seed)
        EXPECT_EQ(chooser({"cold", "warm", "card"}).between("cold", "warm", seed).words()[2], "card");
}

TEST_F(ClueLadderChooserTest, NoLadderOutsideTheBandOrWithoutRungs)
{
    // Medium wants six steps or more, which this list has not.
    EXPECT_TRUE(chooser().choose(Settings::MEDIUM, 1).empty());
    EXPECT_TRUE(chooser().between("cold", "cord", 1).empty());
    EXPECT_TRUE(chooser().between("cold", "zebra", 1).empty());
    EXPECT_TRUE(chooser({}).choose(Settings::EASY, 1).empty());
    EXPECT_EQ(ClueLadderChooser::lengthFor(Settings::HARD), Settings::MEDIUM);
    EXPECT_EQ(ClueLadderChooser::lengthFor(Settings::ANY_LENGTH), Settings::MEDIUM);
    EXPECT_EQ(ClueLadderChooser::lengthFor(Settings::EASY), Settings::EASY);
}

} // namespace
