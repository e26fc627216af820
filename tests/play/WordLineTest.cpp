// The words of the player's files: one reading of a line of words, and one
// meaning of a word (what the word list can hold), in the kept game's chain
// and the daily's ladder alike.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DailyRecord.h"
#include "SavedGame.h"
#include "WordLine.h"
#include "WordListFile.h"

namespace {

std::vector<std::string> words(std::size_t count)
{
    std::vector<std::string> list;
    for (std::size_t i = 0; i < count; ++i)
        list.push_back(i % 2 ? "cot" : "cat");
    return list;
}

TEST(WordLineTest, ReadsWordsSeparatedBySingleBlanks)
{
    const std::string longest(WordListFile::MAX_WORD_LENGTH, 'a');
    const struct {
        std::string text;
        bool ok;
        std::vector<std::string> words;
    } cases[] = {
        {"", true, {}},
        {"cold", true, {"cold"}},
        {"cold cord card", true, {"cold", "cord", "card"}},
        // Bytes the word list keeps in a word: UTF-8, control bytes, '='.
        {"c\xC3\xB4te \x01x a=b", true, {"c\xC3\xB4te", "\x01x", "a=b"}},
        {longest, true, {longest}},
        {longest + "a", false, {}},
        {"cold  cord", false, {}},
        {" cold", false, {}},
        {"cold ", false, {}},
        {"cold\tcord", false, {}},
        {"cold\rcord", false, {}},
        {"cold\vcord", false, {}},
        {"cold\fcord", false, {}},
        {" ", false, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> read = {"left", "over"};
        EXPECT_EQ(WordLine::parse(c.text, read), c.ok) << c.text;
        EXPECT_EQ(read, c.words) << c.text;
        if (c.ok) {
            EXPECT_EQ(WordLine::join(read), c.text);
            EXPECT_TRUE(WordLine::canKeep(read)) << c.text;
        }
    }
}

TEST(WordLineTest, KeepsNoMoreThanItsLimit)
{
    std::vector<std::string> read;
    ASSERT_TRUE(WordLine::parse(WordLine::join(words(WordLine::MAX_WORDS)), read));
    EXPECT_EQ(read.size(), WordLine::MAX_WORDS);
    EXPECT_TRUE(WordLine::canKeep(read));

    EXPECT_FALSE(WordLine::parse(WordLine::join(words(WordLine::MAX_WORDS + 1)), read));
    EXPECT_TRUE(read.empty());
    EXPECT_FALSE(WordLine::canKeep(words(WordLine::MAX_WORDS + 1)));
    EXPECT_FALSE(WordLine::canKeep({"cold", "co rd"}));
}

// A kept game whose chain is the given words, as its file holds it.
std::string savedGameWith(const std::vector<std::string>& chain)
{
    SavedGame game;
    game.startWord = chain.front();
    game.endWord = chain.back();
    game.shortestPath = 1;
    game.chain = chain;
    game.position = 1;
    return game.toText();
}

// A daily won with the given words as its ladder, as the statistics hold it.
DataFile::Values dailyWith(const std::vector<std::string>& ladder)
{
    DataFile::Values values = {
        {"daily.date", "2026-12-16"},  {"daily.outcome", "won"},
        {"daily.steps", std::to_string(ladder.size() - 1)},
        {"daily.shortest", "1"},       {"daily.hints", "0"},
        {"daily.ladder", WordLine::join(ladder)},
        {"daily.end", ladder.back()},  {"daily.last-won", "2026-12-16"},
        {"daily.streak", "1"},         {"daily.best-streak", "1"},
    };
    return values;
}

// Whatever one file takes for a word, the other takes too: a daily played
// through a word of the list must not make the statistics unreadable.
TEST(WordLineTest, BothFilesTakeTheSameWordsAndTheSameNumberOfThem)
{
    const struct {
        const char* name;
        std::vector<std::string> list;
        bool ok;
    } cases[] = {
        {"PlainWords", {"cold", "cord"}, true},
        {"ControlByte", {"cold", "c\x01rd"}, true},
        {"Delete", {"cold", "c\x7frd"}, true},
        {"Utf8", {"cold", "c\xC3\xB4rd"}, true},
        {"WordTooLong", {"cold", std::string(WordListFile::MAX_WORD_LENGTH + 1, 'a')}, false},
        {"Tab", {"cold", "c\trd"}, false},
        {"AtTheLimit", words(WordLine::MAX_WORDS), true},
        {"PastTheLimit", words(WordLine::MAX_WORDS + 1), false},
    };
    for (const auto& c : cases) {
        SavedGame game;
        EXPECT_EQ(game.fromText(savedGameWith(c.list)), c.ok) << c.name;
        DataFile::Values values = dailyWith(c.list);
        DailyRecord record;
        EXPECT_EQ(record.takeFrom(values), c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(game.chain, c.list) << c.name;
            const DailyRecord::Day* day = record.playedOn("2026-12-16");
            EXPECT_TRUE(day && day->ladder == c.list) << c.name;
        }
    }
}

} // namespace
