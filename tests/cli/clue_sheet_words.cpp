// What the sheet test compares a clue-ladder sheet with, worked out by the
// game's own code rather than copied into the test:
//   clue_sheet_words code WORD...   the clue-ladder code of these words
//   clue_sheet_words clues WORD...  each word's clue (ClueFinder over
//                                   WordNet), one a line
// Exits 1 when a word has no clue, 2 on a bad request.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "ClueFinder.h"
#include "Meanings.h"
#include "PuzzleCode.h"

int main(int argc, char** argv)
{
    const std::string request = argc > 1 ? argv[1] : "";
    const std::vector<std::string> words(argv + (argc > 1 ? 2 : 1), argv + argc);
    if (request == "code" && !words.empty()) {
        std::cout << PuzzleCode::encodeLadder(words) << "\n";
        return EXIT_SUCCESS;
    }
    if (request != "clues") {
        std::cerr << "usage: clue_sheet_words code|clues WORD...\n";
        return 2;
    }
    const Meanings meanings;
    int status = EXIT_SUCCESS;
    for (const std::string& word : words) {
        const std::string clue = ClueFinder::clueOf(meanings, word);
        if (clue.empty())
            status = EXIT_FAILURE;
        std::cout << clue << "\n";
    }
    return status;
}
