#include "WindowState.h"

#include <wx/translation.h>

#include "LocaleDate.h"
#include "PuzzleCode.h"
#include "WordListUtil.h"
#include "WordManager.h"

namespace {

typedef PlaySession::Stage Stage;

bool inPlay(Stage stage)
{
    return stage == PlaySession::PLAYING || stage == PlaySession::WON || stage == PlaySession::GIVEN_UP;
}

wxString dailyTitle(const std::string& date)
{
    return wxString::Format(_("Word Rungle - Daily Puzzle of %s"), LocaleDate::formatIso(date));
}

wxString titleOf(const PlaySession& session, Stage stage)
{
    const Game& game = session.game();
    if (stage == PlaySession::SHOWING_PLAYED)
        return dailyTitle(session.shownDay().date);
    if (!inPlay(stage))
        return _("Word Rungle");
    if (!game.getDailyDate().empty())
        return dailyTitle(game.getDailyDate());
    if (game.getKind() == GameKind::CLUE_LADDER)
        return _("Word Rungle - Clue Ladder");
    if (game.getKind() == GameKind::SHARED)
        return wxString::Format(_("Word Rungle - Puzzle %s"),
                                WordListUtil::toWxString(PuzzleCode::encode(game.getStartWord(), game.getEndWord())));
    return _("Word Rungle");
}

wxString playedResult(const DailyRecord::Day& day)
{
    if (day.outcome == GameResult::WON)
        return wxString::Format(wxPLURAL("Today's Daily Puzzle is played: solved in %d step",
                                         "Today's Daily Puzzle is played: solved in %d steps", day.steps),
                                day.steps);
    if (day.solutionShown())
        return _("Today's Daily Puzzle is played: solution shown");
    return _("Today's Daily Puzzle is played: left unfinished");
}

// The game's own text, which a passing note stands in for until the next step.
wxString statusOf(const PlaySession& session, Stage stage)
{
    if (session.hasNote())
        return session.note();
    switch (stage) {
    case PlaySession::WAITING:
        return _("generating words...");
    case PlaySession::PLAYING:
    case PlaySession::WON:
        return PlaySession::wordsUsed(session.game().getWordsUsed());
    case PlaySession::GIVEN_UP:
        return _("Solution shown");
    case PlaySession::SHOWING_PLAYED:
        return playedResult(session.shownDay());
    default:
        return wxString();
    }
}

// The steps still to go from the current word, while a game is in play.
wxString distanceOf(const PlaySession& session, Stage stage)
{
    if (stage != PlaySession::PLAYING || !session.graphReady())
        return wxString();
    const int steps = session.game().distanceToEnd();
    if (steps == Game::NO_LADDER)
        return _("No ladder leads on from here");
    return wxString::Format(wxPLURAL("%d step to go at best", "%d steps to go at best", steps), steps);
}

wxString prompt(Stage stage)
{
    switch (stage) {
    case PlaySession::FRESH:
    case PlaySession::PLAYING:
        return _("Select Next Word");
    case PlaySession::WON:
        return _("Congratulations!");
    default:
        return wxString();
    }
}

void showLadder(const PlaySession& session, Stage stage, WindowState::Board& board)
{
    if (stage == PlaySession::SHOWING_PLAYED) {
        const DailyRecord::Day& day = session.shownDay();
        for (const std::string& word : day.ladder)
            board.ladder.push_back(WordListUtil::toWxString(word));
        board.count = static_cast<unsigned int>(board.ladder.size());
        board.goal = WordListUtil::toWxString(day.endWord);
        board.hasLadder = true;
    } else if (inPlay(stage)) {
        const Game& game = session.game();
        board.ladder = game.getWordManager().getWordList();
        for (std::size_t rung = 0; rung < board.ladder.size(); ++rung) {
            board.hinted.push_back(game.isHint(rung));
            board.fromSolution.push_back(game.isFromSolution(rung));
        }
        board.count = game.getWordManager().getCurrentIndex();
        board.goal = WordListUtil::toWxString(game.getEndWord());
        board.hasLadder = true;
    }
}

void showClues(const Game& game, WindowState::Board& board)
{
    const ClueLadder& ladder = game.getClueLadder();
    board.clueLadder = true;
    for (std::size_t place = 0; place < ladder.size(); ++place) {
        WindowState::ClueRung rung;
        rung.clue = WordListUtil::toWxString(ladder.clueAt(place));
        rung.letters = static_cast<unsigned int>(ladder.lettersAt(place));
        rung.shownLetters = WordListUtil::toWxString(ladder.shownLettersAt(place));
        board.clueRungs.push_back(rung);
    }
}

WindowState::Board boardOf(const PlaySession& session, Stage stage)
{
    WindowState::Board board;
    showLadder(session, stage, board);
    board.prompt = prompt(stage);
    board.fieldOn = stage == PlaySession::FRESH || stage == PlaySession::PLAYING;
    board.fieldFilled = inPlay(stage);
    if (board.fieldFilled) {
        board.currentWord = session.game().getCurrentWord();
        // A clue ladder's next words would show the rung's word among them.
        if (session.game().isClueLadder())
            showClues(session.game(), board);
        else
            board.nextWords = session.game().nextWords();
    }
    board.pairSerial = session.pairSerial();
    board.stepSerial = session.stepSerial();
    return board;
}

WindowState::Commands commandsOf(const PlaySession& session, Stage stage)
{
    WindowState::Commands on;
    const WordManager& chain = session.game().getWordManager();
    const bool playing = stage == PlaySession::PLAYING;
    on.newGame = stage != PlaySession::WAITING;
    // Hints and the solution search the word graph: until it is built they
    // stay off rather than hold up the window. A clue ladder's need none.
    on.help = playing && (session.graphReady() || session.game().isClueLadder());
    on.undo = playing && chain.getCurrentIndex() > 1;
    on.redo = playing && chain.getCurrentIndex() < chain.getWordList().size();
    on.share = !session.shareText().empty();
    return on;
}

} // namespace

WindowState WindowState::of(const PlaySession& session)
{
    WindowState state;
    const Stage stage = session.stage();
    state.stage = stage;
    state.title = titleOf(session, stage);
    state.status = statusOf(session, stage);
    state.settings = session.settings();
    state.languages = session.languages();
    state.folding = LetterFolding::forLanguage(session.listLanguage());
    state.language = state.settings.language.empty() ? session.listLanguage() : state.settings.language;
    state.statusFields = state.settings.showDistance ? 2 : 1;
    if (state.settings.showDistance)
        state.distance = distanceOf(session, stage);
    state.commands = commandsOf(session, stage);
    // Once a game has ended, how it went stands in the first screen's place.
    state.firstScreen = stage == PlaySession::FRESH || stage == PlaySession::NO_GAME ||
                        stage == PlaySession::SHOWING_PLAYED;
    state.board = boardOf(session, stage);
    state.end = EndOfGame::of(session);
    state.notice = session.notice();
    return state;
}
