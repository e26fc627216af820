#ifndef RUNGLE_DICTIONARY_H
#define RUNGLE_DICTIONARY_H

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "WordStore.h"

// Every word the game accepts, compared exactly: a set of strings kept
// compact, since a list may hold a million words. The words lie one after
// the other in one buffer, each found through an open-addressing table of
// their ids, instead of each being a string and a node of its own: a word
// costs its bytes and about twenty more, not about eighty. The store
// (WordStore) is shared with the word graph built on it, and with copies of
// the dictionary, until one of them is changed: an insert then makes the
// dictionary a store of its own first.
//
// It reads like a set of std::string: iterating gives each word as a
// string of its own (in the order of insertion), and wordAt() gives a view
// into the store for the loops that walk every word. The words together
// must stay under 4 GiB and their number under 2^32 - 1; an insert beyond
// that is refused.
class Dictionary
{
public:
    class const_iterator
    {
    public:
        typedef std::forward_iterator_tag iterator_category;
        typedef std::string value_type;
        typedef std::ptrdiff_t difference_type;
        typedef const std::string* pointer;
        typedef std::string reference;

        const_iterator() = default;
        std::string operator*() const { return std::string(words->wordAt(at)); }
        std::string_view view() const { return words->wordAt(at); }
        const_iterator& operator++()
        {
            ++at;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator was = *this;
            ++at;
            return was;
        }
        bool operator==(const const_iterator& other) const { return at == other.at; }
        bool operator!=(const const_iterator& other) const { return at != other.at; }

    private:
        friend class Dictionary;
        const_iterator(const Dictionary* words, std::size_t at) : words(words), at(at) {}
        const Dictionary* words = nullptr;
        std::size_t at = 0;
    };
    typedef const_iterator iterator;
    typedef std::string value_type;
    typedef std::string key_type;
    typedef std::size_t size_type;

    Dictionary() : words(std::make_shared<WordStore>()) {}
    // A copy shares the store; a dictionary moved from keeps its words.
    Dictionary(const Dictionary&) = default;
    Dictionary& operator=(const Dictionary&) = default;
    Dictionary(std::initializer_list<std::string> words) : Dictionary(words.begin(), words.end()) {}
    template <typename Iterator>
    Dictionary(Iterator first, Iterator last) : Dictionary()
    {
        typedef typename std::iterator_traits<Iterator>::iterator_category Category;
        if constexpr (std::is_base_of_v<std::forward_iterator_tag, Category>)
            reserve(static_cast<std::size_t>(std::distance(first, last)));
        for (; first != last; ++first)
            insert(std::string_view(*first));
    }

    std::size_t size() const { return words->size(); }
    bool empty() const { return size() == 0; }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }
    // The word of index k, k below size(): the words keep the order in
    // which they came. Valid until the next insert.
    std::string_view wordAt(std::size_t k) const { return words->wordAt(k); }

    // The bytes of all the words.
    std::size_t byteCount() const { return words->byteCount(); }
    // The store itself, for the word graph to share.
    std::shared_ptr<const WordStore> store() const { return words; }

    const_iterator find(std::string_view word) const;
    std::size_t count(std::string_view word) const { return words->indexOf(word) != WordStore::NO_WORD ? 1 : 0; }
    // The word's place, and whether it is new; a word refused for the
    // store's limits is at end(), not new.
    std::pair<const_iterator, bool> insert(std::string_view word);
    template <typename... Parts>
    std::pair<const_iterator, bool> emplace(Parts&&... parts)
    {
        return insert(std::string(std::forward<Parts>(parts)...));
    }
    // Room for this many words in all, and this many bytes of them.
    void reserve(std::size_t words, std::size_t wordBytes = 0);
    // The buffers cut to what the words take, once they are all in.
    void shrinkToFit();
    void clear();
    void swap(Dictionary& other) noexcept;

    // The same words, whatever their order.
    bool operator==(const Dictionary& other) const;
    bool operator!=(const Dictionary& other) const { return !(*this == other); }

    // What the words and their table hold on the heap.
    std::size_t memoryBytes() const;

private:
    // Makes the store the dictionary's own before a change.
    WordStore& ownStore();

    std::shared_ptr<WordStore> words;
};

#endif
