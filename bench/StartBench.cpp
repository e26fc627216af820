// How long the game's window takes from the start of its process to its
// first paint, beside a bare wxWidgets frame timed in the same run: the two
// are started alternately as child processes of this one, each printing a
// line from inside its first paint, and the time is taken here, from the
// start of the child to that line. The game's child does what the game
// does before its window shows (the data folder and the catalogs before the
// toolkit starts, the frame with the word list read on a thread beside the
// toolkit's start and the frame's making, the player's settings,
// statistics and kept game) in a scratch configuration and data folder, so
// that every start is a first start. Run under an X server, from the folder that holds the word list:
//   rungle_start_bench [ROUNDS]
// It prints both starts' median and mean, the ratio of the medians and the
// median of each round's own ratio (its two starts back to back), and
// the game child's own split of the time before the first paint (the frame
// with the word list, the player's files, to the paint). Then each child's
// resident memory (VmRSS, and its height VmHWM, from /proc/self/status):
// the bare frame's at its first paint, the game's once its window has
// painted, its word graph is built and a first pair drawn on it, with the
// time that took from the start of the process. With a
// second argument, the game's children read that word list instead of the
// shipped one:
//   rungle_start_bench [ROUNDS [WORD_LIST]]
// When Debian's German files are installed, each round also starts the game
// with its settings choosing German words ([Game] Language=de, in a
// configuration folder of its own), twice: once reading the list kept from
// the last German start (the cache, made by an untimed start before the
// rounds) and once with the cache removed first, so that it makes the list
// from Debian's files as a first German start does. Their medians are
// printed against the English start's, from the same rounds.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <gtk/gtk.h>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/wx.h>

#include "LanguageListCache.h"
#include "LanguageWordList.h"
#include "Match.h"
#include "NeighbourGraph.h"
#include "PairDrawer.h"
#include "RungleFrame.h"
#include "SavedGameFile.h"
#include "SettingsFile.h"
#include "StatisticsFile.h"
#include "Translations.h"
#include "WallClock.h"
#include "WordListLanguage.h"
#include "WordListPreload.h"

extern char** environ;

namespace {

double processStartMs = 0;
double frameMs = 0;
double filesMs = 0;
double languageMs = 0;
bool waitForGraph = false;

// A line of /proc/self/status in MiB ("VmRSS:", "VmHWM:"), 0 when missing.
double statusMiB(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, key.size(), key) == 0)
            return std::atof(line.c_str() + key.size()) / 1024;
    return 0;
}

// The first paint of the frame: the child says so and ends at once, its
// work done. The game's child first waits for its word graph, which the pair
// generator builds at once, so that its memory is the game's in play.
gboolean OnFirstDraw(GtkWidget*, cairo_t*, gpointer)
{
    const double paintedMs = wallMs() - processStartMs;
    // The game's memory once its graph is built, and then the first pair as
    // the game draws one, from every word of the list, which the game's own
    // pair generator is drawing meanwhile too.
    const NeighbourGraph* graph = waitForGraph ? Match::instance()->neighbourGraph() : nullptr;
    const double residentMiB = statusMiB("VmRSS:");
    const double peakMiB = statusMiB("VmHWM:");
    if (graph) {
        std::mt19937_64 random(1);
        PairDrawer::Pair pair;
        PairDrawer(*graph, PairDrawer::allIds(*graph)).draw(PairDrawer::Band{4, 8}, [&random] { return random(); },
                                                            pair);
    }
    const double pairMs = wallMs() - processStartMs;
    std::printf("painted %.3f %.3f %.3f %.3f %.3f %.3f %.3f\n", frameMs, filesMs, paintedMs, pairMs, residentMiB,
                peakMiB, languageMs);
    std::fflush(stdout);
    _exit(0);
}

void reportFirstPaint(wxFrame* frame)
{
    g_signal_connect_after(frame->GetHandle(), "draw", G_CALLBACK(OnFirstDraw), nullptr);
}

// What the game does before the toolkit starts: its data folder (here the
// program's own) and its catalogs, found through an application object
// lent for the purpose.
void prepareAsTheGameDoes()
{
    wxAppConsole early;
    early.SetAppName("rungle");
    wxStandardPaths& paths = wxStandardPaths::Get();
    const wxString folder = wxFileName(paths.GetExecutablePath()).GetPath();
    wxSetWorkingDirectory(folder);
    Translations::setUp(folder, paths.GetInstallPrefix());
    delete wxLog::SetActiveTarget(nullptr);
}

class BareStart : public wxApp
{
public:
    bool OnInit() override
    {
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Word Rungle", wxDefaultPosition, wxSize(400, 500));
        new wxPanel(frame);
        reportFirstPaint(frame);
        frame->Show();
        return true;
    }
};

class GameStart : public wxApp
{
public:
    // As the game's application.
    wxLayoutDirection GetLayoutDirection() const override { return wxLayout_Default; }

