#ifndef RUNGLE_LANGUAGEBANDS_H
#define RUNGLE_LANGUAGEBANDS_H

#include <string>

#include "Settings.h"

// The steps of the shortest ladder that each length allows in a language's
// list. A language's ladders run shorter or longer than English ones, so
// each language has its own edges, set so that its Easy, Medium and Hard
// hold about the shares of connected common-word pairs that English's do
// (measured by rungle_language_figures; the figures are in the README).
class LanguageBands
{
public:
    // English's bands (Settings::band) for "en" and any code without edges
    // of its own.
    static Settings::Band band(const std::string& code, Settings::Length length);

private:
    LanguageBands() = delete;
};

#endif
