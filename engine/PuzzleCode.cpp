#include "PuzzleCode.h"

#include <algorithm>
#include <cstdint>

#include "InvisibleCharacters.h"
#include "WordListUtil.h"

#define N_(text) text

namespace {

const char* const ALPHABET = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
const char VERSION = '1';
const int CHECK_SYMBOLS = 4;
const int GROUP = 4;
// The dictionary leaves out longer words, so no code needs more.
const std::size_t LONGEST_WORD = 64;
const std::size_t SHORTEST_PAYLOAD = 3;
const std::size_t LONGEST_PAYLOAD = 2 * LONGEST_WORD + 1;
// A clue ladder's code holds every word of its ladder, in a version of its
// own so that a game from before clue ladders calls it newer rather than
// garbled. A Hard ladder has 15 words; none is longer.
const char LADDER_VERSION = '2';
const std::size_t LONGEST_LADDER = 16;
const std::size_t LONGEST_LADDER_PAYLOAD = LONGEST_LADDER * (LONGEST_WORD + 1) - 1;
// A pair of another language: its two-letter code, a blank, then the pair.
// A game from before the languages calls it newer.
const char LANGUAGE_VERSION = '3';
const std::size_t LANGUAGE_MARK = 3;

bool isLanguageCode(const std::string& text)
{
    return text.size() == 2 && text[0] >= 'a' && text[0] <= 'z' && text[1] >= 'a' && text[1] <= 'z' && text != "en";
}

std::size_t symbolsFor(std::size_t bytes)
{
    return (bytes * 8 + 4) / 5;
}

// The value of a code character, or -1. Crockford's reading of the letters
// that look like digits.
int symbolValue(char c)
{
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    if (c == 'I' || c == 'L')
        c = '1';
    if (c == 'O')
        c = '0';
    for (int i = 0; i < 32; ++i)
        if (ALPHABET[i] == c)
            return i;
    return -1;
}

// A fixed stream of bytes, the same everywhere, laid over the words so that
// they do not show in the code.
std::vector<unsigned char> keyStream(std::size_t size)
{
    std::vector<unsigned char> key;
    std::uint64_t state = 0x52756E676C65ull;
    while (key.size() < size) {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        for (int i = 0; i < 8 && key.size() < size; ++i)
            key.push_back(static_cast<unsigned char>(z >> (8 * i)));
    }
    return key;
}

unsigned char stir(unsigned char byte)
{
    return static_cast<unsigned char>((byte * 167u + 13u) ^ (byte >> 3));
}

// Each byte is stirred into the next ones and then into the ones before, so
// that pairs sharing a first or last word do not share the start or end of
// their codes.
std::string scramble(std::string bytes)
{
    const std::vector<unsigned char> key = keyStream(bytes.size());
    unsigned char previous = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        previous = static_cast<unsigned char>(static_cast<unsigned char>(bytes[i]) + key[i] + stir(previous));
        bytes[i] = static_cast<char>(previous);
    }
    previous = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) {
        previous = static_cast<unsigned char>(static_cast<unsigned char>(bytes[i]) + stir(previous));
        bytes[i] = static_cast<char>(previous);
    }
    return bytes;
}

std::string unscramble(std::string bytes)
{
    const std::vector<unsigned char> key = keyStream(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char next = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
        bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) - stir(next));
    }
    for (std::size_t i = bytes.size(); i-- > 0;) {
        const unsigned char before = i > 0 ? static_cast<unsigned char>(bytes[i - 1]) : 0;
        bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) - key[i] - stir(before));
    }
    return bytes;
}

// Over the symbol values, so that a wrong character is caught before the
// symbols are read as bytes.
std::uint32_t checksum(const std::vector<int>& symbols)
{
    std::uint32_t hash = 2166136261u;
    for (int symbol : symbols)
        hash = (hash ^ static_cast<std::uint32_t>(symbol)) * 16777619u;
    return hash & ((1u << (5 * CHECK_SYMBOLS)) - 1);
}

std::vector<int> toSymbols(const std::string& bytes)
{
    std::vector<int> symbols;
    unsigned int buffer = 0;
    int bits = 0;
    for (char c : bytes) {
        buffer = (buffer << 8) | static_cast<unsigned char>(c);
        bits += 8;
        while (bits >= 5) {
            bits -= 5;
            symbols.push_back(static_cast<int>((buffer >> bits) & 31));
        }
    }
    if (bits > 0)
        symbols.push_back(static_cast<int>((buffer << (5 - bits)) & 31));
    return symbols;
}

// False when the symbols are not what some bytes give: a count no number of
// bytes has, or padding bits that are not zero.
bool fromSymbols(const std::vector<int>& symbols, std::string& bytes)
{
    const std::size_t count = symbols.size() * 5 / 8;
    if (symbolsFor(count) != symbols.size())
        return false;
    bytes.clear();
    unsigned int buffer = 0;
    int bits = 0;
    for (int symbol : symbols) {
        buffer = (buffer << 5) | static_cast<unsigned int>(symbol);
        bits += 5;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((buffer >> bits) & 255));
        }
    }
    return (buffer & ((1u << bits) - 1)) == 0;
}

