// A next word typed rather than picked: the move, or why it is none, and
// the words that complete what is typed.

#include <gtest/gtest.h>

#include "StringConversion.h"
#include "TypedMove.h"
#include "WordListUtil.h"

namespace {

// cold: bold colt cord (and nothing else one edit away in this list)
const Dictionary dictionary = {"bold", "cold", "colt", "cord", "card", "warm", "cords"};
// Passed to check as the set of allowed moves. card and cords are in the dictionary above but two
// edits from cold, so they are absent here and must give NOT_ONE_EDIT rather than NOT_A_WORD.
const std::set<std::string> nextFromCold = {"bold", "colt", "cord"};

// One typed text with the result expected for the start word cold. typed is raw; word is what
// check makes of it, so "  Cord\t" is expected back as "cord", and blanks alone come back empty.
struct Case
{
    const char* typed;
    TypedMove::Verdict verdict;
    const char* word;
    const char* reason;
};

class TypedMoveCheck : public ::testing::TestWithParam<Case>
{
};

TEST_P(TypedMoveCheck, GivesTheMoveOrTheReason)
{
    const Case& c = GetParam();
    const TypedMove::Result r = TypedMove::check("cold", wxString::FromUTF8(c.typed), nextFromCold, dictionary);
    EXPECT_EQ(r.verdict, c.verdict) << c.typed;
    EXPECT_EQ(r.word, wxString::FromUTF8(c.word));
    EXPECT_EQ(r.reason, wxString::FromUTF8(c.reason));
    // isMove has to agree with the verdict: true for MOVE, false for the refusals.
    EXPECT_EQ(r.isMove(), c.verdict == TypedMove::MOVE);
}


INSTANTIATE_TEST_SUITE_P(
    Typed, TypedMoveCheck,
    ::testing::Values(Case{"cord", TypedMove::MOVE, "cord", ""},
                      // blanks around the word and capitals are forgiven
                      Case{"  Cord\t", TypedMove::MOVE, "cord", ""},
                      Case{"", TypedMove::EMPTY, "", "Type a word one edit from \"cold\"."},
                      Case{"   ", TypedMove::EMPTY, "", "Type a word one edit from \"cold\"."},
                      Case{"cold", TypedMove::SAME_WORD, "cold", "\"cold\" is the word you are on."},
                      Case{"cxld", TypedMove::NOT_A_WORD, "cxld", "\"cxld\" is not in the word list."},
                      Case{"co ld", TypedMove::NOT_A_WORD, "co ld", "\"co ld\" is not in the word list."},
                      Case{"card", TypedMove::NOT_ONE_EDIT, "card", "\"card\" is not one edit from \"cold\"."},
                      Case{"cords", TypedMove::NOT_ONE_EDIT, "cords", "\"cords\" is not one edit from \"cold\"."},
                      // What no one sees is not part of the word: a zero-width
                      // space, direction marks, embeddings and isolates, a
                      // soft hyphen, a byte-order mark.
                      Case{"co\u200Brd", TypedMove::MOVE, "cord", ""},
                      Case{"\u200Fcord\u200E", TypedMove::MOVE, "cord", ""},
                      Case{"\u202Ecord\u202C", TypedMove::MOVE, "cord", ""},
                      Case{"\u2067cord\u2069", TypedMove::MOVE, "cord", ""},
                      Case{"\uFEFFco\u00ADrd", TypedMove::MOVE, "cord", ""},
                      Case{" \u200B ", TypedMove::EMPTY, "", "Type a word one edit from \"cold\"."},
                      Case{"c\u200Bold", TypedMove::SAME_WORD, "cold", "\"cold\" is the word you are on."},
                      // The reason quotes the word without them, so that no
                      // mark turns its line around.
                      Case{"\u200Fcxld", TypedMove::NOT_A_WORD, "cxld", "\"cxld\" is not in the word list."},
                      Case{"ca\u200Drd", TypedMove::NOT_ONE_EDIT, "card", "\"card\" is not one edit from \"cold\"."},
                      // Visible characters stay, a no-break space inside among them.
                      Case{"co\u00A0rd", TypedMove::NOT_A_WORD, "co\u00A0rd", "\"co\u00A0rd\" is not in the word list."}));

// Capitals of any script are the list's small letters, whatever the locale.
TEST(TypedMove, CapitalsBeyondAsciiAreLowered)
{
    const Dictionary german = {"bar", "b\xC3\xA4r", "ma\xC3\x9F"};
    const std::set<std::string> next = {"b\xC3\xA4r"};
    const TypedMove::Result r = TypedMove::check("bar", wxString::FromUTF8("B\xC3\x84R"), next, german);
    EXPECT_EQ(r.verdict, TypedMove::MOVE);
    EXPECT_EQ(r.word, wxString::FromUTF8("b\xC3\xA4r"));
    EXPECT_EQ(TypedMove::normalise(wxString::FromUTF8("MA\xE1\xBA\x9E")), "ma\xC3\x9F");
}

// Bytes that are not UTF-8 are kept as they were; those on both sides of a
// zero-width space taken out come together as a right-to-left override,
// which is no more part of the word than the space was.
TEST(TypedMove, NoMarkIsLeftWhereBytesComeTogether)
{
    const wxString typed = StringConversion::toWxString("cx\xE2\x80\xE2\x80\x8B\xAEld");
    const TypedMove::Result r = TypedMove::check("cold", typed, nextFromCold, dictionary);
    EXPECT_EQ(r.verdict, TypedMove::NOT_A_WORD);
    EXPECT_EQ(r.word, "cxld");
    EXPECT_EQ(r.reason, "\"cxld\" is not in the word list.");
}

TEST(TypedMove, LongWordsAreShortenedInTheReason)
{
    const std::string longWord(40, 'q');
    const std::string shortened = StringConversion::shortenForDisplay(longWord);
    // Without this the reasons below would read the same with or without shortening, and the test
    // would prove nothing.
    ASSERT_LT(shortened.size(), longWord.size());

    TypedMove::Result r = TypedMove::check("cold", wxString(longWord), nextFromCold, dictionary);
    EXPECT_EQ(r.reason, "\"" + WordListUtil::toWxString(shortened) + "\" is not in the word list.");
    // The whole word is still the one compared.
    EXPECT_EQ(r.word, wxString(longWord));

    // A copy, because the shared list is const. The long word goes in so that it can serve as the
    // start word, and the empty set of neighbours makes cold, a listed word, fail as NOT_ONE_EDIT.
    // That reason quotes the start word too, so it must be shortened there as well.
    Dictionary withLong = dictionary;
    withLong.insert(longWord);
    r = TypedMove::check(wxString(longWord), "cold", {}, withLong);
    EXPECT_EQ(r.reason, "\"cold\" is not one edit from \"" + WordListUtil::toWxString(shortened) + "\".");
}

struct Completion
{
    const char* typed;
    std::vector<wxString> offered;
};

class TypedMoveCompletions : public ::testing::TestWithParam<Completion>
{
};

TEST_P(TypedMoveCompletions, OffersOnlyNextWordsWithThePrefix)
{
    // cold itself is missing, so typing it in full offers nothing, while cod offers itself and its
    // extensions.
    const std::set<std::string> next = {"bold", "cod", "coda", "code", "colt", "cord", "old"};
    // Vectors compare in order, so the words must come out sorted, as the set holds them.
    EXPECT_EQ(TypedMove::completions(wxString::FromUTF8(GetParam().typed), next), GetParam().offered)
        << GetParam().typed;
}

INSTANTIATE_TEST_SUITE_P(Prefixes, TypedMoveCompletions,
                         ::testing::Values(Completion{"", {"bold", "cod", "coda", "code", "colt", "cord", "old"}},
                                           Completion{"co", {"cod", "coda", "code", "colt", "cord"}},
                                           Completion{"cod", {"cod", "coda", "code"}},
                                           Completion{" CoD ", {"cod", "coda", "code"}},
                                           Completion{"cold", {}}, Completion{"b", {"bold"}},
                                           Completion{"z", {}}, Completion{"oldest", {}},
                                           Completion{"\u200Fc\u200Bo", {"cod", "coda", "code", "colt", "cord"}}));

} // namespace
