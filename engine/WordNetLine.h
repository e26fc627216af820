#ifndef RUNGLE_WORDNETLINE_H
#define RUNGLE_WORDNETLINE_H

#include <cstdint>
#include <string>
#include <vector>

// The two kinds of line of WordNet's database that a look-up reads
// (wndb(5WN)), parsed from their bytes: a line that is not in the format is
// refused whole rather than half understood.
class WordNetLine
{
public:
    // A synset offset is a byte offset into a data file, written with
    // exactly this many digits.
    static const std::size_t OFFSET_DIGITS = 8;

    struct Index
    {
        std::string lemma;
        // How many of its senses WordNet's tagged texts hold: how common it is.
        std::uint64_t taggedSenses = 0;
        // Where each sense's line starts in the data file, in WordNet's order.
        std::vector<std::uint64_t> offsets;
    };

    // An index line: lemma, part of speech, number of senses, number of
    // kinds of link and the links, number of senses again, number of tagged
    // senses, then the offset of each sense. False for any other line.
    static bool parseIndex(const std::string& line, Index& index);
    // The definition in the data line of the sense at offset: the gloss
    // after "| " up to its first quoted example. Empty unless the line
    // starts with that offset as WordNet writes it, holds only printable
    // text, and has a gloss.
    static std::string glossAt(const std::string& line, std::uint64_t offset);
};

#endif