bool isWordByte(char c)
{
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte > ' ' && byte != 127;
}

// "start end", with words of word bytes only.
bool splitWords(const std::string& text, std::string& startWord, std::string& endWord)
{
    const std::size_t space = text.find(' ');
    if (space == std::string::npos || space == 0 || space + 1 == text.size())
        return false;
    startWord = text.substr(0, space);
    endWord = text.substr(space + 1);
    for (const std::string* word : {&startWord, &endWord})
        for (char c : *word)
            if (!isWordByte(c))
                return false;
    return true;
}

// A clue ladder's words, at least three, each of word bytes only.
bool splitLadder(const std::string& text, std::vector<std::string>& words)
{
    words.clear();
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t space = std::min(text.find(' ', from), text.size());
        if (space == from)
            return false;
        words.push_back(text.substr(from, space - from));
        for (char c : words.back())
            if (!isWordByte(c))
                return false;
        from = space + 1;
    }
    return words.size() >= 3 && words.size() <= LONGEST_LADDER;
}

std::string joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

} // namespace

std::string PuzzleCode::encode(const std::string& startWord, const std::string& endWord, const std::string& language)
{
    if (language.empty() || language == "en")
        return encodeAs(VERSION, startWord, endWord);
    return encodeText(LANGUAGE_VERSION, language + " " + startWord + " " + endWord);
}

std::string PuzzleCode::encodeLadder(const std::vector<std::string>& words)
{
    return encodeText(LADDER_VERSION, joined(words));
}

std::string PuzzleCode::encodeAs(char version, const std::string& startWord, const std::string& endWord)
{
    return encodeText(version, startWord + " " + endWord);
}

std::string PuzzleCode::encodeText(char version, const std::string& text)
{
    std::vector<int> symbols = toSymbols(scramble(text));
    symbols.insert(symbols.begin(), symbolValue(version));
    const std::uint32_t check = checksum(symbols);
    for (int i = CHECK_SYMBOLS - 1; i >= 0; --i)
        symbols.push_back(static_cast<int>((check >> (5 * i)) & 31));
    std::string code;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        if (i > 0 && i % GROUP == 0)
            code += '-';
        code += ALPHABET[symbols[i]];
    }
    return code;
}

PuzzleCode::Problem PuzzleCode::decode(const std::string& code, std::string& startWord, std::string& endWord)
{
    std::vector<std::string> words;
    const Problem problem = decodeWords(code, words);
    if (problem == NONE) {
        startWord = words.front();
        endWord = words.back();
    }
    return problem;
}

PuzzleCode::Problem PuzzleCode::decodeWords(const std::string& code, std::vector<std::string>& words)
{
    std::string language;
    return decodeWords(code, words, language);
}

PuzzleCode::Problem PuzzleCode::decodeWords(const std::string& code, std::vector<std::string>& words,
                                            std::string& language)
{
    language = "en";
    std::vector<int> symbols;
    // Mail and chat break a code across lines, put no-break spaces in it or
    // marks of direction around it: none of that is the code.
    for (char c : InvisibleCharacters::withoutFormatOrWhiteSpace(code)) {
        if (c == '-')
            continue;
        const int value = symbolValue(c);
        if (value < 0 || symbols.size() == 1 + symbolsFor(LONGEST_LADDER_PAYLOAD) + CHECK_SYMBOLS)
            return GARBLED;
        symbols.push_back(value);
    }
    if (symbols.size() < 1 + symbolsFor(SHORTEST_PAYLOAD) + CHECK_SYMBOLS)
        return GARBLED;
    // A pair's code is never as long as a ladder's may be.
    if (symbols.front() == symbolValue(VERSION) && symbols.size() > 1 + symbolsFor(LONGEST_PAYLOAD) + CHECK_SYMBOLS)
        return GARBLED;
    if (symbols.front() == symbolValue(LANGUAGE_VERSION) &&
        symbols.size() > 1 + symbolsFor(LANGUAGE_MARK + LONGEST_PAYLOAD) + CHECK_SYMBOLS)
        return GARBLED;
    std::uint32_t given = 0;
    for (std::size_t i = symbols.size() - CHECK_SYMBOLS; i < symbols.size(); ++i)
        given = (given << 5) | static_cast<std::uint32_t>(symbols[i]);
    symbols.resize(symbols.size() - CHECK_SYMBOLS);
    // The checksum covers the version digit too: a first character that is
    // wrong is a damaged code like any other. Only a whole code of a later
    // version, which keeps the digit first and the checksum last, is newer.
    if (checksum(symbols) != given)
        return BAD_CHECKSUM;
    const bool ladder = symbols.front() == symbolValue(LADDER_VERSION);
    const bool marked = symbols.front() == symbolValue(LANGUAGE_VERSION);
    if (!ladder && !marked && symbols.front() != symbolValue(VERSION))
        return symbols.front() > symbolValue(LANGUAGE_VERSION) && symbols.front() <= 9 ? NEWER_VERSION : GARBLED;
    std::string bytes;
    if (!fromSymbols(std::vector<int>(symbols.begin() + 1, symbols.end()), bytes))
        return GARBLED;
    std::string text = unscramble(bytes);
    if (marked) {
        if (text.size() <= LANGUAGE_MARK || text[2] != ' ' || !isLanguageCode(text.substr(0, 2)))
            return GARBLED;
        language = text.substr(0, 2);
        text.erase(0, LANGUAGE_MARK);
    }
    words.assign(2, std::string());
    if (ladder ? !splitLadder(text, words) : !splitWords(text, words[0], words[1]))
        return GARBLED;
    return NONE;
}

