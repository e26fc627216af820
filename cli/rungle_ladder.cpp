// rungle-ladder: prints the shortest word ladder between two words, or the
// puzzle code of the two, with the game's own engine and word list.
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <boost/algorithm/string/join.hpp>
#include <wx/cmdline.h>
#include <wx/msgout.h>

#include "ErrorLine.h"
#include "Match.h"
#include "Meanings.h"
#include "PuzzleCode.h"
#include "StandardStreams.h"
#include "Version.h"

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

// Arguments and file names are bytes, not text in some encoding: Latin-1
// maps each byte to one character and back, so a word reaches the engine
// exactly as it was typed, whatever the locale.
wxString fromBytes(const char* bytes)
{
    return wxString(bytes, wxConvISO8859_1);
}

std::string toBytes(const wxString& text)
{
    return text.ToStdString(wxConvISO8859_1);
}

void describeOptions(wxCmdLineParser& parser)
{
    parser.AddUsageText("Prints the shortest word ladder from START to END: each word differs from\n"
                        "the one before it by one letter changed, deleted or added, and every word\n"
                        "is in the word list. The words are printed on one line, separated by blanks;\n"
                        "with --meanings, one a line, each with its first meaning from WordNet when\n"
                        "its data is installed (/usr/share/wordnet, or the folder WNSEARCHDIR names).\n"
                        "A word list is a text file of words separated by white space.\n"
                        "With --code it prints the puzzle code of START and END instead: a short\n"
                        "text that hides the two words, which the game plays (Open Puzzle Code).\n");
    parser.AddSwitch("h", "help", "show this help", wxCMD_LINE_OPTION_HELP);
    // Marked as a help request so that the parse stops there, before it asks
    // for the two words.
    parser.AddLongSwitch("version", "show the version", wxCMD_LINE_OPTION_HELP);
    parser.AddLongOption("words", "use this word list instead of the game's own");
    parser.AddLongSwitch("code", "print the puzzle code of START and END instead, which the game opens");
    parser.AddLongSwitch("meanings", "print each word on a line of its own with its first meaning (WordNet's, in English)");
    parser.AddParam("START");
    parser.AddParam("END");
    parser.AddUsageText("\nExit status: 0 when a ladder (or code) was printed, 1 when the two words\n"
                        "are not connected, 2 for a bad word (for a code, the same word twice too),\n"
                        "a bad option or an unreadable word list, 3 when the output could not be\n"
                        "written.");
}

// The parser reports through the toolkit's message output, which a program
// without an application object lacks; its complaints are kept here and
// printed in the program's own voice.
class CollectedMessages : public wxMessageOutput
{
public:
    void Output(const wxString& text) override { messages += text; }

    wxString messages;
};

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
    enum Request { SOLVE, HELP, VERSION };
    Request request = SOLVE;
    std::string wordList;
    bool wordListGiven = false;
    bool code = false;
    bool meanings = false;
    std::string start;
    std::string end;
    std::string usage;
    std::string error;
};

// What the parse found: a request for help or the version, a complaint, or
// the two words and perhaps a word list.
Arguments readParse(const wxCmdLineParser& parser, int result, const wxString& complaints)
{
    Arguments arguments;
    arguments.usage = toBytes(parser.GetUsageString());
    if (result == -1) {
        arguments.request = parser.Found("version") ? Arguments::VERSION : Arguments::HELP;
        return arguments;
    }
    if (result != 0) {
        arguments.error = toBytes(wxString(complaints).Trim());
        return arguments;
    }
    wxString wordList;
    arguments.wordListGiven = parser.Found("words", &wordList);
    arguments.wordList = toBytes(wordList);
    arguments.code = parser.Found("code");
    arguments.meanings = parser.Found("meanings");
    // An empty name is most likely an unset variable: the game's own list
    // in its place would answer a question that was not asked.
    if (arguments.wordListGiven && arguments.wordList.empty())
        arguments.error = "--words needs a file name, not an empty one";
    arguments.start = toBytes(parser.GetParam(0));
    arguments.end = toBytes(parser.GetParam(1));
    return arguments;
}

Arguments parseArguments(int argc, char** argv)
{
    std::vector<std::wstring> texts;
    for (int i = 0; i < argc; ++i)
        texts.push_back(fromBytes(argv[i]).ToStdWstring());
    std::vector<wchar_t*> pointers;
    for (std::wstring& text : texts)
        pointers.push_back(text.data());
    wxCmdLineParser parser(argc, pointers.data());
    describeOptions(parser);

    CollectedMessages complaints;
    wxMessageOutput* const previous = wxMessageOutput::Set(&complaints);
    const int result = parser.Parse(false);
    wxMessageOutput::Set(previous);
    return readParse(parser, result, complaints.messages);
}

