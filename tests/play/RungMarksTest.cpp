// The letter each rung of a ladder marks.

#include <gtest/gtest.h>

#include "RungMarks.h"

namespace {

using Mark = RungMarks::Mark;

Mark mark(RungMarks::Kind kind, std::size_t index)
{
    Mark m;
    m.kind = kind;
    m.index = index;
    return m;
}

struct Case
{
    const char* previous;
    const char* word;
    RungMarks::Kind kind;
    std::size_t index;
};

class RungMarksBetween : public ::testing::TestWithParam<Case>
{
};

TEST_P(RungMarksBetween, MarksTheEditedPlace)
{
    const Case& c = GetParam();
    EXPECT_EQ(RungMarks::between(wxString::FromUTF8(c.previous), wxString::FromUTF8(c.word)), mark(c.kind, c.index))
        << c.previous << " -> " << c.word;
}

INSTANTIATE_TEST_SUITE_P(Edits, RungMarksBetween,
                         ::testing::Values(
                             // changes at the start, inside and at the end
                             Case{"cold", "bold", RungMarks::CHANGED, 0}, Case{"cold", "cord", RungMarks::CHANGED, 2},
                             Case{"cold", "colt", RungMarks::CHANGED, 3},
                             // additions at the start, inside and at the end
                             Case{"old", "cold", RungMarks::ADDED, 0}, Case{"cod", "cold", RungMarks::ADDED, 2},
                             Case{"cord", "cords", RungMarks::ADDED, 4},
                             // deletions: the place is before the index, the end included
                             Case{"cold", "old", RungMarks::DELETED, 0}, Case{"cold", "cod", RungMarks::DELETED, 2},
                             Case{"cords", "cord", RungMarks::DELETED, 4},
                             // a doubled letter: the place after the shared start
                             Case{"bat", "batt", RungMarks::ADDED, 3}, Case{"batt", "bat", RungMarks::DELETED, 3},
                             Case{"too", "to", RungMarks::DELETED, 2},
                             // one-letter words and a word from nothing
                             Case{"a", "i", RungMarks::CHANGED, 0}, Case{"a", "", RungMarks::DELETED, 0},
                             Case{"", "a", RungMarks::ADDED, 0},
                             // characters, not bytes, are counted
                             Case{"caf\xc3\xa9s", "caf\xc3\xa8s", RungMarks::CHANGED, 3},
                             // not one edit: nothing is marked
                             Case{"cold", "cold", RungMarks::NONE, 0}, Case{"cold", "card", RungMarks::NONE, 0},
                             Case{"cold", "colder", RungMarks::NONE, 0}, Case{"cold", "co", RungMarks::NONE, 0},
                             Case{"ab", "ba", RungMarks::NONE, 0}));

TEST(RungMarks, ALadderMarksEachRungAgainstTheOneAbove)
{
    const std::vector<wxString> ladder = {"cold", "cord", "cords", "cord", "card"};
    const std::vector<Mark> expected = {Mark(), mark(RungMarks::CHANGED, 2), mark(RungMarks::ADDED, 4),
                                        mark(RungMarks::DELETED, 4), mark(RungMarks::CHANGED, 1)};
    EXPECT_EQ(RungMarks::ofLadder(ladder), expected);
    EXPECT_TRUE(RungMarks::ofLadder({}).empty());
    EXPECT_EQ(RungMarks::ofLadder({"cold"}), std::vector<Mark>{Mark()});
}

struct Spoken
{
    const char* previous;
    const char* word;
    const char* said;
};

class RungMarksSpoken : public ::testing::TestWithParam<Spoken>
{
};

TEST_P(RungMarksSpoken, SaysWhichLetterChangedCameOrWent)
{
    const Spoken& c = GetParam();
    EXPECT_EQ(RungMarks::spoken(wxString::FromUTF8(c.previous), wxString::FromUTF8(c.word)), wxString::FromUTF8(c.said));
}

INSTANTIATE_TEST_SUITE_P(
    Sentences, RungMarksSpoken,
    ::testing::Values(Spoken{"cold", "cord", "cord: l changed to r"}, Spoken{"cold", "bold", "bold: c changed to b"},
                      Spoken{"old", "cold", "cold: c added at the start"},
                      Spoken{"cord", "cords", "cords: s added at the end"},
                      Spoken{"cod", "cold", "cold: l added after o"}, Spoken{"cold", "cod", "cod: l deleted"},
                      Spoken{"cords", "cord", "cord: s deleted"}, Spoken{"cold", "old", "old: c deleted"},
                      // a doubled letter: the one after the shared start
                      Spoken{"bat", "batt", "batt: t added at the end"}, Spoken{"too", "to", "to: o deleted"},
                      // characters, not bytes
                      Spoken{"caf\xc3\xa9", "caf\xc3\xa8", "caf\xc3\xa8: \xc3\xa9 changed to \xc3\xa8"},
                      // not one edit apart: the word alone
                      Spoken{"cold", "warm", "warm"}, Spoken{"cold", "cold", "cold"}));

TEST(RungMarks, SpeaksTheWordAsItIsHeard)
{
    EXPECT_EQ(RungMarks::spoken("cord", "card", "card, common word"), "card, common word: o changed to a");
    EXPECT_EQ(RungMarks::spoken("cold", "warm", "warm, common word"), "warm, common word");
}

} // namespace
