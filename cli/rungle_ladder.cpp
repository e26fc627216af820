// rungle-ladder: prints the shortest word ladder between two words, or the
// puzzle code of the two, with the game's own engine and word list.
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <boost/algorithm/string/join.hpp>
#include <wx/cmdline.h>
#include <wx/init.h>
#include <wx/msgout.h>
#include <wx/translation.h>

#include "ErrorLine.h"
#include "Match.h"
#include "Meanings.h"
#include "PuzzleCode.h"
#include "StandardStreams.h"
#include "Version.h"
#ifdef RUNGLE_SHEETS
#include "ClueSheetPuzzles.h"
#include "CommonWords.h"
#include "PaperSize.h"
#include "PuzzleSheet.h"
#include "SheetPdf.h"
#endif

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
                        "text that hides the two words, which the game plays (Open Puzzle Code).\n"
                        "With --sheet FILE it writes a PDF of word-ladder puzzles to print instead,\n"
                        "on the paper of the locale (LC_PAPER: A4 or Letter): the puzzle of START\n"
                        "and END, or those of one to four puzzle codes (--code CODE...), or without\n"
                        "words --count puzzles drawn as New Game draws them (4 unless given), with\n"
                        "their answer key on the last page. A clue ladder's code prints its ladder\n"
                        "with each rung's clue beside it (WordNet's, in English), and --clue-ladders\n"
                        "draws clue ladders of common words as Game > Clue Ladder does.\n");
    parser.AddSwitch("h", "help", "show this help", wxCMD_LINE_OPTION_HELP);
    // Marked as a help request so that the parse stops there, before it asks
    // for the two words.
    parser.AddLongSwitch("version", "show the version", wxCMD_LINE_OPTION_HELP);
    parser.AddLongOption("words", "use this word list instead of the game's own");
    parser.AddLongSwitch("code", "print the puzzle code of START and END instead, which the game opens; "
                                 "with --sheet, the words are puzzle codes");
    parser.AddLongSwitch("meanings", "print each word on a line of its own with its first meaning (WordNet's, in English)");
    parser.AddLongOption("sheet", "write a PDF sheet of puzzles to print to this file instead");
    parser.AddLongOption("count", "with --sheet and no words: how many puzzles to draw, 1 to 4",
                         wxCMD_LINE_VAL_NUMBER);
    parser.AddLongSwitch("clue-ladders", "with --sheet and no words: draw clue ladders, each rung with its clue");
    // Optional for a sheet of drawn puzzles, and more than two for codes:
    // how many a request needs is checked after the parse.
    parser.AddParam("START", wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL);
    parser.AddParam("END", wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE);
    parser.AddUsageText("\nExit status: 0 when a ladder (or code) was printed, 1 when the two words\n"
                        "are not connected (or no more puzzles could be drawn), 2 for a bad word\n"
                        "(for a code, the same word twice too), a bad option, an unreadable word\n"
                        "list or a clue ladder without WordNet, 3 when the output (or the sheet)\n"
                        "could not be written.");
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
    // Every word given, for a sheet's codes.
    std::vector<std::string> words;
    bool sheet = false;
    std::string sheetPath;
    long count = 0;
    bool countGiven = false;
    bool clueLadders = false;
    std::string usage;
    std::string error;
};

// The two words of a ladder or a code, in the parser's own words, as when
// it counted them itself.
std::string wordsProblem(const Arguments& arguments)
{
    if (arguments.countGiven || arguments.clueLadders)
        return std::string(arguments.countGiven ? "--count" : "--clue-ladders") + " goes with --sheet";
    if (arguments.words.size() < 2)
        return std::string("The required parameter '") + (arguments.words.empty() ? "START" : "END") +
               "' was not specified.";
    if (arguments.words.size() > 2)
        return "Unexpected parameter '" + arguments.words[2] + "'";
    return std::string();
}

// A sheet's puzzles: two words, one to four codes, or a count of drawn ones.
std::string sheetProblem(const Arguments& arguments)
{
    const std::size_t given = arguments.words.size();
    if (arguments.sheetPath.empty())
        return "--sheet needs a file name, not an empty one";
    if (arguments.meanings)
        return "--meanings does not go with --sheet";
    if (arguments.countGiven && (given > 0 || arguments.code))
        return "--count is for drawn puzzles, not with words or codes";
    // A code carries its own kind: a clue ladder's code prints as one.
    if (arguments.clueLadders && (given > 0 || arguments.code))
        return "--clue-ladders is for drawn puzzles, not with words or codes";
    if (arguments.countGiven && (arguments.count < 1 || arguments.count > 4))
        return "--count must be 1 to 4, not " + std::to_string(arguments.count);
    if (arguments.code && (given < 1 || given > 4))
        return "a sheet takes one to four puzzle codes, not " + std::to_string(given);
    if (!arguments.code && given != 0 && given != 2)
        return "a sheet takes two words (START END), puzzle codes with --code, or none for drawn puzzles";
    return std::string();
}

