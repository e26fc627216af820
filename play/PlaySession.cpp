#include "PlaySession.h"

#include <algorithm>
#include <iostream>
#include <random>
#include <sstream>

#include <boost/make_shared.hpp>
#include <wx/translation.h>

#include "AbandonRule.h"
#include "CalculatorRule.h"
#include "CommonWords.h"
#include "GameKind.h"
#include "Match.h"
#include "PuzzleCode.h"
#include "SettingsFile.h"
#include "ShareText.h"
#include "StringConversion.h"
#include "WordLanguage.h"
#include "WordListUtil.h"

namespace {

std::vector<std::string> wordsOf(const wxString& text)
{
    std::istringstream in(WordListUtil::toString(text));
    std::vector<std::string> words;
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

// Why a code or a pair is refused, in the player's language.
wxString refusal(const PuzzleCode::Result& result)
{
    const wxString sentence = wxGetTranslation(PuzzleCode::message(result.problem));
    if (!sentence.Contains("%s"))
        return sentence;
    return wxString::Format(sentence, WordListUtil::toWxString(StringConversion::shortenForDisplay(result.word)));
}

} // namespace

// Whole sentences, so that translators can word them their own way; English
// says "steps" for any count, as the game always has.
wxString PlaySession::winMessage(int steps, int shortest, int hints)
{
    wxString message = wxString::Format(wxPLURAL("Congratulations! You found a match in %d steps.",
                                                 "Congratulations! You found a match in %d steps.", steps),
                                        steps) +
                       "\n" +
                       wxString::Format(wxPLURAL("The shortest possible path has %d steps.",
                                                 "The shortest possible path has %d steps.", shortest),
                                        shortest);
    if (hints > 0)
        message += "\n" + wxString::Format(wxPLURAL("You used %d hint.", "You used %d hints.", hints), hints);
    return message;
}

PlaySession::PlaySession(const Dictionary& dictionary, std::size_t pairsWanted, Outside given)
    : outside(std::move(given)), play(dictionary), supply(pairsWanted, outside.pairs)
{
    play.useGraph(outside.graph);
    play.useClues(outside.clue);
    if (!outside.commonWordsFile.empty())
        supply.readCommonWordsFrom(outside.commonWordsFile);
    play.onResult([this](const GameResult& result) { gameEnded(result); });
}

// ------------------------------------------------------------ the files

void PlaySession::useSettings(SettingsFile* file)
{
    settingsFile = file;
    supply.choose(file->settings());
}

void PlaySession::useStatistics(StatisticsFile* file)
{
    records.useStatistics(file);
}

bool PlaySession::useSavedGame(SavedGameFile* file)
{
    records.useSavedGame(file);
    // Only a window that shows no game yet takes the kept one.
    if (play.hasGame() || supply.isWaiting() || showingPlayed)
        return false;
    if (!records.resume(play))
        return false;
    ++pairCount;
    ++stepCount;
    return true;
}

void PlaySession::keepGame()
{
    records.keep(play);
}

void PlaySession::refreshStatistics()
{
    records.refreshStatistics();
}

void PlaySession::resetStatistics()
{
    records.resetStatistics();
}

// ------------------------------------------------------------ new games

bool PlaySession::leavingAsks() const
{
    return AbandonRule::mustAsk(play);
}

// A new game waits for its pair: nothing of the last one shows.
void PlaySession::clearBoard()
{
    showingPlayed = false;
    asked = true;
    clearNote();
    play.clear();
    ++pairCount;
    ++stepCount;
}

void PlaySession::newGame()
{
    if (!waitingCode.empty()) {
        const wxString code = waitingCode;
        waitingCode.clear();
        if (openCode(code).empty())
            return;
    }
    clearBoard();
    answer(supply.newGame());
}

// The same pair for everyone on the same day with the same word lists,
// whatever the settings: the generator finds it from the date alone. Once
// played, it is shown as it ended instead of played again.
void PlaySession::dailyPuzzle()
{
    const std::string date = outside.today();
    if (const DailyRecord::Day* played = records.statistics().daily().playedOn(date)) {
        showPlayed(*played);
        return;
    }
    clearBoard();
    answer(supply.dailyPuzzle(date));
}

void PlaySession::pastDaily(const std::string& date)
{
    clearBoard();
    answer(supply.dailyPuzzle(date));
}

void PlaySession::showPlayed(const DailyRecord::Day& day)
{
    clearBoard();
    playedDay = day;
    showingPlayed = true;
}

void PlaySession::answer(const PairSupply::Answer& answered)
{
    if (answered.outcome == PairSupply::STARTED) {
        startGame(answered);
    } else if (answered.outcome == PairSupply::REFUSED) {
        // No pair will come: say why instead of waiting.
        clearNote();
        pending.kind = Notice::NO_NEW_GAME;
        pending.text = answered.reason;
    }
}

void PlaySession::startGame(const PairSupply::Answer& answered)
{
    showingPlayed = false;
    clearNote();
    play.start(answered.pair, answered.drawnFor, answered.dailyDate);
    play.setKind(GameKind::of(answered.dailyDate, outside.today(), false));
    ++pairCount;
    ++stepCount;
}

wxString PlaySession::openCode(const wxString& code)
{
    const PuzzleCode::Result opened =
        PuzzleCode::open(WordListUtil::toString(code), play.getDictionary(), outside.ladder, outside.listLanguage);
    if (opened.problem == PuzzleCode::OTHER_LANGUAGE)
        return otherLanguage(opened);
    if (!opened.ok())
        return refusal(opened);
    if (!opened.ladder.empty())
        return openClueLadder(opened);
    clearBoard();
    play.start(boost::make_shared<StartEndPair>(opened.startWord, opened.endWord, opened.shortestPath));
    play.setKind(GameKind::SHARED);
    return wxString();
}

wxString PlaySession::clueLadderRefusal() const
{
    if (outside.listLanguage != "en")
        return _("Clue ladders are in English only: their clues are WordNet's English definitions. Choose the "
                 "English word list to play one.");
    if (!outside.clue)
        return _("Clue ladders need WordNet's definitions of words, which are not installed (Debian's "
                 "wordnet-base package).");
    return wxString();
}

ClueLadderChooser* PlaySession::clueChooser()
{
    const NeighbourGraph* graph = outside.graph ? outside.graph() : nullptr;
    if (!graph)
        return nullptr;
    if (!chooser) {
        CommonWords common;
        common.load(outside.commonWordsFile);
        std::vector<std::string> ends;
        for (const std::string& word : play.getDictionary())
            if (common.isCommon(word))
                ends.push_back(word);
        chooser = std::make_unique<ClueLadderChooser>(*graph, ends, outside.clue);
    }
    return chooser.get();
}

wxString PlaySession::newClueLadder()
{
    const wxString refused = clueLadderRefusal();
    if (!refused.empty())
        return refused;
    if (!graphReady())
        return _("The words are still being linked: try the clue ladder again in a moment.");
    ClueLadderChooser* choosing = clueChooser();
    if (!choosing)
        return _("The words are still being linked: try the clue ladder again in a moment.");
    if (!choosing->hasEnds())
        return _("The list of common words, common_words.txt, could not be read.");
    Settings drawnFor = supply.settings();
    drawnFor.length = ClueLadderChooser::lengthFor(drawnFor.length);
    drawnFor.words = Settings::COMMON_WORDS;
    const std::uint64_t seed = outside.clueSeed ? outside.clueSeed() : std::random_device()();
    const ClueLadder ladder = choosing->choose(drawnFor.length, seed);
    if (ladder.empty())
        return _("No clue ladder was found for this length: every ladder tried had a word without a clue.");
    clearBoard();
    play.startClueLadder(ladder, drawnFor);
    return wxString();
}

// A clue ladder's code plays its own ladder, each rung with its clue here.
wxString PlaySession::openClueLadder(const PuzzleCode::Result& opened)
{
    const wxString refused = clueLadderRefusal();
    if (!refused.empty())
        return refused;
    std::vector<std::string> clues;
    for (std::size_t i = 1; i + 1 < opened.ladder.size(); ++i) {
        clues.push_back(outside.clue(opened.ladder[i]));
        if (clues.back().empty())
            return _("A word of this clue ladder has no clue in this game's meanings.");
    }
    clearBoard();
    play.startClueLadder(ClueLadder(opened.ladder, clues));
    return wxString();
}

wxString PlaySession::otherLanguage(const PuzzleCode::Result& opened) const
{
    const std::vector<std::string>& here = outside.languages;
    if (std::find(here.begin(), here.end(), opened.language) == here.end())
        return WordLanguage::notInstalled(opened.language);
    // TRANSLATORS: the puzzle's language, then its name as the Game menu shows it.
    return wxString::Format(_("This puzzle is in %s: choose %s in the Game menu and start Word Rungle again to "
                              "play it."),
                            WordLanguage::translatedName(opened.language), WordLanguage::ownName(opened.language));
}

// A typed word the list does not hold as typed is taken for the list word it
// folds together with: the next word it means if one does (TypedMove), else
// any word, for the reason.
TypedMove::Result PlaySession::checkTyped(const wxString& typed) const
{
    const LetterFolding folding = LetterFolding::forLanguage(outside.listLanguage);
    TypedMove::Result move =
        TypedMove::check(play.getCurrentWord(), typed, play.nextWords(), play.getDictionary(), folding);
    if (!move.isMove() && move.verdict != TypedMove::EMPTY && folding.getRule() != LetterFolding::NONE) {
        // Why a word that is no next word is refused: the list word it means.
        const std::string asTyped = TypedMove::normalise(typed);
        if (!folded)
            folded = std::make_unique<FoldedWords>(play.getDictionary(), folding);
        const std::string meant = folded->meant(asTyped);
        if (!meant.empty() && meant != asTyped)
            move = TypedMove::check(play.getCurrentWord(), WordListUtil::toWxString(meant), play.nextWords(),
                                    play.getDictionary());
    }
    if (move.isMove() && !play.fitsClue(WordListUtil::toString(move.word)))
        return TypedMove::notTheClue(move.word);
    return move;
}

wxString PlaySession::openCodeOnStart(const wxString& code)
{
    if (stage() != PLAYING)
        return openCode(code);
    const PuzzleCode::Result checked =
        PuzzleCode::open(WordListUtil::toString(code), play.getDictionary(), outside.ladder, outside.listLanguage);
    if (checked.problem == PuzzleCode::OTHER_LANGUAGE)
        return otherLanguage(checked);
    if (!checked.ok())
        return refusal(checked);
    waitingCode = code;
    setNote(_("Your kept game is back: New Game then plays the puzzle of the code."));
    return wxString();
}

PlaySession::Made PlaySession::makeCode(const wxString& typedWords) const
{
    Made made;
    std::vector<std::string> pair = wordsOf(typedWords);
    for (std::string& word : pair)
        Match::convertToLowerCase(word);
    if (pair.size() != 2) {
        made.refusal = _("Type two words: the starting word and the ending word.");
        return made;
    }
    const PuzzleCode::Result result =
        PuzzleCode::make(pair[0], pair[1], play.getDictionary(), outside.ladder, outside.listLanguage);
    if (result.ok())
        made.code = result.code;
    else
        made.refusal = refusal(result);
    return made;
}

// ------------------------------------------------------------ the game's steps

// After every step the count replaces any passing note, and a step that
// wins is announced once.
void PlaySession::stepped(bool wasPlaying)
{
    clearNote();
    ++stepCount;
    if (wasPlaying && play.isWon()) {
        pending.kind = Notice::WON;
        pending.text = winMessage(play.getWordsUsed(), play.getShortestPath(), play.getHintsUsed());
    }
    if (!play.isPlaying() && !waitingCode.empty())
        setNote(_("New Game plays the puzzle of the code."));
}

void PlaySession::pick(const wxString& word)
{
    const bool wasPlaying = play.isPlaying();
    play.pick(word);
    stepped(wasPlaying);
}

void PlaySession::undo()
{
    play.undo();
    stepped(false);
}

void PlaySession::redo()
{
    const bool wasPlaying = play.isPlaying();
    play.redo();
    stepped(wasPlaying);
}

void PlaySession::hint()
{
    if (!play.isPlaying())
        return;
    if (!play.hint()) {
        pending.kind = Notice::NO_HINT;
        pending.text = _("No ladder leads from this word to the ending word. Undo a step, or show the solution.");
        return;
    }
    stepped(true);
}

void PlaySession::showSolution()
{
    if (play.showSolution())
        stepped(false);
}

// ------------------------------------------------------------ settings

void PlaySession::chooseLength(Settings::Length length)
{
    Settings chosen = supply.settings();
    chosen.length = length;
    changeSettings(chosen);
}

void PlaySession::chooseWords(Settings::Words words)
{
    Settings chosen = supply.settings();
    chosen.words = words;
    changeSettings(chosen);
}

void PlaySession::toggleShowDistance()
{
    Settings chosen = supply.settings();
    chosen.showDistance = !chosen.showDistance;
    changeSettings(chosen);
}

void PlaySession::chooseLanguage(const std::string& code)
{
    Settings chosen = supply.settings();
    chosen.language = code;
    changeSettings(chosen);
    if (code != outside.listLanguage)
        setNote(wxString::Format(_("The words are in %s from the next start of Word Rungle."),
                                 WordLanguage::ownName(code)));
    else
        clearNote();
}

// A game in play goes on under the settings it was drawn for.
void PlaySession::changeSettings(const Settings& chosen)
{
    if (supply.choose(chosen))
        saveSettings();
}

void PlaySession::saveSettings()
{
    if (settingsFile && !settingsFile->save(supply.settings()))
        std::cerr << "rungle: the settings could not be saved" << std::endl;
}

// ------------------------------------------------------------ the calculator

void PlaySession::calculating()
{
    setNote(_("calculating shortest path..."));
}

// Once it is done the calculator puts back the words used, which a game
// waiting for its pair has none of.
void PlaySession::calculatorRefused()
{
    setNote(gameStatus());
}

wxString PlaySession::gameStatus() const
{
    if (play.getState() == Game::GIVEN_UP)
        return _("Solution shown");
    return wordsUsed(play.getWordsUsed());
}

// An answer that shows the way to the game's ending word solves the game
// for the player: it counts as helped, and the player is told so once.
void PlaySession::calculatorAnswered(const wxString& ladder)
{
    setNote(gameStatus());
    const CalculatorRule::Verdict verdict =
        CalculatorRule::judge(play.isPlaying(), play.isHelped(), play.getEndWord(), wordsOf(ladder));
    if (verdict != CalculatorRule::NOW_HELPED)
        return;
    play.markHelped();
    setNote(wxGetTranslation(CalculatorRule::message()));
}

// ------------------------------------------------------------ results

void PlaySession::gameEnded(const GameResult& result)
{
    records.gameEnded(result);
    if (result.outcome == GameResult::ABANDONED)
        return;
    lastResult = result;
    haveResult = true;
    resultCode.clear();
    if (result.kind == GameKind::SHARED)
        resultCode = PuzzleCode::encode(play.getStartWord(), play.getEndWord(), outside.listLanguage);
    if (result.kind == GameKind::CLUE_LADDER)
        resultCode = PuzzleCode::encodeLadder(play.getClueLadder().words());
}

wxString PlaySession::shareText() const
{
    if (showingPlayed)
        return ShareText::daily(playedDay);
    if (!haveResult || lastResult.kind == GameKind::RANDOM)
        return wxString();
    if (lastResult.kind == GameKind::SHARED)
        return ShareText::coded(resultCode, lastResult);
    if (lastResult.kind == GameKind::CLUE_LADDER)
        return ShareText::clueLadder(resultCode, lastResult);
    return ShareText::daily(lastResult.dailyDate, lastResult);
}

void PlaySession::resultShared()
{
    setNote(_("The result is on the clipboard."));
}

// ------------------------------------------------------------ reports

void PlaySession::pairArrived(const std::string& startWord, const std::string& endWord, int wordCount,
                              long generation)
{
    answer(supply.pairArrived(startWord, endWord, wordCount, generation));
}

void PlaySession::noPairs(const wxString& reason, long generation)
{
    answer(supply.noPairs(reason, generation));
}

void PlaySession::pairsFailed(const wxString& why)
{
    const PairSupply::Answer answered = supply.generatorFailed(why);
    setNote(supply.problem());
    answer(answered);
}

void PlaySession::dailyArrived(const std::string& startWord, const std::string& endWord, int wordCount)
{
    answer(supply.dailyArrived(startWord, endWord, wordCount));
}

PairSupply::Pair PlaySession::takePair()
{
    return supply.takePair();
}

// ------------------------------------------------------------ reads

void PlaySession::setNote(const wxString& text)
{
    statusNote = text;
    noteSet = true;
}

void PlaySession::clearNote()
{
    statusNote.clear();
    noteSet = false;
}

wxString PlaySession::wordsUsed(int words)
{
    if (words < 0)
        return wxString();
    return wxString::Format(wxPLURAL("%d Word Used", "%d Words Used", words), words);
}

PlaySession::Stage PlaySession::stage() const
{
    if (showingPlayed)
        return SHOWING_PLAYED;
    if (play.hasGame()) {
        switch (play.getState()) {
        case Game::WON:
            return WON;
        case Game::GIVEN_UP:
            return GIVEN_UP;
        default:
            return PLAYING;
        }
    }
    if (supply.isWaiting())
        return WAITING;
    return asked ? NO_GAME : FRESH;
}

bool PlaySession::graphReady() const
{
    return outside.graphReady && outside.graphReady();
}
