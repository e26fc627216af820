// How long looking up a word's meanings in WordNet takes and what it costs in
// memory, on every word of the word list. The reference, timed in the same
// run on the same words, is the plain way of finding a word in an index
// file: reading the file line by line until the word. Run from the folder
// that holds the list:
//   rungle_meanings_bench [wordnet-folder]
// It exits 1 when a look-up took 5 ms or more of CPU time, or when 100
// look-ups grew the resident size by more than 10 MiB.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Meanings.h"
#include "WordListFile.h"

namespace {

const double WORST_MS = 5;
const double GROWTH_MIB = 10;

double cpuMs()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double wallMs()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double residentMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, 6, "VmRSS:") == 0)
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

// The reference: the line of word in index.noun, read from the start.
bool scanForWord(const std::string& path, const std::string& word)
{
    std::ifstream in(path);
    std::string line;
    const std::string key = word + " ";
    while (std::getline(in, line)) {
        if (line.compare(0, key.size(), key) == 0)
            return true;
    }
    return false;
}

struct Timing {
    std::vector<double> cpu;
    double cpuTotal = 0;
    double cpuWorst = 0;
    double wallWorst = 0;
    std::string worstWord;
};

void time(Timing& timing, const std::string& word, double cpuStart, double wallStart)
{
    const double cpu = cpuMs() - cpuStart;
    const double wall = wallMs() - wallStart;
    timing.cpu.push_back(cpu);
    timing.cpuTotal += cpu;
    timing.wallWorst = std::max(timing.wallWorst, wall);
    if (cpu > timing.cpuWorst) {
        timing.cpuWorst = cpu;
        timing.worstWord = word;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : Meanings::defaultFolder();
    const Meanings meanings(folder);
    if (!meanings.isAvailable()) {
        std::fprintf(stderr, "WordNet's files are missing: install wordnet-base\n");
        return 2;
    }
    Dictionary dictionary;
    if (WordListFile::load("word_list.txt", dictionary).status != WordListLoad::LOADED) {
        std::fprintf(stderr, "word_list.txt could not be read\n");
        return 2;
    }
    std::vector<std::string> words(dictionary.begin(), dictionary.end());
    std::sort(words.begin(), words.end());

    // Memory first, in a process that has looked nothing up yet.
    const double before = residentMiB();
    std::size_t found = 0;
    for (std::size_t i = 0; i < 100; ++i)
        found += meanings.meaningsOf(words[i * (words.size() / 100)]).size();
    const double growth = residentMiB() - before;
    std::printf("100 look-ups: %zu meanings, resident size %.1f MiB before, grew by %.2f MiB (target: %.0f MiB)\n",
                found, before, growth, GROWTH_MIB);

    Timing all;
    std::size_t without = 0;
    for (const std::string& word : words) {
        const double cpu = cpuMs();
        const double wall = wallMs();
        without += meanings.meaningsOf(word).empty();
        time(all, word, cpu, wall);
    }
    std::sort(all.cpu.begin(), all.cpu.end());
    std::printf("every word (%zu, %zu without a meaning), all meanings: mean %.3f ms, 99.9%% under %.3f ms, worst "
                "%.3f ms of CPU (%s), worst %.1f ms of wall time (target: %.0f ms)\n",
                words.size(), without, all.cpuTotal / words.size(), all.cpu[all.cpu.size() * 999 / 1000],
                all.cpuWorst, all.worstWord.c_str(), all.wallWorst, WORST_MS);

    // The same words, one in 100, the new way and the reference way.
    Timing fast;
    Timing reference;
    const std::string index = folder + "/index.noun";
    for (std::size_t i = 0; i < words.size(); i += 100) {
        double cpu = cpuMs();
        double wall = wallMs();
        meanings.baseFormsOf(words[i], Meaning::NOUN);
        time(fast, words[i], cpu, wall);
        cpu = cpuMs();
        wall = wallMs();
        scanForWord(index, words[i]);
        time(reference, words[i], cpu, wall);
    }
    const double samples = static_cast<double>((words.size() + 99) / 100);
    std::printf("finding a noun's entry, %.0f words: %.4f ms (new) against %.3f ms (reading index.noun to the "
                "word): reference/new %.0f\n",
                samples, fast.cpuTotal / samples, reference.cpuTotal / samples, reference.cpuTotal / fast.cpuTotal);
    return all.cpuWorst < WORST_MS && growth <= GROWTH_MIB ? 0 : 1;
}
