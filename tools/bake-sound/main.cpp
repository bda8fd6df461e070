// Bakes the scores and recipes of assets/sound into the mp3 files that the game plays.

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "Effect.h"
#include "Music.h"
#include "engine/Files.h"

namespace mv::sound {

namespace {

namespace fs = std::filesystem;

struct Paths {
    fs::path sources;
    fs::path soundFont;
    fs::path output;
    fs::path stamps; ///< for each baked sound, what it was baked from
};

// One sound to bake. The name is that of the mp3 and also leads to its stamp, a change is judged
// by the text, and render holds its own copy of the score or recipe.
struct Job {
    std::string name;
    fs::path file;
    std::string text;
    int channels;
    std::function<Samples(const Studio&)> render;
};

std::map<fs::path, std::string> readAll(const fs::path& folder, std::string_view extension) {
    // The map sorts by path, so the order of the jobs does not depend on how the folder happens to
    // be listed.
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == extension) files[entry.path()] = readFile(entry.path()).value();
    return files;
}

// Music comes first: it takes longest, and the effects fill the other cores meanwhile.
std::vector<Job> readJobs(const fs::path& sources) {
    std::vector<Job> jobs;
    for (const auto& [file, score] : readAll(sources, ".abc"))
        jobs.push_back({file.stem().string() + ".mp3", file, score, 2, std::bind_front(renderMusic, score)});
    for (const auto& [file, table] : readAll(sources, ".sfx")) {
        try {
            for (const Recipe& recipe : parseRecipes(table)) {
                // The name picks the mp3, the stamp and the scratch folder, so two jobs of one
                // name would overwrite each other, perhaps at the same time. The scores are
                // already in the list and count too.
                if (std::ranges::count(jobs, recipe.name, &Job::name) > 0)
                    throw std::runtime_error(recipe.name + " is defined twice");
                jobs.push_back({recipe.name, file, recipe.text, 1, std::bind_front(renderEffect, recipe)});
            }
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
        }
    }
    return jobs;
}

void removeRetired(const std::vector<Job>& jobs, const Paths& paths) {
    for (const auto& stamp : fs::directory_iterator(paths.stamps)) {
        // Both x.mp3.stamp and a leftover folder x.mp3.scratch have the stem x.mp3.
        const std::string name = stamp.path().stem();
        if (std::ranges::count(jobs, name, &Job::name) > 0) continue;
        // The mp3 goes before its stamp: if the program stops in between, the stamp still leads
        // here next time.
        fs::remove(paths.output / name);
        fs::remove_all(stamp);
    }
}

// A new baker or another sound font may change any sound.
std::string toolsStamp(const Paths& paths) {
    const auto baker = std::hash<std::string>()(readFile("/proc/self/exe").value_or(""));
    return fmt::format("{:x} {} {}\n", baker, paths.soundFont.string(), fs::file_size(paths.soundFont));
}

void bakeIfChanged(const Job& job, const Paths& paths, const std::string& tools) {
    const fs::path mp3 = paths.output / job.name;
    const fs::path stamp = paths.stamps / (job.name + ".stamp");
    if (fs::exists(mp3) && readFile(stamp) == tools + job.text) return;

    // The old stamp goes first and the new one comes last, so a bake that fails halfway leaves no
    // stamp and is done again next time.
    fs::remove(stamp);
    // A scratch folder for each job keeps the fixed file names of parallel studios apart.
    const Studio studio(paths.soundFont, paths.stamps / (job.name + ".scratch"));
    studio.encode(job.render(studio), job.channels, mp3);
    if (!replaceFile(stamp, tools + job.text)) throw std::runtime_error("cannot write " + stamp.string());
}

bool bake(const Paths& paths) {
    fs::create_directories(paths.output);
    fs::create_directories(paths.stamps);
    const std::vector<Job> jobs = readJobs(paths.sources);
    const std::string tools = toolsStamp(paths);
    // Must be done before the workers start, since they create and delete entries in the folder
    // that it walks.
    removeRetired(jobs, paths);

    std::atomic<std::size_t> next = 0;
    std::atomic<bool> succeeded = true;
    const auto work = [&] {
        // Each index goes to one worker. With 3 jobs, whoever draws an index of 3 or more stops.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            // An exception that left the thread would end the program. Caught here, it costs only
            // its own sound.
            try {
                bakeIfChanged(jobs[i], paths, tools);
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}: {}: {}\n", jobs[i].file.string(), jobs[i].name, error.what());
                succeeded = false;
            }
        }
    };
    // hardware_concurrency may return 0, and without a worker nothing would be baked.
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) worker = std::thread(work);
    for (std::thread& worker : workers) worker.join();
    return succeeded;
}

} // namespace

} // namespace mv::sound

// Returns 0 when all sounds are up to date, 1 when something failed and 2 when the arguments are
// wrong in number.
int main(int argc, char** argv) {
    if (argc != 5) {
        fmt::print(stderr, "usage: morvantle-bake-sound SOURCES SOUND_FONT OUTPUT STAMPS\n");
        return 2;
    }
    mv::setDiskSync(false);
    try {
        return mv::sound::bake({argv[1], argv[2], argv[3], argv[4]}) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
