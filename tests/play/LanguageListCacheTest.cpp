// A language's made list kept in the cache folder: read back as made, made
// again when a source changed or the file is damaged, and never a reason
// the game cannot play (a folder that cannot be written, a write cut short).

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LanguageListCache.h"
#include "LanguageWordList.h"
#include "PlayTestSupport.h"

namespace {

const std::string FIXTURES = RUNGLE_TEST_LANGUAGES;

// The German fixture's sources, copied into the test's folder so that a
// test can change them.
LanguageSources germanSources(const TempFolder& folder)
{
    folder.write("ngerman", TempFolder::contentOf(FIXTURES + "/ngerman"));
    folder.write("de_DE.lm", TempFolder::contentOf(FIXTURES + "/de_DE.lm"));
    folder.write("word_list.de.blocked", TempFolder::contentOf(FIXTURES + "/word_list.de.blocked"));
    LanguageSources sources;
    sources.wordList = folder.file("ngerman");
    sources.frequencyModel = folder.file("de_DE.lm");
    sources.blockList = folder.file("word_list.de.blocked");
    return sources;
}

void expectSameList(const LanguageWords& got, const LanguageWords& expected)
{
    EXPECT_EQ(got.status, LanguageWords::MADE);
    EXPECT_EQ(got.words, expected.words);
    EXPECT_EQ(got.commonWords, expected.commonWords);
}

class LanguageListCacheTest : public ::testing::Test
{
protected:
    LanguageListCacheTest()
        : sources(germanSources(folder)), cache(folder.file("cache")), made(LanguageWordList::make("de", sources))
    {
    }

    LanguageListCache::Found found() const
    {
        LanguageWords kept;
        return cache.read("de", sources, kept);
    }

    // load() with what it says on standard error.
    LanguageWords load(std::string& said) const
    {
        ::testing::internal::CaptureStderr();
        LanguageWords loaded = cache.load("de", sources);
        said = ::testing::internal::GetCapturedStderr();
        return loaded;
    }

    TempFolder folder;
    LanguageSources sources;
    LanguageListCache cache;
    LanguageWords made;
};

TEST_F(LanguageListCacheTest, KeepsTheMadeListAndReadsItBackEqual)
{
    ASSERT_EQ(made.status, LanguageWords::MADE);
    ASSERT_FALSE(made.words.empty());
    EXPECT_EQ(found(), LanguageListCache::MISSING);
    std::string said;
    expectSameList(load(said), made);
    EXPECT_EQ(said, "");
    EXPECT_EQ(folder.names("cache"), std::vector<std::string>{"words.de.list"});

    LanguageWords kept;
    ASSERT_EQ(cache.read("de", sources, kept), LanguageListCache::FRESH);
    expectSameList(kept, made);
    LanguageListCache::Kept views;
    ASSERT_EQ(cache.read("de", sources, views), LanguageListCache::FRESH);
    EXPECT_EQ(std::vector<std::string>(views.words.begin(), views.words.end()), made.words);
    EXPECT_EQ(views.commonWords, made.commonWords);
    // A second start takes the kept list, not a new one.
    const std::string written = folder.read("cache/words.de.list");
    expectSameList(load(said), made);
    EXPECT_EQ(folder.read("cache/words.de.list"), written);
}

TEST_F(LanguageListCacheTest, TheCacheFolderIsTheUsersCacheFolder)
{
    const char* was = std::getenv("XDG_CACHE_HOME");
    const std::string kept = was ? was : "";
    setenv("XDG_CACHE_HOME", "/somewhere/cache", 1);
    EXPECT_EQ(LanguageListCache::userFolder(), "/somewhere/cache/rungle");
    // A relative one is ignored, as the XDG base directories are.
    setenv("XDG_CACHE_HOME", "relative", 1);
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') {
        EXPECT_EQ(LanguageListCache::userFolder(), std::string(home) + "/.cache/rungle");
    }
    if (was)
        setenv("XDG_CACHE_HOME", kept.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
}

struct SourceChange {
    const char* name;
    // Changes one source file of the copies in the folder.
    void (*change)(const TempFolder& folder);
    // A word that the list made again holds, or lacks, after it.
    const char* word;
    bool held;
};

void PrintTo(const SourceChange& c, std::ostream* os) { *os << c.name; }

class ChangedSourceTest : public LanguageListCacheTest, public ::testing::WithParamInterface<SourceChange>
{
};

// An upgraded package or an edited block list: the kept list is stale, the
// list is made from the sources as they are now, and kept again.
TEST_P(ChangedSourceTest, MakesTheListAgain)
{
    const SourceChange& c = GetParam();
    std::string said;
    load(said);
    c.change(folder);
    EXPECT_EQ(found(), LanguageListCache::STALE);
    const LanguageWords again = load(said);
    EXPECT_EQ(said, "");
    expectSameList(again, LanguageWordList::make("de", sources));
    EXPECT_EQ(std::count(again.words.begin(), again.words.end(), c.word), c.held ? 1 : 0);
    EXPECT_EQ(found(), LanguageListCache::FRESH);
}

// The same size and bytes but another modification time, as a package
// reinstalled over itself or a file edited back: still made again.
void touchWordList(const TempFolder& folder)
{
    struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, folder.file("ngerman").c_str(), times, 0), 0) << std::strerror(errno);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ChangedSourceTest,
    ::testing::Values(
        SourceChange{"WordListGrew",
                     [](const TempFolder& folder) {
                         folder.write("ngerman", folder.read("ngerman") + "Zugspitze\n");
                     },
                     "zugspitze", true},
        SourceChange{"WordListTouched", touchWordList, "haus", true},
        SourceChange{"WordBlocked",
                     [](const TempFolder& folder) {
                         folder.write("word_list.de.blocked", folder.read("word_list.de.blocked") + "gehen\n");
                     },
                     "gehen", false}),
    [](const ::testing::TestParamInfo<SourceChange>& info) { return std::string(info.param.name); });