// Each line of a complaint carries the program's name, as every other
// message does.
void printError(const std::string& error)
{
    std::istringstream lines(error);
    std::string line;
    while (std::getline(lines, line))
        std::cerr << "rungle-ladder: " << line << "\n";
}

// Standard output's answers (the ladder, the help, the version): a closed
// or full output is a failure, not a silent success.
int printAnswer(const std::string& text, const char* what, bool outputClosed)
{
    std::cout << text;
    std::cout.flush();
    if (outputClosed || !std::cout) {
        std::cerr << "rungle-ladder: " << what << " could not be written to standard output\n";
        return EXIT_NOT_WRITTEN;
    }
    return EXIT_SUCCESS;
}

int printLadder(const std::vector<std::string>& ladder, bool outputClosed)
{
    return printAnswer(boost::algorithm::join(ladder, " ") + "\n", "the ladder", outputClosed);
}

// The word, then its first meaning: its part of speech, the base form it
// was found under when that differs, and the definition. A word WordNet
// lacks stands alone.
std::string meaningLine(const Meanings& meanings, const std::string& word, std::size_t width)
{
    const std::vector<Meaning> found = meanings.meaningsOf(word, 1);
    if (found.empty())
        return word;
    std::string line = word + std::string(width - word.size() + 2, ' ') + Meaning::nameOf(found[0].partOfSpeech);
    if (found[0].lemma != word)
        line += " (" + found[0].lemma + ")";
    return line + ": " + found[0].gloss;
}

// One line a word, with its meaning; without WordNet's data the ladder as
// always, and a note on standard error.
int printLadderWithMeanings(const std::vector<std::string>& ladder, bool outputClosed)
{
    const Meanings meanings;
    if (!meanings.isAvailable()) {
        std::cerr << "rungle-ladder: no meanings: WordNet's files are not in " << Meanings::defaultFolder()
                  << " (install wordnet-base)\n";
        return printLadder(ladder, outputClosed);
    }
    std::size_t width = 0;
    for (const std::string& word : ladder)
        width = std::max(width, word.size());
    std::vector<std::string> lines;
    for (const std::string& word : ladder)
        lines.push_back(meaningLine(meanings, word, width));
    return printAnswer(boost::algorithm::join(lines, "\n") + "\n", "the ladder", outputClosed);
}

int solve(Match& match, const Arguments& arguments, bool outputClosed)
{
    const std::string& start = arguments.start;
    const std::string& end = arguments.end;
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
    return arguments.meanings ? printLadderWithMeanings(ladder, outputClosed) : printLadder(ladder, outputClosed);
}

// The words as the game takes them, checked as the game checks them before
// it plays a code.
int printCode(Match& match, std::string start, std::string end, bool outputClosed)
{
    const std::string problem = match.validateInput(start, end);
    if (!problem.empty()) {
        std::cerr << "rungle-ladder: " << problem << "\n";
        return EXIT_BAD_INPUT;
    }
    for (std::string* word : {&start, &end})
        *word = Match::typedWord(*word);
    const PuzzleCode::Result made = PuzzleCode::make(
        start, end, match.getDictionary(),
        [&match](const std::string& from, const std::string& to) {
            return match.shortestPathFromStartWordToEndWord(from, to);
        });
    if (!made.ok()) {
        std::cerr << "rungle-ladder: " << PuzzleCode::describe(made) << "\n";
        return made.problem == PuzzleCode::NOT_CONNECTED ? EXIT_NOT_CONNECTED : EXIT_BAD_INPUT;
    }
    return printAnswer(made.code + "\n", "the code", outputClosed);
}

} // namespace

int main(int argc, char** argv)
{
    const bool outputClosed = (StandardStreams::reopenClosed() & StandardStreams::OUTPUT) != 0;
    ErrorLine::nameProgram("rungle-ladder");
    const Arguments arguments = parseArguments(argc, argv);
    if (arguments.request == Arguments::HELP)
        return printAnswer(arguments.usage, "the help", outputClosed);
    if (arguments.request == Arguments::VERSION)
        return printAnswer("rungle-ladder " RUNGLE_VERSION "\n", "the version", outputClosed);
    if (!arguments.error.empty()) {
        printError(arguments.error);
        std::cerr << arguments.usage;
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
    const int status = arguments.code ? printCode(*match, arguments.start, arguments.end, outputClosed)
                                      : solve(*match, arguments, outputClosed);
    delete match;
    return status;
}
