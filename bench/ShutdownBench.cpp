// How long the window's shutdown waits for its two background threads: from
// asking both to stop to both having ended, while each is deep in a search
// over the shipped word list (the path finder works through requests between
// yammering and yammered, the longest ladder of the list, and the generator
// draws and searches pairs as it does from start-up), and while the word
// graph of a million-word list is being built, which the first search of
// either thread waits for. Only the stop is timed; starting the threads,
// loading the words and letting the threads get under way is not.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_set>

#include <wx/event.h>
#include <wx/init.h>

#include "FindPathThread.h"
#include "Match.h"
#include "Queue.h"
#include "ThreadJob.h"
#include "WorkerThread.h"

namespace {

typedef std::chrono::steady_clock Clock;

// On the word graph one far-apart search takes some tens of microseconds:
// enough of them keep the path finder busy past the longest delay below.
const int FAR_APART_REQUESTS = 5000;

// The game reads word_list.txt from its working directory, and the build puts
// it beside the programs; a run started elsewhere looks there.
bool findWordList()
{
    if (std::filesystem::exists("word_list.txt"))
        return true;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return false;
    std::filesystem::current_path(program.parent_path(), error);
    return !error && std::filesystem::exists("word_list.txt");
}

// Seconds from the stop request to both threads' end, as the window waits.
double stopBoth(WorkerThread& generator, FindPathThread& pathFinder)
{
    const Clock::time_point start = Clock::now();
    generator.RequestStop();
    pathFinder.RequestStop();
    generator.Wait();
    pathFinder.Wait();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_StopBothThreadsMidSearch(benchmark::State& state)
{
    // wxThread needs the toolkit's base library started; a console one will do.
    static wxInitializer toolkit;
    if (!toolkit.IsOk()) {
        state.SkipWithError("wxWidgets could not be initialised");
        return;
    }
    if (!findWordList()) {
        state.SkipWithError("word_list.txt is neither in the working directory nor beside the program");
        return;
    }
    const Dictionary& dictionary = Match::instance()->getDictionary();
    if (dictionary.count("yammering") == 0 || dictionary.count("yammered") == 0) {
        state.SkipWithError("the word list is not the shipped one");
        return;
    }

    // Built beforehand, so that every stop lands in a search, never in the
    // graph's build.
    Match::instance()->neighbourGraph();
    wxEvtHandler window; // receives the reports; nothing handles them here
    double worstSeconds = 0;
    int iteration = 0;
    for (auto _ : state) {
        Queue workerQueue(&window);
        Queue findPathQueue(&window);
        auto generator = std::make_unique<WorkerThread>(&workerQueue, 1);
        auto pathFinder = std::make_unique<FindPathThread>(&findPathQueue);
        for (int i = 0; i < FAR_APART_REQUESTS; ++i)
            findPathQueue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, "yammering yammered"),
                                  Queue::NORMAL);
        generator->Run();
        pathFinder->Run();
        while (findPathQueue.Stacksize() == FAR_APART_REQUESTS)
            std::this_thread::yield();
        // A different delay each time lands the stop at different points of
        // the searches.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + iteration * 13 % 70));

        const double seconds = stopBoth(*generator, *pathFinder);

        state.SetIterationTime(seconds);
        worstSeconds = std::max(worstSeconds, seconds);
        window.DeletePendingEvents();
        ++iteration;
    }
    state.counters["worst_ms"] = worstSeconds * 1e3;
}

BENCHMARK(BM_StopBothThreadsMidSearch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

// A million distinct words of 3 to 9 random letters, as the hostile-list run
// uses, written once to a scratch file that goes at exit.
const std::string& millionWordFile()
{
    static const std::filesystem::path file = [] {
        std::string folder = (std::filesystem::temp_directory_path() / "rungle-bench-XXXXXX").string();
        if (!mkdtemp(folder.data()))
            return std::filesystem::path();
        const std::filesystem::path made = std::filesystem::path(folder) / "million.txt";
        std::mt19937 random(42);
        std::uniform_int_distribution<int> length(3, 9);
        std::uniform_int_distribution<int> letter('a', 'z');
        std::unordered_set<std::string> words;
        std::ofstream out(made);
        while (words.size() < 1000000) {
            std::string word(static_cast<std::size_t>(length(random)), 'a');
            for (char& c : word)
                c = static_cast<char>(letter(random));
            if (words.insert(word).second)
                out << word << '\n';
        }
        return out ? made : std::filesystem::path();
    }();
    static const struct Remover {
        ~Remover()
        {
            std::error_code ignored;
            std::filesystem::remove_all(file.parent_path(), ignored);
        }
    } remover;
    static const std::string path = file.string();
    return path;
}

void BM_StopBothThreadsWhileTheGraphIsBuilt(benchmark::State& state)
{
    static wxInitializer toolkit;
    if (!toolkit.IsOk()) {
        state.SkipWithError("wxWidgets could not be initialised");
        return;
    }
    const std::string& wordFile = millionWordFile();
    if (wordFile.empty()) {
        state.SkipWithError("the million-word list could not be written");
        return;
    }
    delete Match::instance();

    wxEvtHandler window;
    double worstSeconds = 0;
    double deleteSeconds = 0;
    int midBuild = 0;
    int iteration = 0;
    for (auto _ : state) {
        Match* match = Match::instanceFromFile(wordFile);
        Queue workerQueue(&window);
        Queue findPathQueue(&window);
        auto generator = std::make_unique<WorkerThread>(&workerQueue, 1);
        auto pathFinder = std::make_unique<FindPathThread>(&findPathQueue);
        findPathQueue.AddJobW(ThreadJob(ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, "cold warm"), Queue::NORMAL);
        generator->Run();
        pathFinder->Run();
        // The build takes a second or two: the stops land all over it.
        std::this_thread::sleep_for(std::chrono::milliseconds(10 + iteration * 97 % 1500));

        const double seconds = stopBoth(*generator, *pathFinder);
        midBuild += match->builtNeighbourGraph() == nullptr;
        // The window deletes the engine after the threads. No build is left
        // to wait for; freeing a million words takes its time all the same.
        const Clock::time_point deleting = Clock::now();
        delete match;
        deleteSeconds += std::chrono::duration<double>(Clock::now() - deleting).count();

        state.SetIterationTime(seconds);
        worstSeconds = std::max(worstSeconds, seconds);
        window.DeletePendingEvents();
        ++iteration;
    }
    state.counters["worst_ms"] = worstSeconds * 1e3;
    state.counters["mid_build"] = midBuild;
    state.counters["delete_ms"] = deleteSeconds * 1e3 / std::max(iteration, 1);
}

BENCHMARK(BM_StopBothThreadsWhileTheGraphIsBuilt)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace
