#include "Dictionary.h"

WordStore& Dictionary::ownStore()
{
    if (words.use_count() > 1)
        words = std::make_shared<WordStore>(*words);
    return *words;
}

Dictionary::const_iterator Dictionary::find(std::string_view word) const
{
    const std::uint32_t index = words->indexOf(word);
    return index == WordStore::NO_WORD ? end() : const_iterator(this, index);
}

std::pair<Dictionary::const_iterator, bool> Dictionary::insert(std::string_view word)
{
    bool isNew = false;
    const std::uint32_t index = ownStore().add(word, isNew);
    return {index == WordStore::NO_WORD ? end() : const_iterator(this, index), isNew};
}

void Dictionary::reserve(std::size_t count, std::size_t wordBytes)
{
    ownStore().reserve(count, wordBytes);
}

void Dictionary::shrinkToFit()
{
    ownStore().shrinkToFit();
}

void Dictionary::clear()
{
    words = std::make_shared<WordStore>();
}

void Dictionary::swap(Dictionary& other) noexcept
{
    words.swap(other.words);
}

bool Dictionary::operator==(const Dictionary& other) const
{
    if (size() != other.size())
        return false;
    for (std::size_t k = 0; k < size(); ++k)
        if (other.count(wordAt(k)) == 0)
            return false;
    return true;
}

std::size_t Dictionary::memoryBytes() const
{
    return words->memoryBytes();
}
