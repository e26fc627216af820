#ifndef RUNGLE_DATA_FILE_TEST_SUPPORT_H
#define RUNGLE_DATA_FILE_TEST_SUPPORT_H

#include <functional>
#include <string>

#include <gtest/gtest.h>

// One way a data file's text can be damaged, for a table of such texts.
struct TextDamage
{
    const char* name;
    std::function<std::string(std::string)> damage;
};

inline std::string damageName(const ::testing::TestParamInfo<TextDamage>& info)
{
    return info.param.name;
}

// The text with the first "from" made "to". A "from" that is not there is a
// failure: the damage would silently not happen.
inline std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

#endif