// What the parse found: a request for help or the version, a complaint, or
// the words, perhaps a word list, and what to do with them.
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
    for (std::size_t i = 0; i < parser.GetParamCount(); ++i)
        arguments.words.push_back(toBytes(parser.GetParam(i)));
    wxString sheetPath;
    arguments.sheet = parser.Found("sheet", &sheetPath);
    arguments.sheetPath = toBytes(sheetPath);
    arguments.countGiven = parser.Found("count", &arguments.count);
    arguments.clueLadders = parser.Found("clue-ladders");
    if (arguments.error.empty())
        arguments.error = arguments.sheet ? sheetProblem(arguments) : wordsProblem(arguments);
    if (arguments.words.size() == 2) {
        arguments.start = arguments.words[0];
        arguments.end = arguments.words[1];
    }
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

#ifdef RUNGLE_SHEETS
// Draws for a puzzle of the classic drawing this many times at most: a list
// with no connected pair must end in a refusal, not a wait.
const int MOST_DRAWS = 20000;

int refuse(const std::string& problem, int status)
{
    std::cerr << "rungle-ladder: " << problem << "\n";
    return status;
}

std::vector<std::string> ladderOf(const Match& match, const std::string& start, const std::string& end)
{
    return match.shortestPathFromStartWordToEndWord(start, end);
}

int pairPuzzle(Match& match, const Arguments& arguments, std::vector<SheetPuzzle>& puzzles)
{
    const std::string problem = match.validateInput(arguments.start, arguments.end);
    if (!problem.empty())
        return refuse(problem, EXIT_BAD_INPUT);
    const std::vector<std::string> ladder = ladderOf(match, arguments.start, arguments.end);
    if (ladder.empty())
        return refuse("there is no possible path between these words.", EXIT_NOT_CONNECTED);
    if (ladder.size() < 2) {
        PuzzleCode::Result same;
        same.problem = PuzzleCode::SAME_WORD;
        same.word = ladder.front();
        return refuse(PuzzleCode::describe(same), EXIT_BAD_INPUT);
    }
    puzzles.push_back(SheetPuzzle::ofLadder(ladder));
    return EXIT_SUCCESS;
}

// A clue ladder's code prints its own ladder, every rung with its clue,
// or not at all: without WordNet it would be a puzzle of a pair.
int clueLadderPuzzle(const Meanings& meanings, const std::string& code, const std::vector<std::string>& ladder,
                     std::vector<SheetPuzzle>& puzzles)
{
    std::string problem = ClueSheetPuzzles::unavailable(meanings);
    SheetPuzzle puzzle;
    if (problem.empty())
        problem = ClueSheetPuzzles::ofLadder(meanings, ladder, puzzle);
    if (!problem.empty())
        return refuse(code + ": " + problem, EXIT_BAD_INPUT);
    puzzles.push_back(puzzle);
    return EXIT_SUCCESS;
}

int codePuzzles(Match& match, const Meanings& meanings, const Arguments& arguments,
                std::vector<SheetPuzzle>& puzzles)
{
    const PuzzleCode::FindLadder findLadder = [&match](const std::string& from, const std::string& to) {
        return ladderOf(match, from, to);
    };
    for (const std::string& code : arguments.words) {
        const PuzzleCode::Result opened = PuzzleCode::open(code, match.getDictionary(), findLadder);
        if (!opened.ok())
            return refuse(code + ": " + PuzzleCode::describe(opened),
                          opened.problem == PuzzleCode::NOT_CONNECTED ? EXIT_NOT_CONNECTED : EXIT_BAD_INPUT);
        if (!opened.ladder.empty()) {
            const int status = clueLadderPuzzle(meanings, code, opened.ladder, puzzles);
            if (status != EXIT_SUCCESS)
                return status;
            continue;
        }
        puzzles.push_back(SheetPuzzle::ofLadder(findLadder(opened.startWord, opened.endWord)));
    }
    return EXIT_SUCCESS;
}

bool onSheet(const std::vector<SheetPuzzle>& puzzles, const std::vector<std::string>& ladder)
{
    for (const SheetPuzzle& puzzle : puzzles) {
        if (puzzle.start == ladder.front() && puzzle.goal == ladder.back())
            return true;
    }
    return false;
}

