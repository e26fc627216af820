#ifndef RUNGLE_STANDARDSTREAMS_H
#define RUNGLE_STANDARDSTREAMS_H

// A program started with standard input, output or error closed would hand
// descriptors 0 to 2 to the next files it opens (the X connection, say) and
// then write its own output into them. Called first thing in main.
class StandardStreams
{
public:
    enum { INPUT = 1, OUTPUT = 2, ERROR = 4 };

    // Opens each closed descriptor of 0, 1 and 2 on /dev/null; returns the
    // streams that were closed, as a set of the flags above.
    static int reopenClosed();

private:
    StandardStreams() = delete;
};

#endif
