// rungle-ladder: prints the shortest word ladder between two words, with the
// game's own engine and word list.
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include <boost/algorithm/string/join.hpp>

#include "Match.h"
#include "StandardStreams.h"

#ifndef RUNGLE_INSTALLED_WORD_LIST
#define RUNGLE_INSTALLED_WORD_LIST ""
#endif
#ifndef RUNGLE_DATA_FROM_BIN
#define RUNGLE_DATA_FROM_BIN "../share/rungle/"
#endif

namespace {

const int EXIT_NOT_CONNECTED = 1;
const int EXIT_BAD_INPUT = 2;
const int EXIT_NOT_WRITTEN = 3;

void printUsage(std::ostream& out)
{
    out << "Usage: rungle-ladder [--words FILE] START END\n"
           "\n"
           "Prints the shortest word ladder from START to END: each word differs from\n"
           "the one before it by one letter changed, deleted or added, and every word\n"
           "is in the word list. The words are printed on one line, separated by blanks.\n"
           "\n"
           "Options:\n"
           "  --words FILE  use FILE as the word list (white-space-separated words)\n"
           "                instead of the game's own list\n"
           "  --help        show this help\n"
           "\n"
           "Exit status: 0 when a ladder was printed, 1 when the two words are not\n"
           "connected, 2 for a bad word, a bad option or an unreadable word list,\n"
           "3 when the ladder could not be written.\n";
}

std::string directoryOfProgram()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0)
        return std::string();
    const std::string exe(path, static_cast<std::string::size_type>(length));
    return exe.substr(0, exe.rfind('/') + 1);
}

// The list beside the program (a build tree), else the installed one,
// found from the program's own place first so that a moved install works.
std::string defaultWordList()
{
    const std::string here = directoryOfProgram();
    for (const std::string& candidate :
         {here + "word_list.txt", here + RUNGLE_DATA_FROM_BIN + "word_list.txt"}) {
        if (access(candidate.c_str(), R_OK) == 0)
            return candidate;
    }
    return RUNGLE_INSTALLED_WORD_LIST;
}

struct Arguments
{
    std::string wordList;
    bool wordListGiven = false;
    std::vector<std::string> words;
    bool help = false;
    std::string error;
};

Arguments parseArguments(int argc, char** argv)
{
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            arguments.help = true;
        } else if (argument == "--words") {
            if (i + 1 == argc) {
                arguments.error = "--words needs a file name";
                return arguments;
            }
            arguments.wordList = argv[++i];
            arguments.wordListGiven = true;
        } else if (argument.compare(0, 8, "--words=") == 0) {
            arguments.wordList = argument.substr(8);
            arguments.wordListGiven = true;
        } else if (argument == "--") {
            arguments.words.insert(arguments.words.end(), argv + i + 1, argv + argc);
            break;
        } else if (argument.size() > 1 && argument[0] == '-') {
            arguments.error = "unknown option " + argument;
            return arguments;
        } else {
            arguments.words.push_back(argument);
        }
    }
    // An empty name is most likely an unset variable: the game's own list
    // in its place would answer a question that was not asked.
    if (arguments.wordListGiven && arguments.wordList.empty())
        arguments.error = "--words needs a file name, not an empty one";
    else if (!arguments.help && arguments.words.size() != 2)
        arguments.error = "expected two words, START and END";
    return arguments;
}

// The ladder goes to standard output; a closed or full output is a failure,
// not a silent success.
int printLadder(const std::vector<std::string>& ladder, bool outputClosed)
{
    std::cout << boost::algorithm::join(ladder, " ") << "\n";
    std::cout.flush();
    if (outputClosed || !std::cout) {
        std::cerr << "rungle-ladder: the ladder could not be written to standard output\n";
        return EXIT_NOT_WRITTEN;
    }
    return EXIT_SUCCESS;
}

int solve(Match& match, const std::string& start, const std::string& end, bool outputClosed)
{
    const std::string problem = match.validateInput(start, end);
    if (!problem.empty()) {
        std::cerr << "rungle-ladder: " << problem << "\n";
        return EXIT_BAD_INPUT;
    }
    const std::vector<std::string> ladder = match.shortestPathFromStartWordToEndWord(start, end);
    if (ladder.empty()) {
        std::cerr << "rungle-ladder: there is no possible path between these words.\n";
        return EXIT_NOT_CONNECTED;
    }
    return printLadder(ladder, outputClosed);
}

} // namespace

int main(int argc, char** argv)
{
    const bool outputClosed = (StandardStreams::reopenClosed() & StandardStreams::OUTPUT) != 0;
    const Arguments arguments = parseArguments(argc, argv);
    if (arguments.help) {
        printUsage(std::cout);
        return EXIT_SUCCESS;
    }
    if (!arguments.error.empty()) {
        std::cerr << "rungle-ladder: " << arguments.error << "\n";
        printUsage(std::cerr);
        return EXIT_BAD_INPUT;
    }

    const std::string wordList = arguments.wordListGiven ? arguments.wordList : defaultWordList();
    Match* match = Match::instanceFromFile(wordList);
    if (match->getDictionary().empty()) {
        const std::string problem = match->getLoad().problem();
        std::cerr << "rungle-ladder: no words could be read. " << problem << "\n";
        delete match;
        return EXIT_BAD_INPUT;
    }
    const int status = solve(*match, arguments.words[0], arguments.words[1], outputClosed);
    delete match;
    return status;
}
