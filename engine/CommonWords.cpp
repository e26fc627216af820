#include "CommonWords.h"

WordListLoad CommonWords::load(const std::string& path)
{
    Dictionary read;
    const WordListLoad result = WordListFile::load(path, read);
    words.swap(read);
    return result;
}
