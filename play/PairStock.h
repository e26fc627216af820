#ifndef RUNGLE_PAIRSTOCK_H
#define RUNGLE_PAIRSTOCK_H

#include <cstddef>
#include <queue>

#include <boost/shared_ptr.hpp>
#include <wx/string.h>

#include "StartEndPair.h"

// The ready pairs the generator keeps coming, for the settings in force.
// Pairs come numbered with the settings they were drawn for, and those of
// earlier settings are dropped; once the generator says no pair will come,
// the reason is kept to tell the player instead of waiting.
class PairStock
{
public:
    typedef boost::shared_ptr<StartEndPair> Pair;
    typedef std::queue<Pair> Pairs;

    // wanted: how many pairs the generator keeps ready.
    explicit PairStock(std::size_t wanted);

    // The settings changed: the stock empties and from now on takes only
    // pairs drawn under the number returned.
    long startAfresh();
    long generation() const { return current; }
    // Whether a report of the generator made under this number still counts.
    bool isCurrent(long generation) const { return generation == current; }

    // Keeps a pair; true when the stock now holds more than wanted, so that
    // the generator may rest.
    bool add(const Pair& pair);
    // The next pair, none when the stock is empty. wantMore says whether the
    // stock has fallen below what is wanted.
    Pair take(bool& wantMore);
    const Pairs& pairs() const { return held; }
    void clear();

    // The word list has no pair for the settings; forgotten when they change.
    void noPairs(const wxString& why);
    // The generator has stopped for good.
    void generatorFailed(const wxString& why);
    // Why no pair will come; empty while pairs may still come.
    const wxString& problem() const { return supplyProblem; }

private:
    std::size_t wanted;
    Pairs held;
    long current = 0;
    wxString supplyProblem;
    bool failed = false;
};

#endif
