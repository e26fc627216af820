#ifndef RUNGLE_SETTINGS_H
#define RUNGLE_SETTINGS_H

#include <string>

// The player's choices of the game they get. The defaults are the game as
// it always was: pairs of any length between any two words.
struct Settings
{
    enum Length { ANY_LENGTH, EASY, MEDIUM, HARD };
    enum Words { ANY_WORD, COMMON_WORDS };
    // How many of each there are, to go through them in order.
    static constexpr int LENGTH_COUNT = HARD + 1;
    static constexpr int WORDS_COUNT = COMMON_WORDS + 1;

    struct Band
    {
        int minSteps;
        int maxSteps; // inclusive
    };

    Length length = ANY_LENGTH;
    Words words = ANY_WORD;
    // Whether the steps still to go at best are shown after each step; a
    // choice of view, which draws no other pairs.
    bool showDistance = false;
    // The language of the words ("en", "de", "fr", "es"); empty until the
    // player chooses one, and then WordLanguage::played picks it.
    std::string language;

    bool operator==(const Settings& other) const
    {
        return drawsLike(other) && showDistance == other.showDistance && language == other.language;
    }
    bool operator!=(const Settings& other) const { return !(*this == other); }
    // Whether pairs drawn for the one suit the other.
    // The language takes effect at the next start, so it draws no others.
    bool drawsLike(const Settings& other) const { return length == other.length && words == other.words; }

    // Whether pairs are drawn as they always were, two words at random.
    bool isClassic() const { return length == ANY_LENGTH && words == ANY_WORD; }

    // The steps of the shortest ladder that a length allows. The bands come
    // from the measured spread of ladder lengths (see the README); any
    // length allows every ladder of at least one step.
    static Band band(Length length);

    // The names under which the choices are stored.
    static std::string name(Length length);
    static std::string name(Words words);
    static bool parse(const std::string& text, Length& length);
    static bool parse(const std::string& text, Words& words);
    // A language's code as stored: one of WordLanguage::codes().
    static bool parseLanguage(const std::string& text, std::string& language);
};

#endif
