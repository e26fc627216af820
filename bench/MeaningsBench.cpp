// How long looking up a word's meanings in WordNet takes and what it costs in
// memory, on every word of the word list. The reference, timed in the same
// run on the same words, is the plain way of finding a word in an index
// file: reading the file line by line until the word. Last, crafted
// folders against the normal look-up of the same word, in the same run: an
// index line of "cold" with 90000 offsets and a sparse data file of 1 GiB,
// and the worst files within the look-up's limits (offsets of lines of zeros
// that never end). Run from the folder that holds the list:
//   rungle_meanings_bench [wordnet-folder]
// It exits 1 when a look-up took 5 ms or more of CPU time, on WordNet or on
// the crafted folders, or when 100 look-ups grew the resident size by more
// than 10 MiB.
#include <fcntl.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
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

// A WordNet in a fresh folder under TMPDIR: the noun "cold" with `offsets`
// senses this far apart in a sparse data file of 1 GiB, each after a line
// end and followed by nothing, and a plain adjective "cold".
std::string craftedFolder(std::size_t offsets, std::uint64_t spacing)
{
    std::string folder = (std::filesystem::temp_directory_path() / "rungle-meanings-bench-XXXXXX").string();
    if (!mkdtemp(&folder[0]))
        return std::string();
    for (const char* name : {"index.verb", "data.verb", "index.adv", "data.adv"})
        std::ofstream(folder + "/" + name);
    std::string index = "  1 crafted\ncold n " + std::to_string(offsets) + " 0 " + std::to_string(offsets) + " 5";
    const int data = ::open((folder + "/data.noun").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (data < 0 || ::ftruncate(data, off_t(1) << 30) != 0)
        return std::string();
    for (std::size_t i = 1; i <= offsets; ++i) {
        char offset[16];
        std::snprintf(offset, sizeof(offset), " %08llu", static_cast<unsigned long long>(i * spacing));
        index += offset;
        if (::pwrite(data, "\n", 1, static_cast<off_t>(i * spacing - 1)) != 1)
            return std::string();
    }
    ::close(data);
    std::ofstream(folder + "/index.noun") << index << "  \ncord n 1 0 1 0 00000000  \n";
    std::ofstream(folder + "/index.adj") << "  1 crafted\ncold a 1 0 1 0 00000012  \n";
    std::ofstream(folder + "/data.adj") << "  1 crafted\n00000012 00 a 01 cold 0 000 | having a low temperature  \n";
    return folder;
}

// The mean CPU time of a look-up of word, over many.
double lookUpMs(const Meanings& meanings, const std::string& word, Timing& timing)
{
    const int rounds = 200;
    for (int i = 0; i < rounds; ++i) {
        const double cpu = cpuMs();
        const double wall = wallMs();
        meanings.lookUp(word);
        time(timing, word, cpu, wall);
    }
    return timing.cpuTotal / rounds;
}

// Crafted folders against the normal look-up of "cold"; false when a
// crafted look-up took WORST_MS or more.
bool craftedAgainstNormal(const Meanings& normal)
{
    struct Crafted {
        const char* name;
        std::size_t offsets;
        std::uint64_t spacing;
    };
    const Crafted crafted[] = {{"90000 offsets into 1 GiB of nothing", 90000, 9},
                               {"offsets of endless lines, within the index line's limit", 440, 200000}};
    Timing plain;
    const double normalMs = lookUpMs(normal, "cold", plain);
    const Meanings::LookUp normalWork = normal.lookUp("cold");
    std::printf("normal look-up of cold: %.4f ms of CPU, %zu senses, %llu bytes read\n", normalMs,
                normalWork.sensesFollowed, static_cast<unsigned long long>(normalWork.bytesRead));
    bool withinFrame = true;
    for (const Crafted& c : crafted) {
        const std::string folder = craftedFolder(c.offsets, c.spacing);
        if (folder.empty()) {
            std::fprintf(stderr, "the crafted folder could not be made\n");
            return false;
        }
        const Meanings meanings(folder);
        Timing timing;
        const double ms = lookUpMs(meanings, "cold", timing);
        const Meanings::LookUp work = meanings.lookUp("cold");
        std::printf("crafted (%s): %.4f ms of CPU, worst %.3f ms of CPU and %.3f ms of wall time, %zu senses, "
                    "%llu bytes read, %s; crafted/normal %.1f (target: under %.0f ms)\n",
                    c.name, ms, timing.cpuWorst, timing.wallWorst, work.sensesFollowed,
                    static_cast<unsigned long long>(work.bytesRead), work.complete ? "complete" : "cut short",
                    ms / normalMs, WORST_MS);
        withinFrame = withinFrame && timing.cpuWorst < WORST_MS;
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    return withinFrame;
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
    const bool craftedWithinFrame = craftedAgainstNormal(meanings);
    return all.cpuWorst < WORST_MS && growth <= GROWTH_MIB && craftedWithinFrame ? 0 : 1;
}
