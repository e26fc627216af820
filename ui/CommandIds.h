#ifndef RUNGLE_COMMANDIDS_H
#define RUNGLE_COMMANDIDS_H

// The identifiers of the window's commands and controls, in one place: the
// menus, the tool bar, the panels and the frame's event table all name them.
enum
{
    ID_NEW_GAME = 1,
    ID_PATH_CALCULATOR = 2,
    ID_ABOUT = 3,
    ID_HELP = 4,
    ID_EXIT = 5,
    ID_BUTTON_FIND_PATH = 6,
    ID_BUTTON_UNDO = 7,
    ID_BUTTON_REDO = 8,
    ID_COMBO_BOX = 9,
    // The Game menu: lengths and kinds of words in the order of Settings.
    ID_LENGTH_ANY = 10,
    ID_LENGTH_EASY = 11,
    ID_LENGTH_MEDIUM = 12,
    ID_LENGTH_HARD = 13,
    ID_WORDS_ANY = 14,
    ID_WORDS_COMMON = 15,
    ID_DAILY_PUZZLE = 16,
    ID_HINT = 17,
    ID_SHOW_SOLUTION = 18,
    ID_SHOW_DISTANCE = 19,
    ID_STATISTICS = 20,
    ID_KEYBOARD_SHORTCUTS = 21,
    // Puzzles beyond the drawn ones, and a result to share.
    ID_PAST_DAILY = 40,
    ID_OPEN_PUZZLE_CODE = 41,
    ID_MAKE_PUZZLE = 42,
    ID_SHARE_RESULT = 43,
    // Beside the path calculator's answer: a puzzle of its two words.
    ID_BUTTON_MAKE_PUZZLE = 44,
    // A puzzle whose every rung has a clue, and a sheet of puzzles to print.
    ID_CLUE_LADDER = 45,
    ID_PRINT_SHEET = 46,
    // The languages of the words, in WordLanguage::codes()' order.
    ID_LANGUAGE_FIRST = 60,
    ID_LANGUAGE_LAST = 63
};

#endif
