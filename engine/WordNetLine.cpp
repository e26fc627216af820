#include "WordNetLine.h"

#include <utility>

namespace {

// Larger than any count of WordNet's, small enough that sums of them cannot
// overflow.
const std::size_t MAX_NUMBER_DIGITS = 9;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && isBlank(line[at]))
            ++at;
        const std::size_t start = at;
        while (at < line.size() && !isBlank(line[at]))
            ++at;
        if (at > start)
            fields.push_back(line.substr(start, at - start));
    }
    return fields;
}

// Decimal digits only: no sign, no blanks, no base prefix.
bool parseDigits(const std::string& text, std::size_t most, std::uint64_t& number)
{
    if (text.empty() || text.size() > most)
        return false;
    number = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return true;
}

bool isPrintable(const std::string& line)
{
    for (char c : line) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < ' ' || byte == 0x7F)
            return false;
    }
    return true;
}

std::string offsetText(std::uint64_t offset)
{
    std::string text(WordNetLine::OFFSET_DIGITS, '0');
    for (std::size_t i = text.size(); i-- > 0 && offset > 0; offset /= 10)
        text[i] = static_cast<char>('0' + offset % 10);
    return offset == 0 ? text : std::string();
}

} // namespace

bool WordNetLine::parseIndex(const std::string& line, Index& index)
{
    const std::vector<std::string> fields = fieldsOf(line);
    std::uint64_t senses = 0;
    std::uint64_t links = 0;
    if (fields.size() < 4 || !parseDigits(fields[2], MAX_NUMBER_DIGITS, senses) ||
        !parseDigits(fields[3], MAX_NUMBER_DIGITS, links) || links > fields.size())
        return false;
    const std::size_t tagged = 4 + static_cast<std::size_t>(links) + 1;
    std::uint64_t taggedSenses = 0;
    if (tagged + 1 + senses != fields.size() || !parseDigits(fields[tagged], MAX_NUMBER_DIGITS, taggedSenses))
        return false;
    std::vector<std::uint64_t> offsets;
    for (std::size_t i = tagged + 1; i < fields.size(); ++i) {
        std::uint64_t offset = 0;
        if (fields[i].size() != OFFSET_DIGITS || !parseDigits(fields[i], OFFSET_DIGITS, offset))
            return false;
        offsets.push_back(offset);
    }
    index.lemma = fields[0];
    index.taggedSenses = taggedSenses;
    index.offsets = std::move(offsets);
    return true;
}

std::string WordNetLine::glossAt(const std::string& line, std::uint64_t offset)
{
    const std::string start = offsetText(offset);
    if (start.empty() || line.compare(0, start.size() + 1, start + " ") != 0 || !isPrintable(line))
        return std::string();
    const std::size_t bar = line.find(" | ");
    if (bar == std::string::npos)
        return std::string();
    std::size_t from = bar + 3;
    while (from < line.size() && line[from] == ' ')
        ++from;
    std::string gloss = line.substr(from);
    const std::size_t example = gloss.find("; \"");
    if (example != std::string::npos)
        gloss.erase(example);
    while (!gloss.empty() && (gloss.back() == ' ' || gloss.back() == ';'))
        gloss.pop_back();
    return gloss;
}
