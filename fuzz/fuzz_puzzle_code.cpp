// Puzzle codes arrive pasted from anywhere: whatever text is opened, reading
// it must not crash, and a text read as a code must be that code, whatever
// invisible characters the way it came put around and inside it. Any two
// words a code can hold must come back from their code unchanged, and so
// must the words of a clue ladder's code.
//
// The first byte picks the property; the rest is the text, the two words or
// a ladder's words.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "NeighbourGraph.h"
#include "NeighbourGraphBuilder.h"
#include "PuzzleCode.h"

namespace {

const Dictionary& dictionary()
{
    static const Dictionary words(rungle_fuzz::fixedWords().begin(), rungle_fuzz::fixedWords().end());
    return words;
}

PuzzleCode::FindLadder ladders()
{
    static const NeighbourGraph graph = NeighbourGraphBuilder::make(dictionary());
    return [](const std::string& start, const std::string& end) { return graph.shortestPath(start, end); };
}

// What a code's words are made of: bytes above the blank, but DEL.
bool wordBytesOnly(const std::string& word)
{
    if (word.empty())
        return false;
    for (char c : word) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte == 127)
            return false;
    }
    return true;
}

// A pair every code can hold: two such words of at most 64 bytes, the
// longest a word list keeps. A longer word fits beside a short one, but is
// in no list.
bool codable(const std::string& word)
{
    return wordBytesOnly(word) && word.size() <= 64;
}

bool isCodeText(const std::string& code)
{
    static const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ-";
    return !code.empty() && code.find_first_not_of(alphabet) == std::string::npos;
}

// What mail and chat put in a code, in UTF-8: each is no part of it.
const std::vector<std::string>& invisibles()
{
    static const std::vector<std::string> marks = {
        " ", "\t", "\r\n", "\n", "\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x8B", "\xE2\x80\x8E", "\xE2\x80\x8F",
        "\xEF\xBB\xBF", "\xE2\x80\xA8", "\xC2\xAD", "\xE2\x81\xA6", "\xE2\x81\xA9", "\xE3\x80\x80"};
    return marks;
}

// The text with invisible characters put before the bytes the input picks.
std::string pasted(const std::string& text, const std::uint8_t* picks, std::size_t count)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::uint8_t pick = count > 0 ? picks[i % count] : 0;
        if (pick & 1)
            out += invisibles()[(pick >> 1) % invisibles().size()];
        out += text[i];
    }
    return out + (count > 0 && (picks[0] & 2) ? "\r\n" : "");
}

void checkLadderRead(const std::vector<std::string>& ladder, const PuzzleCode::Result& opened)
{
    FUZZ_CHECK(ladder.size() <= 16, "a ladder's code holds at most sixteen words");
    for (const std::string& word : ladder)
        FUZZ_CHECK(wordBytesOnly(word), "a ladder read holds words without blanks");
    const std::string code = PuzzleCode::encodeLadder(ladder);
    FUZZ_CHECK(isCodeText(code), "a code is written in its own alphabet");
    std::vector<std::string> again;
    FUZZ_CHECK(PuzzleCode::decodeWords(code, again) == PuzzleCode::NONE && again == ladder,
               "the words of a ladder read give back the code that holds them");
    if (opened.ok()) {
        FUZZ_CHECK(opened.code == code && opened.ladder == ladder, "an opened ladder is given as it was read");
        FUZZ_CHECK(opened.shortestPath + 1 == static_cast<int>(ladder.size()),
                   "an opened ladder is a shortest one of its words");
    }
}

void checkAnyText(const std::string& text)
{
    std::string start;
    std::string end;
    const PuzzleCode::Problem problem = PuzzleCode::decode(text, start, end);
    FUZZ_CHECK(problem == PuzzleCode::NONE || problem == PuzzleCode::GARBLED || problem == PuzzleCode::NEWER_VERSION ||
                   problem == PuzzleCode::BAD_CHECKSUM,
               "decoding alone gives only the text's own problems");
    FUZZ_CHECK(*PuzzleCode::message(problem) != 0 || problem == PuzzleCode::NONE,
               "every refusal has its reason");
    const PuzzleCode::Result opened = PuzzleCode::open(text, dictionary(), ladders());
    if (problem != PuzzleCode::NONE) {
        FUZZ_CHECK(opened.problem == problem, "open refuses a text as decode does");
        return;
    }
    std::vector<std::string> all;
    FUZZ_CHECK(PuzzleCode::decodeWords(text, all) == PuzzleCode::NONE && all.size() >= 2 && all.front() == start &&
                   all.back() == end,
               "every word of a code read, its two ends those decode gives");
    if (all.size() > 2) {
        checkLadderRead(all, opened);
        return;
    }
    FUZZ_CHECK(wordBytesOnly(start) && wordBytesOnly(end) && start.size() + end.size() < 129,
               "a code read holds two words without blanks, no longer together than the longest pair");
    std::string language;
    std::vector<std::string> read;
    FUZZ_CHECK(PuzzleCode::decodeWords(text, read, language) == PuzzleCode::NONE && read == all,
               "a code reads the same with its language");
    if (language != "en") {
        FUZZ_CHECK(opened.problem == PuzzleCode::OTHER_LANGUAGE && opened.language == language,
                   "a code of another language opens as that language's");
        std::vector<std::string> marked;
        std::string markedLanguage;
        FUZZ_CHECK(PuzzleCode::decodeWords(PuzzleCode::encode(start, end, language), marked, markedLanguage) ==
                           PuzzleCode::NONE &&
                       marked == all && markedLanguage == language,
                   "a language's code round-trips with its language");
        return;
    }
    const std::string code = PuzzleCode::encode(start, end);
    FUZZ_CHECK(isCodeText(code), "a code is written in its own alphabet");
    std::string again;
    std::string againEnd;
    FUZZ_CHECK(PuzzleCode::decode(code, again, againEnd) == PuzzleCode::NONE && again == start && againEnd == end,
               "the words read give back the code that holds them");
    if (opened.ok()) {
        FUZZ_CHECK(opened.code == code, "an opened code is given in its written form");
        FUZZ_CHECK(opened.shortestPath >= 1, "an opened puzzle can be played");
    }
}

