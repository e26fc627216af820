#include "PairStock.h"

PairStock::PairStock(std::size_t wanted) : wanted(wanted)
{
}

long PairStock::startAfresh()
{
    clear();
    ++current;
    // A failed generator stays failed whatever the settings.
    if (!failed)
        supplyProblem.clear();
    return current;
}

bool PairStock::add(const Pair& pair)
{
    held.push(pair);
    return held.size() > wanted;
}

PairStock::Pair PairStock::take(bool& wantMore)
{
    wantMore = false;
    if (held.empty())
        return Pair();
    Pair next = held.front();
    held.pop();
    wantMore = held.size() < wanted;
    return next;
}

void PairStock::clear()
{
    Pairs().swap(held);
}

void PairStock::noPairs(const wxString& why)
{
    supplyProblem = why;
}

void PairStock::generatorFailed(const wxString& why)
{
    failed = true;
    supplyProblem = why;
}
