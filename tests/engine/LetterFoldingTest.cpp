// Which typed letters count as one in each language: a typed word and the
// list word it means, through the index of a whole list and among a few
// words, which must agree.

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FoldedWords.h"
#include "LetterFolding.h"

namespace {

const std::vector<std::string> german{"straße", "schön", "schon", "masse", "maße", "füße", "aerobic", "bär"};
const std::vector<std::string> french{"été", "êtes", "tête", "beta", "bêta", "cœur", "pâte", "pâté", "noël"};
const std::vector<std::string> spanish{"canción", "año", "niño", "pingüino", "más", "mas", "está"};

struct FoldCase {
    const char* name;
    const char* language;
    const std::vector<std::string>* words;
    std::string typed;
    std::string meant; // empty: no list word
};

void PrintTo(const FoldCase& c, std::ostream* os) { *os << c.name; }

class FoldingTest : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FoldingTest, TypedWordMeansTheListWord)
{
    const FoldCase& c = GetParam();
    const Dictionary dictionary(c.words->begin(), c.words->end());
    const LetterFolding folding = LetterFolding::forLanguage(c.language);
    EXPECT_EQ(FoldedWords(dictionary, folding).meant(c.typed), c.meant);
    EXPECT_EQ(folding.meantAmong(c.typed, std::set<std::string>(c.words->begin(), c.words->end())), c.meant);
}

const FoldCase foldCases[] = {
    {"FrenchAccentsIgnored", "fr", &french, "ete", "été"},
    {"FrenchWrongAccent", "fr", &french, "éte", "été"},
    {"FrenchCircumflex", "fr", &french, "tete", "tête"},
    {"FrenchDiaeresis", "fr", &french, "noel", "noël"},
    {"FrenchLigatureTypedAsTwoLetters", "fr", &french, "coeur", "cœur"},
    {"FrenchUnaccentedListWordIsItself", "fr", &french, "beta", "beta"},
    {"FrenchAccentedListWordIsItself", "fr", &french, "bêta", "bêta"},
    // pâte and pâté fold together: without a frequency, the first in byte order.
    {"FrenchSeveralSpellingsStableChoice", "fr", &french, "pate", "pâte"},
    {"FrenchNoWord", "fr", &french, "tetes", ""},
    {"SpanishAccentedVowelFolded", "es", &spanish, "cancion", "canción"},
    {"SpanishDiaeresisFolded", "es", &spanish, "pinguino", "pingüino"},
    {"SpanishTildeNKept", "es", &spanish, "ano", ""},
    {"SpanishTildeNKeptInside", "es", &spanish, "nino", ""},
    {"SpanishBothSpellingsInTheList", "es", &spanish, "mas", "mas"},
    {"SpanishAccentTypedOnTheWrongVowel", "es", &spanish, "ésta", "está"},
    {"GermanSsForSharpS", "de", &german, "strasse", "straße"},
    {"GermanOeForUmlaut", "de", &german, "schoen", "schön"},
    {"GermanUmlautTyped", "de", &german, "schön", "schön"},
    {"GermanPlainVowelIsNoUmlaut", "de", &german, "bar", ""},
    {"GermanListWordWithSsIsItself", "de", &german, "masse", "masse"},
    {"GermanListWordWithOWithoutUmlaut", "de", &german, "schon", "schon"},
    {"GermanUeAndSsTogether", "de", &german, "fuesse", "füße"},
    {"GermanListWordSpeltWithAe", "de", &german, "aerobic", "aerobic"},
    {"GermanSharpSTypedForSs", "de", &german, "straße", "straße"},
    {"EnglishFoldsNothing", "en", &french, "ete", ""},
    {"EnglishListWordIsItself", "en", &french, "été", "été"},
};

INSTANTIATE_TEST_SUITE_P(Languages, FoldingTest, ::testing::ValuesIn(foldCases),
                         [](const ::testing::TestParamInfo<FoldCase>& info) { return info.param.name; });

TEST(FoldingFrequencyTest, TheMostFrequentSpellingIsShown)
{
    const Dictionary dictionary(french.begin(), french.end());
    const LetterFolding folding = LetterFolding::forLanguage("fr");
    const LetterFolding::Frequency frequency = [](const std::string& word) -> std::uint64_t {
        return word == "pâté" ? 900 : word == "pâte" ? 400 : 0;
    };
    EXPECT_EQ(FoldedWords(dictionary, folding, frequency).meant("pate"), "pâté");
    EXPECT_EQ(folding.meantAmong("pate", std::set<std::string>(french.begin(), french.end()), frequency), "pâté");
    // A spelling in the list is itself, however rare.
    EXPECT_EQ(FoldedWords(dictionary, folding, frequency).meant("pâte"), "pâte");
}

TEST(FoldingKeyTest, KeysOfEachRule)
{
    EXPECT_EQ(LetterFolding::forLanguage("de").key("straße"), "strasse");
    EXPECT_EQ(LetterFolding::forLanguage("de").key("größe"), "groesse");
    EXPECT_EQ(LetterFolding::forLanguage("es").key("año"), "año");
    EXPECT_EQ(LetterFolding::forLanguage("es").key("pingüino"), "pinguino");
    EXPECT_EQ(LetterFolding::forLanguage("fr").key("œuvre"), "oeuvre");
    EXPECT_EQ(LetterFolding::forLanguage("fr").key("garçon"), "garcon");
    EXPECT_EQ(LetterFolding::forLanguage("en").key("café"), "café");
}

} // namespace
