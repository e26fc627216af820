// The player's chain with undo and redo.

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WordManager.h"

namespace {

enum Op { ADD, UNDO, REDO, RESET };

struct Step
{
    Op op;
    const char* word;                 // for ADD
    // Counts the words in effect, so the current word is number index of the stored ones. After
    // adding A, B, C and D it is 4; one undo makes it 3 and C current, with D still stored.
    unsigned int index;               // expected afterwards
    const char* current;              // expected current word, "" when there is no chain
    // Undone words stay in here for a redo until the next add drops them: with A B C D stored and
    // index 3, adding E leaves A B C E.
    std::vector<std::string> stored;  // expected stored words
};

struct Script
{
    const char* name;
    std::vector<Step> steps;
};

// Turns the list into plain strings, so that one comparison covers the length, the order and the
// words, undone ones included.
std::vector<std::string> stored(const WordManager& m)
{
    std::vector<std::string> words;
    for (const wxString& w : m.getWordList())
        words.push_back(w.ToStdString());
    return words;
}

// The steps of a script build on each other, so changing one means working out again the expected
// state of those after it.
const Script scripts[] = {
    {"worked example: picks, two undos, redo, a pick that drops the rest, a redo that does nothing",
     {
         {ADD, "A", 1, "A", {"A"}},
         {ADD, "B", 2, "B", {"A", "B"}},
         {ADD, "C", 3, "C", {"A", "B", "C"}},
         {ADD, "D", 4, "D", {"A", "B", "C", "D"}},
         {UNDO, "", 3, "C", {"A", "B", "C", "D"}},
         {UNDO, "", 2, "B", {"A", "B", "C", "D"}},
         {REDO, "", 3, "C", {"A", "B", "C", "D"}},
         {ADD, "E", 4, "E", {"A", "B", "C", "E"}},
         {REDO, "", 4, "E", {"A", "B", "C", "E"}},
     }},
    {"a new chain: undo and redo change nothing",
     {
         {UNDO, "", 0, "", {}},
         {REDO, "", 0, "", {}},
     }},
    {"undo never steps past the starting word",
     {
         {ADD, "A", 1, "A", {"A"}},
         {UNDO, "", 1, "A", {"A"}},
         {ADD, "B", 2, "B", {"A", "B"}},
         {UNDO, "", 1, "A", {"A", "B"}},
         {UNDO, "", 1, "A", {"A", "B"}},
         {REDO, "", 2, "B", {"A", "B"}},
         {REDO, "", 2, "B", {"A", "B"}},
     }},
    {"a pick after several undos keeps only the words in effect",
     {
         {ADD, "A", 1, "A", {"A"}},
         {ADD, "B", 2, "B", {"A", "B"}},
         {ADD, "C", 3, "C", {"A", "B", "C"}},
         {UNDO, "", 2, "B", {"A", "B", "C"}},
         {UNDO, "", 1, "A", {"A", "B", "C"}},
         {ADD, "X", 2, "X", {"A", "X"}},
         {REDO, "", 2, "X", {"A", "X"}},
     }},
    {"reset empties the chain, and the next word starts a new one",
     {
         {ADD, "A", 1, "A", {"A"}},
         {ADD, "B", 2, "B", {"A", "B"}},
         {UNDO, "", 1, "A", {"A", "B"}},
         {RESET, "", 0, "", {}},
         {UNDO, "", 0, "", {}},
         {REDO, "", 0, "", {}},
         {ADD, "X", 1, "X", {"X"}},
     }},
    {"the same word may come twice",
     {
         {ADD, "cold", 1, "cold", {"cold"}},
         {ADD, "colt", 2, "colt", {"cold", "colt"}},
         {ADD, "cold", 3, "cold", {"cold", "colt", "cold"}},
         {UNDO, "", 2, "colt", {"cold", "colt", "cold"}},
     }},
};

TEST(WordManager, FollowsEachScript)
{
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.name);
        // A new manager for each script, so no chain carries over from the one before.
        WordManager manager;
        EXPECT_EQ(manager.getCurrentIndex(), 0u);
        EXPECT_TRUE(manager.getWordList().empty());
        int stepNumber = 0;
        for (const Step& step : script.steps) {
            // Names the failing step, counted from 1, along with the script name above.
            SCOPED_TRACE(testing::Message() << "step " << ++stepNumber);
            switch (step.op) {
            case ADD: manager.addWord(wxString::FromUTF8(step.word)); break;
            case UNDO: manager.undo(); break;
            case REDO: manager.redo(); break;
            case RESET: manager.reset(); break;
            }
            EXPECT_EQ(manager.getCurrentIndex(), step.index);
            EXPECT_EQ(stored(manager), step.stored);
            // At index 0 there is no current word and getCurrentWord throws, so the "" in those
            // steps is not compared.
            if (step.index > 0) {
                EXPECT_EQ(manager.getCurrentWord(), step.current);
            }
        }
    }
}

// Covers both ways to an empty chain, a new manager and a reset one, since reset must bring back
// the refusal and not leave the old word readable.
TEST(WordManager, CurrentWordOfAnEmptyChainIsRefused)
{
    WordManager manager;
    EXPECT_THROW(manager.getCurrentWord(), std::out_of_range);
    manager.addWord(wxT("A"));
    manager.reset();
    EXPECT_THROW(manager.getCurrentWord(), std::out_of_range);
}

} // namespace