PuzzleCode::Result PuzzleCode::make(const std::string& startWord, const std::string& endWord,
                                    const Dictionary& dictionary, const FindLadder& findLadder,
                                    const std::string& language)
{
    Result result;
    result.startWord = startWord;
    result.endWord = endWord;
    result.language = language.empty() ? "en" : language;
    result = check(result, dictionary, findLadder);
    if (result.ok())
        result.code = encode(startWord, endWord, result.language);
    return result;
}

PuzzleCode::Result PuzzleCode::open(const std::string& code, const Dictionary& dictionary,
                                    const FindLadder& findLadder, const std::string& dictionaryLanguage)
{
    Result result;
    std::vector<std::string> words;
    result.problem = decodeWords(code, words, result.language);
    if (!result.ok())
        return result;
    result.startWord = words.front();
    result.endWord = words.back();
    if (words.size() == 2) {
        result.code = encode(result.startWord, result.endWord, result.language);
        if (result.language != (dictionaryLanguage.empty() ? "en" : dictionaryLanguage)) {
            result.problem = OTHER_LANGUAGE;
            return result;
        }
        return check(result, dictionary, findLadder);
    }
    result.ladder = words;
    result.code = encodeLadder(words);
    return checkLadder(check(result, dictionary, findLadder), dictionary);
}

// A clue ladder's code is played as its ladder: each of its words in the
// list, each step one edit, and as short as the shortest ladder here.
PuzzleCode::Result PuzzleCode::checkLadder(Result result, const Dictionary& dictionary)
{
    if (!result.ok())
        return result;
    for (std::size_t i = 0; i < result.ladder.size(); ++i) {
        const std::string& word = result.ladder[i];
        if (dictionary.count(word) == 0) {
            result.problem = UNKNOWN_WORD;
            result.word = word;
            return result;
        }
        if (i > 0 && WordListUtil::nextWords(result.ladder[i - 1], dictionary).count(word) == 0) {
            result.problem = NOT_A_LADDER;
            return result;
        }
    }
    if (static_cast<int>(result.ladder.size()) - 1 != result.shortestPath)
        result.problem = NOT_A_LADDER;
    return result;
}

PuzzleCode::Result PuzzleCode::check(Result result, const Dictionary& dictionary, const FindLadder& findLadder)
{
    for (const std::string* word : {&result.startWord, &result.endWord}) {
        if (dictionary.count(*word) == 0) {
            result.problem = UNKNOWN_WORD;
            result.word = *word;
            return result;
        }
    }
    if (result.startWord == result.endWord) {
        result.problem = SAME_WORD;
        result.word = result.startWord;
        return result;
    }
    const std::vector<std::string> ladder = findLadder(result.startWord, result.endWord);
    if (ladder.size() < 2) {
        result.problem = NOT_CONNECTED;
        return result;
    }
    result.shortestPath = static_cast<int>(ladder.size()) - 1;
    return result;
}

const char* PuzzleCode::message(Problem problem)
{
    switch (problem) {
    case NONE:
        return "";
    case GARBLED:
        return N_("This is not a puzzle code: it has characters or a length that no code has.");
    case NEWER_VERSION:
        return N_("This puzzle code was made by a newer version of Word Rungle.");
    case BAD_CHECKSUM:
        return N_("This puzzle code is damaged: a character is wrong, missing or out of place.");
    case SAME_WORD:
        return N_("A puzzle needs two different words, not \"%s\" twice.");
    case UNKNOWN_WORD:
        return N_("The word \"%s\" is not in this game's word list.");
    case NOT_CONNECTED:
        return N_("No ladder joins these two words in this game's word list.");
    case NOT_A_LADDER:
        return N_("The words of this clue ladder are not a shortest ladder in this game's word list.");
    case OTHER_LANGUAGE:
        return N_("This puzzle is in another language than this game's word list.");
    }
    return "";
}

std::string PuzzleCode::describe(const Result& result)
{
    std::string text = message(result.problem);
    const std::size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, result.word);
    return text;
}
