#ifndef RUNGLE_WORDLISTPRELOAD_H
#define RUNGLE_WORDLISTPRELOAD_H

#include <thread>

// Reads the font configuration, starts the reader of scalable pictures and
// then reads the word list (Match::instance()) on a thread of its own while
// the window's first parts are built, so that the frame, whose text and
// radio buttons need the first two and whose own Match::instance() waits
// for the last, shows sooner. Start it once the
// working directory and the catalogs are set up; finish() (or the
// destructor) joins the thread. When no thread can be started the frame
// simply reads the list itself.
class WordListPreload
{
public:
    WordListPreload();
    ~WordListPreload();
    WordListPreload(const WordListPreload&) = delete;
    WordListPreload& operator=(const WordListPreload&) = delete;

    void finish();

private:
    std::thread reader;
};

#endif