// Pairs as New Game deals them under the default settings (any length, any
// word): two words at random until they are connected, each pair once.
int drawnPuzzles(Match& match, const Arguments& arguments, std::vector<SheetPuzzle>& puzzles)
{
    const long count = arguments.countGiven ? arguments.count : static_cast<long>(PuzzleSheet::MOST_PUZZLES);
    if (match.getDictionary().size() < 2)
        return refuse("the word list holds fewer than two words: no puzzle can be drawn", EXIT_NOT_CONNECTED);
    while (static_cast<long>(puzzles.size()) < count) {
        bool drawn = false;
        for (int draw = 0; draw < MOST_DRAWS && !drawn; ++draw) {
            const std::string start = match.getRandomWordFromDictionary();
            const std::string end = match.getRandomWordFromDictionary();
            if (start == end)
                continue;
            const std::vector<std::string> ladder = ladderOf(match, start, end);
            if (ladder.size() >= 2 && !onSheet(puzzles, ladder)) {
                puzzles.push_back(SheetPuzzle::ofLadder(ladder));
                drawn = true;
            }
        }
        if (!drawn)
            return refuse("no more connected pairs could be drawn from the word list", EXIT_NOT_CONNECTED);
    }
    return EXIT_SUCCESS;
}

// The common words of the word list in use, from the game's own list of
// them beside its word list.
int commonWordsOf(const Match& match, std::vector<std::string>& words)
{
    const std::string list = defaultWordList();
    CommonWords common;
    common.load(list.substr(0, list.rfind('/') + 1) + "common_words.txt");
    if (!common.problem().empty())
        return refuse(common.problem(), EXIT_BAD_INPUT);
    for (const std::string& word : match.getDictionary())
        if (common.isCommon(word))
            words.push_back(word);
    return EXIT_SUCCESS;
}

// Clue ladders as Game > Clue Ladder chooses them under the default
// settings, whose length (any) draws them Medium, as in the game.
int drawnClueLadders(Match& match, const Meanings& meanings, const Arguments& arguments,
                     std::vector<SheetPuzzle>& puzzles)
{
    const std::string unavailable = ClueSheetPuzzles::unavailable(meanings);
    if (!unavailable.empty())
        return refuse(unavailable, EXIT_BAD_INPUT);
    std::vector<std::string> common;
    const int status = commonWordsOf(match, common);
    if (status != EXIT_SUCCESS)
        return status;
    const long count = arguments.countGiven ? arguments.count : static_cast<long>(PuzzleSheet::MOST_PUZZLES);
    const std::string problem =
        ClueSheetPuzzles::drawn(meanings, *match.neighbourGraph(), common, Settings().length,
                                static_cast<std::size_t>(count), std::random_device()(), puzzles);
    return problem.empty() ? EXIT_SUCCESS : refuse(problem, EXIT_NOT_CONNECTED);
}

// A sheet is for pupils: its few words are in the player's language (the
// language variables, as for the game), from the game's own catalogs
// beside the program in a build tree or installed.
void loadCatalogs()
{
    const std::string here = directoryOfProgram();
    for (const std::string& folder : {here + "../locale", here + RUNGLE_DATA_FROM_BIN + "../locale"})
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(fromBytes(folder.c_str()));
    wxTranslations* const translations = new wxTranslations();
    wxTranslations::Set(translations);
    translations->AddCatalog("rungle");
}

int writeSheet(Match& match, const Arguments& arguments)
{
    std::vector<SheetPuzzle> puzzles;
    // Reads nothing until a clue is looked up.
    const Meanings meanings;
    const int status = arguments.code          ? codePuzzles(match, meanings, arguments, puzzles)
                       : arguments.clueLadders ? drawnClueLadders(match, meanings, arguments, puzzles)
                       : arguments.words.empty() ? drawnPuzzles(match, arguments, puzzles)
                                                 : pairPuzzle(match, arguments, puzzles);
    if (status != EXIT_SUCCESS)
        return status;
    // The catalogs are found through the toolkit's standard paths, which
    // want it set up; without that the sheet is in English.
    const wxInitializer toolkit;
    if (toolkit.IsOk())
        loadCatalogs();
    std::string problem;
    const std::string pdf = SheetPdf::render(puzzles, PaperSize::fromLocale(), SheetTexts::translated(), problem);
    if (pdf.empty())
        return refuse("the sheet could not be made: " + problem, EXIT_NOT_WRITTEN);
    problem = SheetPdf::write(arguments.sheetPath, pdf);
    if (!problem.empty())
        return refuse(arguments.sheetPath + " could not be written: " + problem, EXIT_NOT_WRITTEN);
    return EXIT_SUCCESS;
}
#else
int writeSheet(Match&, const Arguments&)
{
    std::cerr << "rungle-ladder: this build writes no sheets: it was made without cairo\n";
    return EXIT_BAD_INPUT;
}
#endif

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
    const int status = arguments.sheet  ? writeSheet(*match, arguments)
                       : arguments.code ? printCode(*match, arguments.start, arguments.end, outputClosed)
                                        : solve(*match, arguments, outputClosed);
    delete match;
    return status;
}
