// The part of the chain the window shows: all of a short one, the last words
// of a long one behind an ellipsis.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChainView.h"

namespace {

struct ChainCase
{
    const char* name;
    std::size_t words;
    std::size_t count;
    std::size_t maxWords;
    const char* shown;
};

class ChainViewTest : public ::testing::TestWithParam<ChainCase>
{
};

TEST_P(ChainViewTest, ShowsTheLastWordsInEffect)
{
    std::vector<wxString> chain;
    for (std::size_t i = 0; i < GetParam().words; ++i)
        chain.push_back(wxString::Format("w%d", static_cast<int>(i)));
    EXPECT_EQ(ChainView::text(chain, GetParam().count, GetParam().maxWords).utf8_string(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Chains, ChainViewTest,
    ::testing::Values(ChainCase{"NoGame", 0, 0, 3, ""},
                      ChainCase{"Short", 2, 2, 3, "w0 w1 "},
                      ChainCase{"JustFits", 3, 3, 3, "w0 w1 w2 "},
                      ChainCase{"OneTooMany", 4, 4, 3, "\xE2\x80\xA6 w1 w2 w3 "},
                      // Words undo stepped over are not shown, and do not push others out.
                      ChainCase{"UndoneWordsLeftOut", 6, 3, 3, "w0 w1 w2 "},
                      ChainCase{"LongChainUndone", 20000, 10, 3, "\xE2\x80\xA6 w7 w8 w9 "},
                      ChainCase{"CountPastTheChain", 2, 5, 3, "w0 w1 "}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

// However long the chain, what is shown stays as short as its last words.
TEST(ChainViewLengthTest, IsBoundedByTheWordsShown)
{
    const std::vector<wxString> chain(20000, wxString("abcdefgh"));
    EXPECT_EQ(ChainView::text(chain, chain.size()).length(), 2 + ChainView::MAX_WORDS_SHOWN * 9);
}

} // namespace