// The words of a ladder, one after each NUL, through the ladder's code.
void checkPastedLadder(const std::string& input, const std::uint8_t* picks, std::size_t count)
{
    std::vector<std::string> ladder;
    for (std::size_t from = 0; from <= input.size();) {
        const std::size_t nul = std::min(input.find('\0', from), input.size());
        ladder.push_back(input.substr(from, nul - from));
        from = nul + 1;
    }
    const std::string code = PuzzleCode::encodeLadder(ladder);
    FUZZ_CHECK(isCodeText(code), "a code is written in its own alphabet");
    std::vector<std::string> read;
    const PuzzleCode::Problem problem = PuzzleCode::decodeWords(pasted(code, picks, count), read);
    const bool codable = ladder.size() >= 3 && ladder.size() <= 16 &&
                         std::all_of(ladder.begin(), ladder.end(), [](const std::string& word) {
                             return wordBytesOnly(word) && word.size() <= 64;
                         });
    if (!codable) {
        FUZZ_CHECK(problem != PuzzleCode::NONE ||
                       std::all_of(read.begin(), read.end(), [](const std::string& word) { return wordBytesOnly(word); }),
                   "a ladder no code can hold never reads as blank-holding words");
        return;
    }
    FUZZ_CHECK(problem == PuzzleCode::NONE && read == ladder, "a ladder's code pasted gives back its words");
    const PuzzleCode::Result opened = PuzzleCode::open(code, dictionary(), ladders());
    if (opened.ok())
        FUZZ_CHECK(opened.ladder == ladder, "a ladder's code opens as its ladder");
}

void checkPastedCode(const std::string& start, const std::string& end, const std::uint8_t* picks, std::size_t count)
{
    const std::string code = PuzzleCode::encode(start, end);
    FUZZ_CHECK(isCodeText(code), "a code is written in its own alphabet");
    std::string readStart;
    std::string readEnd;
    const PuzzleCode::Problem problem = PuzzleCode::decode(pasted(code, picks, count), readStart, readEnd);
    if (!codable(start) || !codable(end)) {
        // Blanks, control bytes or words too long: whatever is read is still
        // two words a code can hold.
        FUZZ_CHECK(problem != PuzzleCode::NONE || (wordBytesOnly(readStart) && wordBytesOnly(readEnd)),
                   "a pair no code can hold never reads as a blank-holding pair");
        return;
    }
    FUZZ_CHECK(problem == PuzzleCode::NONE, "a code pasted with invisible characters is read");
    FUZZ_CHECK(readStart == start && readEnd == end, "a code gives back its two words");

    const PuzzleCode::Result made = PuzzleCode::make(start, end, dictionary(), ladders());
    if (made.ok()) {
        FUZZ_CHECK(made.code == code, "make gives the code encode writes");
        const PuzzleCode::Result opened = PuzzleCode::open(made.code, dictionary(), ladders());
        FUZZ_CHECK(opened.ok() && opened.startWord == start && opened.endWord == end &&
                       opened.shortestPath == made.shortestPath,
                   "a code made opens as the same puzzle");
    } else {
        FUZZ_CHECK(made.code.empty(), "a refused pair gets no code");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    if ((data[0] & 1) == 0) {
        checkAnyText(rest);
        return 0;
    }
    if ((data[0] & 3) == 3) {
        // The words, then after a byte 0xFF the picks of what is pasted in.
        const std::string::size_type mark = rest.find('\xFF');
        const std::string picks = mark == std::string::npos ? std::string() : rest.substr(mark + 1);
        checkPastedLadder(rest.substr(0, mark), reinterpret_cast<const std::uint8_t*>(picks.data()), picks.size());
        return 0;
    }
    // The two words, then after a second NUL the picks of what is pasted in.
    const auto words = rungle_fuzz::splitInput(data + 1, size - 1);
    const std::string::size_type nul = words.second.find('\0');
    const std::string end = nul == std::string::npos ? words.second : words.second.substr(0, nul);
    const std::string picks = nul == std::string::npos ? std::string() : words.second.substr(nul + 1);
    checkPastedCode(words.first, end, reinterpret_cast<const std::uint8_t*>(picks.data()), picks.size());
    return 0;
}