struct Damage {
    const char* name;
    std::string (*damage)(const std::string& file);
};

void PrintTo(const Damage& c, std::ostream* os) { *os << c.name; }

class DamagedCacheTest : public LanguageListCacheTest, public ::testing::WithParamInterface<Damage>
{
};

// Never the player's data: a damaged file is said once on standard error,
// the list made again, and the file written over.
TEST_P(DamagedCacheTest, MakesTheListAgainAndRewritesIt)
{
    std::string said;
    load(said);
    const std::string path = folder.file("cache/words.de.list");
    const std::string good = TempFolder::contentOf(path);
    folder.write("cache/words.de.list", GetParam().damage(good));
    EXPECT_EQ(found(), LanguageListCache::DAMAGED);
    expectSameList(load(said), made);
    EXPECT_NE(said.find("the kept de word list " + path + " is damaged: it is made again"), std::string::npos)
        << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(TempFolder::contentOf(path), good);
    EXPECT_EQ(found(), LanguageListCache::FRESH);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedCacheTest,
    ::testing::Values(
        Damage{"Empty", [](const std::string&) { return std::string(); }},
        Damage{"CutShort", [](const std::string& file) { return file.substr(0, file.size() / 2); }},
        Damage{"LastByteGone", [](const std::string& file) { return file.substr(0, file.size() - 1); }},
        Damage{"ByteChanged",
               [](const std::string& file) {
                   std::string changed = file;
                   changed[changed.size() / 2] ^= 0x20;
                   return changed;
               }},
        Damage{"WordsSwapped",
               // The same bytes in another order.
               [](const std::string& file) {
                   std::string swapped = file;
                   swapped.replace(file.find("\ngehen\ngehst\n"), 12, "\ngehst\ngehen");
                   return swapped;
               }},
        Damage{"NotOurs", [](const std::string&) { return std::string("\x7f" "ELF\x02\x01\x01", 7); }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// Another format's file (an older game's) is made again without a word.
TEST_F(LanguageListCacheTest, AnotherFormatIsStale)
{
    std::filesystem::create_directories(folder.file("cache"));
    folder.write("cache/words.de.list", "rungle language list 0\nlanguage de\n");
    EXPECT_EQ(found(), LanguageListCache::STALE);
    std::string said;
    expectSameList(load(said), made);
    EXPECT_EQ(said, "");
    EXPECT_EQ(found(), LanguageListCache::FRESH);
}

// A file where the cache folder should be: nothing can be kept, and the
// list is made at every start, said on standard error.
TEST_F(LanguageListCacheTest, AFolderThatCannotBeWrittenStillGivesTheList)
{
    folder.write("cache", "not a folder");
    std::string said;
    expectSameList(load(said), made);
    EXPECT_NE(said.find("the de word list could not be kept in " + folder.file("cache")), std::string::npos) << said;
    EXPECT_EQ(found(), LanguageListCache::MISSING);
    EXPECT_EQ(folder.read("cache"), "not a folder");
}

TEST_F(LanguageListCacheTest, NoFolderKeepsNothing)
{
    const LanguageListCache none{std::string()};
    EXPECT_EQ(none.pathOf("de").empty(), false);
    expectSameList(none.load("de", sources), made);
    LanguageWords kept;
    EXPECT_EQ(none.read("de", sources, kept), LanguageListCache::MISSING);
    EXPECT_FALSE(none.write("de", sources, made));
}

// A write cut short leaves neither a part of the new file nor a temporary
// one, and the kept file before it as it was.
TEST_F(LanguageListCacheTest, AFailedWriteLeavesNoPartOfTheFile)
{
    const LanguageListCache failing(folder.file("cache"), [](const char*, const char*) {
        errno = EIO;
        return -1;
    });
    EXPECT_FALSE(failing.write("de", sources, made));
    EXPECT_EQ(folder.names("cache"), std::vector<std::string>{});

    ASSERT_TRUE(cache.write("de", sources, made));
    const std::string kept = folder.read("cache/words.de.list");
    LanguageWords other = made;
    other.words.pop_back();
    EXPECT_FALSE(failing.write("de", sources, other));
    EXPECT_EQ(folder.names("cache"), std::vector<std::string>{"words.de.list"});
    EXPECT_EQ(folder.read("cache/words.de.list"), kept);
    EXPECT_EQ(found(), LanguageListCache::FRESH);
}

// As a player who is not root finds a folder made read-only.
TEST_F(LanguageListCacheTest, AReadOnlyFolderIsLeftEmpty)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder";
    std::filesystem::create_directories(folder.file("cache"));
    ASSERT_EQ(chmod(folder.file("cache").c_str(), 0555), 0);
    std::string said;
    expectSameList(load(said), made);
    EXPECT_NE(said.find("could not be kept"), std::string::npos) << said;
    EXPECT_EQ(folder.names("cache"), std::vector<std::string>{});
    chmod(folder.file("cache").c_str(), 0755);
}

} // namespace
