#include "FoldedWords.h"

#include <algorithm>

FoldedWords::FoldedWords(const Dictionary& dictionary, const LetterFolding& folding,
                         const LetterFolding::Frequency& frequency)
    : dictionary(dictionary), folding(folding)
{
    if (folding.getRule() == LetterFolding::NONE)
        return;
    std::vector<std::pair<std::string, std::string>> all;
    for (const std::string& word : dictionary) {
        std::string key = folding.key(word);
        if (key != word)
            all.emplace_back(std::move(key), word);
    }
    // A word of a to z spelt as the key itself competes like any other.
    for (std::size_t k = 0, count = all.size(); k < count; ++k)
        if (dictionary.count(all[k].first) != 0)
            all.emplace_back(all[k].first, all[k].first);
    std::sort(all.begin(), all.end(), [&frequency](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return LetterFolding::shownBefore(a.second, b.second, frequency);
    });
    // The first of each key is the one shown.
    for (auto& entry : all)
        if (shown.empty() || shown.back().first != entry.first)
            shown.push_back(std::move(entry));
    shown.shrink_to_fit();
}

std::string FoldedWords::meant(const std::string& typed) const
{
    if (dictionary.count(typed) != 0)
        return typed;
    if (folding.getRule() == LetterFolding::NONE)
        return std::string();
    const std::string key = folding.key(typed);
    const auto at = std::lower_bound(shown.begin(), shown.end(), key,
                                     [](const auto& entry, const std::string& k) { return entry.first < k; });
    if (at != shown.end() && at->first == key)
        return at->second;
    // The key itself a word, with no other spelling folding to it: "strasse"
    // in a list that only spells it so, typed "straße".
    return dictionary.count(key) != 0 ? key : std::string();
}
