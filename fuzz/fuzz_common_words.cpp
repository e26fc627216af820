// The list of common words is a file a player can swap or damage: whatever
// bytes it holds, reading it must not crash, a list that gives no word must
// name the file and its problem, and one that is not text must give no word.

#include <cstddef>
#include <cstdint>
#include <string>

#include "CommonWords.h"
#include "FuzzSupport.h"
#include "WordListFile.h"

namespace {

bool isSeparator(std::uint8_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isControl(std::uint8_t c)
{
    return (c < 0x20 && !isSeparator(c)) || c == 0x7F;
}

// Whether a word the game would keep (after a byte-order mark at the start,
// between separators, at most the longest the game plays) holds a control
// byte, found byte by byte rather than the way the list is read.
bool keptWordHoldsControl(const std::uint8_t* data, std::size_t size)
{
    const bool mark = size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF;
    std::size_t length = 0;
    bool control = false;
    for (std::size_t i = mark ? 3 : 0; i <= size; ++i) {
        if (i == size || isSeparator(data[i])) {
            if (control && length <= WordListFile::MAX_WORD_LENGTH)
                return true;
            length = 0;
            control = false;
        } else {
            ++length;
            control = control || isControl(data[i]);
        }
    }
    return false;
}

const rungle_fuzz::ScratchDir& scratch()
{
    static const rungle_fuzz::ScratchDir dir("rungle-fuzz-common");
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = scratch().file("common_words.txt");
    rungle_fuzz::writeFile(path, data, size);

    CommonWords common;
    const WordListLoad read = common.load(path);
    Dictionary plain;
    WordListFile::load(path, plain);
    FUZZ_CHECK(read.status == WordListLoad::LOADED || read.status == WordListLoad::EMPTY,
               "a small regular file is always read");

    const std::string problem = common.problem();
    const bool notText = keptWordHoldsControl(data, size);
    if (notText || plain.empty()) {
        FUZZ_CHECK(common.size() == 0, "a list that is not text, or holds no word, makes no word common");
        FUZZ_CHECK(problem == "The list of common words " + path +
                                  (notText ? " is not a text file." : " holds no words."),
                   "a list that gives no word names the file and its problem");
        FUZZ_CHECK(common.problemTemplate() != nullptr, "the problem has its sentence to translate");
        return 0;
    }
    FUZZ_CHECK(problem.empty() && common.problemTemplate() == nullptr, "a list of words has no problem");
    FUZZ_CHECK(common.size() == plain.size(), "every word of a text list is common");
    for (const std::string& word : plain)
        FUZZ_CHECK(common.isCommon(word), "every word of a text list is common");
    return 0;
}
