#include "ReadBudget.h"

ReadBudget::ReadBudget(std::uint64_t bytes, Clock::duration time) : left(bytes), deadline(Clock::now() + time) {}

bool ReadBudget::spend(std::uint64_t bytes)
{
    if (refused || bytes > left || Clock::now() >= deadline) {
        refused = true;
        return false;
    }
    left -= bytes;
    spent += bytes;
    return true;
}
