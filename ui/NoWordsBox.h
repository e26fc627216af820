#ifndef RUNGLE_NOWORDSBOX_H
#define RUNGLE_NOWORDSBOX_H

struct WordListLoad;

// A start without words: why the word list gave none, on standard error in
// full and in a box the player must close, after which the window closes.
class NoWordsBox
{
public:
    static void show(const WordListLoad& load);

private:
    NoWordsBox() = delete;
};

#endif
