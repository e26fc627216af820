#ifndef RUNGLE_WORDLISTPRELOAD_H
#define RUNGLE_WORDLISTPRELOAD_H

#include <thread>

// Reads the font configuration and then the word list (Match::instance())
// on a thread of its own while the toolkit starts and the window's first
// parts are made: the window's first text needs the one, and the frame's
// own Match::instance() waits for the other. Start it as soon as the
// working directory is the data folder, before the toolkit; the destructor
// joins the threads. When the settings choose another language, its list
// is made instead, on a thread of its own (WordListLanguage::prepareAhead).
// When no thread can be started the frame simply reads the list itself.
class WordListPreload
{
public:
    WordListPreload();
    ~WordListPreload();
    WordListPreload(const WordListPreload&) = delete;
    WordListPreload& operator=(const WordListPreload&) = delete;

private:
    std::thread reader;
    // Another language's list, when the settings choose one.
    std::thread maker;
};

#endif