    bool OnInit() override
    {
        SetAppName("rungle");
        // As the game does: the settings read and the language of the words
        // prepared before the window is made for its list.
        const double languageStart = wallMs();
        settings.reset(new SettingsFile(SettingsFile::defaultPath()));
        WordListLanguage::prepare(settings->settings());
        languageMs = wallMs() - languageStart;
        const double start = wallMs();
        RungleFrame* frame = new RungleFrame(_("Word Rungle"), wxDefaultPosition, wxSize(450, 500));
        frameMs = wallMs() - start;
        frame->useSettings(settings.get());
        statistics.reset(new StatisticsFile(StatisticsFile::defaultPath()));
        frame->useStatistics(statistics.get());
        saved.reset(new SavedGameFile(SavedGameFile::defaultPath()));
        frame->useSavedGame(saved.get());
        filesMs = wallMs() - start - frameMs;
        reportFirstPaint(frame);
        frame->Show();
        SetTopWindow(frame);
        return true;
    }

private:
    std::unique_ptr<SettingsFile> settings;
    std::unique_ptr<StatisticsFile> statistics;
    std::unique_ptr<SavedGameFile> saved;
};

struct Start {
    double ms = -1;
    double frameMs = 0;
    double filesMs = 0;
    double graphMs = 0;
    double residentMiB = 0;
    double peakMiB = 0;
    double languageMs = 0;
};

