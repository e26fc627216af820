// A clue ladder in a player's session: started for the length setting, the
// typed word refused with its reason, the board's clues and letters, the
// result shared with the ladder's code, that code opened again, and the
// refusals when clue ladders cannot be played.

#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/translation.h>

#include "NeighbourGraphBuilder.h"
#include "PlaySession.h"
#include "PlayTestSupport.h"
#include "PuzzleCode.h"
#include "SavedGameFile.h"
#include "WindowState.h"

namespace {

const Dictionary words{"cold", "cord", "card", "word", "ward", "warm"};

class ClueLadderSessionTest : public ::testing::Test
{
protected:
    ClueLadderSessionTest() : graph(NeighbourGraphBuilder::make(words))
    {
        folder.write("common_words.txt", "cold\nwarm\n");
    }

    PlaySession::Outside outside(bool withClues = true, const std::string& language = "en")
    {
        PlaySession::Outside given;
        given.pairs.morePairs = [] {};
        given.pairs.enoughPairs = [] {};
        given.pairs.pairsFor = [](const Settings&, long) {};
        given.pairs.dailyPair = [](const std::string&, const Settings::Band&) {};
        given.ladder = [this](const std::string& from, const std::string& to) { return graph.shortestPath(from, to); };
        given.today = [] { return std::string("2027-01-04"); };
        given.graph = [this] { return &graph; };
        given.graphReady = [this] { return graphReady; };
        given.commonWordsFile = folder.file("common_words.txt");
        if (withClues)
            given.clue = [this](const std::string& word) {
                const auto found = clues.find(word);
                return found == clues.end() ? std::string() : found->second;
            };
        given.clueSeed = [] { return 3u; };
        given.listLanguage = language;
        return given;
    }

