// How long the window's shutdown waits for its two background threads: from
// asking both to stop to both having ended, while each is deep in a search
// over the shipped word list. The path finder works through requests between
// yammering and yammered, the longest ladder of the list, and the generator
// draws and searches pairs as it does from start-up. Only the stop is timed;
// starting the threads and letting them get into their searches is not.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <system_error>
#include <thread>

#include <wx/event.h>
#include <wx/init.h>

#include "FindPathThread.h"
#include "Match.h"
#include "Queue.h"
#include "ThreadJob.h"
#include "WorkerThread.h"

namespace {

typedef std::chrono::steady_clock Clock;

const int FAR_APART_REQUESTS = 20;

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
        // the searches (one far-apart search takes tens of milliseconds).
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + iteration * 13 % 70));

        const Clock::time_point start = Clock::now();
        generator->RequestStop();
        pathFinder->RequestStop();
        generator->Wait();
        pathFinder->Wait();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

        state.SetIterationTime(seconds);
        worstSeconds = std::max(worstSeconds, seconds);
        window.DeletePendingEvents();
        ++iteration;
    }
    state.counters["worst_ms"] = worstSeconds * 1e3;
}

BENCHMARK(BM_StopBothThreadsMidSearch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