// One child's start to its first paint, or -1 when it did not paint.
Start timeChild(const char* self, const char* mode)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return Start();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    char* argv[] = {const_cast<char*>(self), const_cast<char*>(mode), nullptr};
    const double start = wallMs();
    pid_t child = 0;
    const int failed = posix_spawn(&child, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    Start result;
    if (failed == 0) {
        FILE* out = fdopen(pipeFds[0], "r");
        char line[256] = "";
        double childMs = 0;
        const bool painted = std::fgets(line, sizeof line, out) &&
                             std::sscanf(line, "painted %lf %lf %lf %lf %lf %lf %lf", &result.frameMs,
                                         &result.filesMs, &childMs, &result.graphMs, &result.residentMiB,
                                         &result.peakMiB, &result.languageMs) == 7;
        // The paint's own time, not the wait for the graph after it.
        if (painted)
            result.ms = wallMs() - start - (result.graphMs - childMs);
        std::fclose(out);
        int status = 0;
        waitpid(child, &status, 0);
    } else {
        close(pipeFds[0]);
    }
    return result;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double mean(const std::vector<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

// The game's children read the list at path: a scratch folder holds it as
// word_list.txt, linked, since the game reads that name from its folder.
bool useWordList(const char* path)
{
    char folder[] = "/tmp/rungle-start-words.XXXXXX";
    const std::string full = std::filesystem::absolute(path).string();
    if (!mkdtemp(folder) || symlink(full.c_str(), (std::string(folder) + "/word_list.txt").c_str()) != 0) {
        std::perror("rungle_start_bench: the word list's folder");
        return false;
    }
    setenv("RUNGLE_START_BENCH_WORDS", folder, 1);
    return true;
}

// The German starts' figures, against the English ones of the same rounds.
void printGerman(const char* what, const std::vector<Start>& german, const std::vector<double>& english)
{
    std::vector<double> ms, language, ratios;
    for (std::size_t i = 0; i < german.size(); ++i) {
        ms.push_back(german[i].ms);
        language.push_back(german[i].languageMs);
        ratios.push_back(german[i].ms / english[i]);
    }
    std::printf("  %-22s median %7.1f ms  mean %7.1f ms  (its list ready in %.1f ms)  against English: %.2f, "
                "median of each round's ratio %.2f\n",
                what, median(ms), mean(ms), median(language), median(ms) / median(english), median(ratios));
}

int runBoth(const char* self, int rounds)
{
    // The player's own files stay out of it.
    char scratch[] = "/tmp/rungle-start-bench.XXXXXX";
    if (!mkdtemp(scratch)) {
        std::perror("rungle_start_bench: a scratch folder");
        return 1;
    }
    setenv("XDG_CONFIG_HOME", scratch, 1);
    setenv("XDG_DATA_HOME", scratch, 1);
    setenv("XDG_CACHE_HOME", (std::string(scratch) + "/cache").c_str(), 1);
    const std::vector<std::string> installed = LanguageWordList::installed(std::string());
    const bool german = std::find(installed.begin(), installed.end(), "de") != installed.end();
    std::vector<const char*> modes{"bare", "game"};
    if (german) {
        modes.push_back("game-de");
        modes.push_back("game-de-fresh");
    }
    std::vector<double> bare;
    std::vector<double> game;
    std::vector<double> frames;
    std::vector<double> files;
    std::vector<double> ratios;
    std::vector<double> graphs;
    std::vector<double> bareResident, gameResident, gamePeak, residentRatios;
    std::vector<Start> germanKept, germanMade;
    // One start of each first, untimed, so that all find the files in the
    // page cache, and the German list is kept for the next German start.
    for (const char* mode : modes)
        timeChild(self, mode);
    for (int round = 0; round < rounds; ++round) {
        // Each in turn first, so that none always follows another.
        std::vector<Start> starts(modes.size());
        for (std::size_t k = 0; k < modes.size(); ++k) {
            const std::size_t which = (k + static_cast<std::size_t>(round)) % modes.size();
            starts[which] = timeChild(self, modes[which]);
        }
        for (const Start& start : starts)
            if (start.ms < 0) {
                std::fprintf(stderr, "a child did not paint: is there an X server (DISPLAY)?\n");
                return 1;
            }
        const Start& b = starts[0];
        const Start& g = starts[1];
        bare.push_back(b.ms);
        ratios.push_back(g.ms / b.ms);
        game.push_back(g.ms);
        frames.push_back(g.frameMs);
        files.push_back(g.filesMs);
        graphs.push_back(g.graphMs);
        bareResident.push_back(b.residentMiB);
        gameResident.push_back(g.residentMiB);
        gamePeak.push_back(g.peakMiB);
        residentRatios.push_back(g.residentMiB / b.residentMiB);
        if (german) {
            germanKept.push_back(starts[2]);
            germanMade.push_back(starts[3]);
        }
    }
    std::printf("start to first paint, %d starts each:\n", rounds);
    std::printf("  bare frame   median %7.1f ms  mean %7.1f ms\n", median(bare), mean(bare));
    std::printf("  game window  median %7.1f ms  mean %7.1f ms\n", median(game), mean(game));
    std::printf("    of which: frame with the word list read beside it %.1f ms, player's files %.1f ms (medians)\n",
                median(frames), median(files));
    std::printf("  ratio of the medians: %.2f\n", median(game) / median(bare));
    // Each round's two starts follow each other, so that a slower spell of
    // a shared machine slows both: the median of the rounds' own ratios
    // leaves such spells out where the ratio of the medians does not.
    std::printf("  median of each round's ratio: %.2f\n", median(ratios));
    if (german) {
        std::printf("the game window with German words (settings [Game] Language=de), same rounds:\n");
        printGerman("its kept list read", germanKept, game);
        printGerman("its list made afresh", germanMade, game);
    } else {
        std::printf("the German start is left out: Debian's German files are not installed\n");
    }
    std::printf("resident memory (medians):\n");
    std::printf("  bare frame at its first paint     %7.1f MiB\n", median(bareResident));
    std::printf("  game window with its graph built  %7.1f MiB (at most %.1f MiB on the way), its first pair %.0f ms "
                "after the start\n",
                median(gameResident), median(gamePeak), median(graphs));
    std::printf("  median of each round's ratio: %.2f\n", median(residentRatios));
    // The kept German list is some megabytes.
    std::error_code error;
    std::filesystem::remove_all(scratch, error);
    return 0;
}

// A German start: settings of its own that choose German words, in a
// configuration folder beside the English starts' (which stays empty, so
// that theirs are first starts); afresh, without the list kept by the last.
void chooseGerman(bool afresh)
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string folder = std::string(config ? config : "/tmp") + "/german";
    std::error_code error;
    std::filesystem::create_directories(folder + "/rungle", error);
    std::ofstream(folder + "/rungle/settings.conf") << "[Game]\nLanguage=de\n";
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    if (afresh)
        std::filesystem::remove(LanguageListCache(LanguageListCache::userFolder()).pathOf("de"), error);
}

} // namespace

int main(int argc, char** argv)
{
    processStartMs = wallMs();
    if (argc == 2 && std::strcmp(argv[1], "bare") == 0) {
        wxApp::SetInstance(new BareStart());
        return wxEntry(argc, argv);
    }
    const bool germanStart = argc == 2 && std::strncmp(argv[1], "game-de", 7) == 0;
    if (germanStart)
        chooseGerman(std::strcmp(argv[1], "game-de-fresh") == 0);
    if ((argc >= 2 && std::strcmp(argv[1], "game") == 0) || germanStart) {
        prepareAsTheGameDoes();
        waitForGraph = true;
        // Another list, as its copy named word_list.txt in a folder of its own.
        if (const char* folder = std::getenv("RUNGLE_START_BENCH_WORDS"))
            wxSetWorkingDirectory(folder);
        // As the game does: the word list read while the toolkit starts
        // and the frame is made, which waits for it.
        WordListPreload preload;
        wxApp::SetInstance(new GameStart());
        return wxEntry(argc, argv);
    }
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 10;
    if (argc > 2 && !useWordList(argv[2]))
        return 1;
    return runBoth("/proc/self/exe", rounds > 0 ? rounds : 10);
}