    TempFolder folder;
    NeighbourGraph graph;
    bool graphReady = true;
    // "card" has no clue: the ladder goes by "word".
    std::map<std::string, std::string> clues{
        {"cord", "a thin rope"}, {"word", "a unit of language"}, {"ward", "a room in a hospital"}};
};

TEST_F(ClueLadderSessionTest, PlaysTheLadderOfTheCluesAndRefusesAnyOtherWord)
{
    PlaySession session(words, 2, outside());
    // Medium, which Any Length plays, has no ladder on this list.
    EXPECT_NE(session.newClueLadder(), wxString());
    session.chooseLength(Settings::EASY);
    ASSERT_EQ(session.newClueLadder(), wxString());
    const Game& game = session.game();
    ASSERT_TRUE(game.isClueLadder());
    EXPECT_EQ(game.getSettings().length, Settings::EASY);
    EXPECT_EQ(game.getSettings().words, Settings::COMMON_WORDS);
    const std::vector<std::string> ladder = game.getClueLadder().words();
    ASSERT_EQ(ladder.size(), 5u);
    const bool forward = ladder.front() == "cold";

    WindowState state = WindowState::of(session);
    EXPECT_EQ(state.title, "Word Rungle - Clue Ladder");
    EXPECT_TRUE(state.board.clueLadder);
    ASSERT_EQ(state.board.clueRungs.size(), 5u);
    EXPECT_EQ(state.board.clueRungs[0].clue, "");
    EXPECT_EQ(state.board.clueRungs[1].clue, forward ? "a thin rope" : "a room in a hospital");
    EXPECT_EQ(state.board.clueRungs[2].letters, 4u);
    EXPECT_EQ(state.board.count, 1u);
    // The next words would give the rung away; hints need no word graph.
    EXPECT_TRUE(state.board.nextWords.empty());
    EXPECT_TRUE(state.board.fieldOn);
    graphReady = false;
    EXPECT_TRUE(WindowState::of(session).commands.help);
    graphReady = true;

    // From "cord" (or "ward") "card" is a step, but not what the clue means.
    session.pick(ladder[1]);
    const TypedMove::Result refused = session.checkTyped("CARD");
    EXPECT_EQ(refused.verdict, TypedMove::NOT_THE_CLUE);
    EXPECT_EQ(refused.reason, "\"card\" is a word, but not the one this clue means.");
    // What is no move at all keeps its own reason.
    EXPECT_EQ(session.checkTyped(ladder[1] == "cord" ? "warm" : "cold").verdict, TypedMove::NOT_ONE_EDIT);
    EXPECT_TRUE(session.checkTyped("word").isMove());
    session.pick("card");
    EXPECT_EQ(WindowState::of(session).board.count, 2u);
    session.hint();
    state = WindowState::of(session);
    const std::size_t rung = state.board.count;
    EXPECT_EQ(state.board.clueRungs[rung].shownLetters, wxString(ladder[rung].substr(0, 1)));
    EXPECT_TRUE(session.leavingAsks());

    for (std::size_t place = game.getWordManager().getCurrentIndex(); place + 1 < ladder.size(); ++place)
        session.pick(ladder[place]);
    EXPECT_EQ(session.stage(), PlaySession::WON);
    const wxString shared = session.shareText();
    const std::string code = PuzzleCode::encodeLadder(ladder);
    EXPECT_NE(shared.find("Clue Ladder " + code), wxString::npos) << shared;
    EXPECT_EQ(session.statistics().kinds().of(GameKind::CLUE_LADDER).won, 1);

    // The code opens the same ladder, with the same clues.
    PlaySession other(words, 2, outside());
    ASSERT_EQ(other.openCode(code), wxString());
    EXPECT_EQ(other.game().getClueLadder().words(), ladder);
    EXPECT_EQ(other.game().getKind(), GameKind::CLUE_LADDER);
    EXPECT_EQ(other.game().getClueLadder().clueAt(2), "a unit of language");
}

TEST_F(ClueLadderSessionTest, RefusedWithItsReason)
{
    PlaySession noMeanings(words, 2, outside(false));
    EXPECT_EQ(noMeanings.newClueLadder(),
              "Clue ladders need WordNet's definitions of words, which are not installed (Debian's wordnet-base "
              "package).");
    EXPECT_FALSE(noMeanings.game().hasGame());
    PlaySession german(words, 2, outside(true, "de"));
    EXPECT_EQ(german.clueLadderRefusal().Left(33), "Clue ladders are in English only:");
    EXPECT_EQ(german.newClueLadder(), german.clueLadderRefusal());

    // A ladder with a word without a clue here is not played from its code.
    PlaySession session(words, 2, outside());
    session.chooseLength(Settings::EASY);
    clues.erase("word");
    EXPECT_EQ(session.newClueLadder(),
              "No clue ladder was found for this length: every ladder tried had a word without a clue.");
    EXPECT_EQ(session.openCode(PuzzleCode::encodeLadder({"cold", "cord", "word", "ward", "warm"})),
              "A word of this clue ladder has no clue in this game's meanings.");
    EXPECT_EQ(session.openCode(PuzzleCode::encodeLadder({"cold", "cord", "word", "ward", "warm", "ward"})),
              "The words of this clue ladder are not a shortest ladder in this game's word list.");
    EXPECT_FALSE(session.game().hasGame());
}

// The clue ladder kept as the window closes is played on at the next start,
// its clues found again.
TEST_F(ClueLadderSessionTest, IsKeptForTheNextStart)
{
    SavedGameFile file(folder.file("saved-game"));
    PlaySession session(words, 2, outside());
    session.useSavedGame(&file);
    session.chooseLength(Settings::EASY);
    ASSERT_EQ(session.newClueLadder(), wxString());
    const std::vector<std::string> ladder = session.game().getClueLadder().words();
    session.pick(ladder[1]);
    session.hint();
    session.keepGame();

    PlaySession next(words, 2, outside());
    ASSERT_TRUE(next.useSavedGame(&file));
    EXPECT_EQ(next.game().getKind(), GameKind::CLUE_LADDER);
    EXPECT_EQ(next.game().getClueLadder().words(), ladder);
    EXPECT_EQ(next.game().getClueLadder().clueAt(2), "a unit of language");
    EXPECT_EQ(WindowState::of(next).board.clueRungs[2].shownLetters, wxString(ladder[2].substr(0, 1)));
    EXPECT_EQ(next.checkTyped("card").verdict, ladder[2] == "card" ? TypedMove::MOVE : TypedMove::NOT_THE_CLUE);
}

// The refusal of a word that is not the clue's, as a German or French
// player reads it, from the built catalogs.
TEST(ClueLadderRefusalTest, ReadsInGermanAndFrench)
{
    const struct {
        wxLanguage language;
        const char* reason;
    } cases[] = {
        {wxLANGUAGE_GERMAN, "\u201Ecard\u201C ist ein Wort, aber nicht das, das diese Umschreibung meint."},
        {wxLANGUAGE_FRENCH, "\u00AB card \u00BB est un mot, mais pas celui que d\u00E9signe cette d\u00E9finition."},
    };
    for (const auto& c : cases) {
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(RUNGLE_LOCALE_DIR);
        wxTranslations* translations = new wxTranslations();
        wxTranslations::Set(translations);
        translations->SetLanguage(c.language);
        if (!translations->AddCatalog("rungle")) {
            wxTranslations::Set(nullptr);
            GTEST_SKIP() << "the catalogs were not built (msgfmt)";
        }
        EXPECT_EQ(TypedMove::notTheClue("card").reason, wxString::FromUTF8(c.reason));
        wxTranslations::Set(nullptr);
    }
}

} // namespace
