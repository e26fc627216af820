// The next-word hints and the shortest-path search from words that need not
// be in the dictionary, checked against a plain breadth-first search over a
// small word list.
//
// The first byte chooses where the two words come from: its low two bits say
// which of them is a dictionary word picked by index (the rest of the byte,
// and for the second one the next byte) and which is taken from the input's
// remaining bytes; two words from the input are split as in the other targets.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Match.h"
#include "WordListUtil.h"

namespace {

using rungle_fuzz::isOneEdit;

// Longer words only slow the search down; nothing new happens past this.
const std::size_t maxInput = 64;

const Match& engine()
{
    static const Match& m = rungle_fuzz::engineWithWords(rungle_fuzz::fixedWords());
    return m;
}

bool inDictionary(const std::string& word)
{
    return engine().getDictionary().count(word) != 0;
}

// Every word of the list is made of small letters only.
const std::set<char32_t>& listLetters()
{
    static const std::set<char32_t> letters = [] {
        std::set<char32_t> all;
        for (char32_t c = 'a'; c <= 'z'; ++c)
            all.insert(c);
        for (const std::string& word : rungle_fuzz::fixedWords())
            for (char32_t c : rungle_fuzz::charactersOf(word))
                all.insert(c);
        return all;
    }();
    return letters;
}

void checkNextWords(const std::string& word)
{
    const std::set<std::string> next = WordListUtil::nextWords(word, engine().getDictionary());
    for (const std::string& candidate : next) {
        FUZZ_CHECK(inDictionary(candidate), "a next word is a dictionary word");
        FUZZ_CHECK(candidate != word, "a word is not its own next word");
        FUZZ_CHECK(isOneEdit(word, candidate), "a next word is one edit away");
    }
    // The list holds only lower-case words, so every edit leading to one of
    // them deletes a character or brings in one of its letters: all are offered.
    for (const std::string& entry : rungle_fuzz::fixedWords())
        if (isOneEdit(word, entry))
            FUZZ_CHECK(next.count(entry) != 0, "every dictionary word one edit away is a next word");
}

// Whether one edit leads from one word to the other: any character deleted,
// or a letter of the list (a to z, and the small letters its words use) put
// in or put in place of another character. Other characters can be taken out
// of a word but never put in.
bool isStep(const std::string& fromText, const std::string& toText)
{
    if (!isOneEdit(fromText, toText))
        return false;
    const std::u32string from = rungle_fuzz::charactersOf(fromText);
    const std::u32string to = rungle_fuzz::charactersOf(toText);
    if (to.size() < from.size())
        return true;
    std::size_t at = 0;
    while (at < from.size() && from[at] == to[at])
        ++at;
    return listLetters().count(to[at]) != 0;
}

// Steps from start to end, or -1 when end cannot be reached. Only the words
// between the two must be dictionary words: an end word outside the
// dictionary one step from the start is reached in that one step.
int referenceDistance(const std::string& start, const std::string& end)
{
    if (start == end)
        return 0;
    std::vector<std::string> nodes = rungle_fuzz::fixedWords();
    if (!inDictionary(end))
        nodes.push_back(end);
    std::vector<int> distance(nodes.size(), -1);
    std::deque<std::size_t> queue;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i] != start && isStep(start, nodes[i])) {
            distance[i] = 1;
            queue.push_back(i);
        }
    }
    while (!queue.empty()) {
        const std::size_t from = queue.front();
        queue.pop_front();
        if (nodes[from] == end)
            return distance[from];
        for (std::size_t to = 0; to < nodes.size(); ++to) {
            if (distance[to] < 0 && nodes[to] != start && isStep(nodes[from], nodes[to])) {
                distance[to] = distance[from] + 1;
                queue.push_back(to);
            }
        }
    }
    return -1;
}

void checkLadder(const std::string& typedStart, const std::string& typedEnd)
{
    const std::vector<std::string> ladder =
        engine().shortestPathFromStartWordToEndWord(typedStart, typedEnd);
    const std::string start = rungle_fuzz::normalised(typedStart);
    const std::string end = rungle_fuzz::normalised(typedEnd);
    const int expected = referenceDistance(start, end);

    if (ladder.empty()) {
        FUZZ_CHECK(expected < 0, "no ladder only when the words are not connected");
        return;
    }
    FUZZ_CHECK(ladder.front() == start, "a ladder starts with the trimmed, lower-cased start word");
    FUZZ_CHECK(ladder.back() == end, "a ladder ends with the trimmed, lower-cased end word");
    for (std::size_t i = 1; i < ladder.size(); ++i)
        FUZZ_CHECK(isStep(ladder[i - 1], ladder[i]), "each step of a ladder is one edit");
    for (std::size_t i = 1; i + 1 < ladder.size(); ++i)
        FUZZ_CHECK(inDictionary(ladder[i]), "the words inside a ladder are dictionary words");
    FUZZ_CHECK(static_cast<int>(ladder.size()) - 1 == expected, "a ladder is a shortest one");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0 || size > maxInput)
        return 0;
    const std::vector<std::string>& words = rungle_fuzz::fixedWords();
    const unsigned choice = data[0];
    const std::uint8_t* rest = data + 1;
    std::size_t restSize = size - 1;

    std::string start;
    std::string end;
    switch (choice & 3) {
    case 0: {
        const auto typed = rungle_fuzz::splitInput(rest, restSize);
        start = typed.first;
        end = typed.second;
        break;
    }
    case 1:
        start.assign(reinterpret_cast<const char*>(rest), restSize);
        end = words[(choice >> 2) % words.size()];
        break;
    case 2:
        start = words[(choice >> 2) % words.size()];
        end.assign(reinterpret_cast<const char*>(rest), restSize);
        break;
    default:
        start = words[(choice >> 2) % words.size()];
        end = words[(restSize > 0 ? rest[0] : 0) % words.size()];
        break;
    }

    checkNextWords(start);
    checkNextWords(end);
    checkLadder(start, end);
    return 0;
}
