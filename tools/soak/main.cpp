/*
 * Runs one long session, steered either by a Bot for whole seasons or by a Monkey for a number of
 * frames, and prints what was reached. The command line fills a Plan, and run() opens the session
 * from it before choosing the player. The seed goes to the session and to the player alike. A
 * failure travels up as an exception to main, which logs it and exits with 1.
 */
#include <fstream>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/Random.h"
#include "soak/Bot.h"
#include "state/GameData.h"

namespace mv::soak {

namespace {

struct Plan {
    drive::Options options;
    int seasons = 0;
    int64_t monkeyFrames = 0;
    std::filesystem::path drawsFile; ///< lists every draw, if given
};

double residentMegabytes() {
    int64_t total = 0;
    int64_t resident = 0;
    // The second number in statm is the resident size in pages: 25600 pages of 4096 bytes give 100
    // MB.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void printVisits(std::string_view title, const std::map<std::string, int64_t>& visits) {
    fmt::print("{}:", title);
    for (const auto& [screen, count] : visits) fmt::print(" {} {}", screen, count);
    fmt::print("\n");
}

void playSeasons(drive::Session& session, const Plan& plan) {
    // Seeds count from 1 and wrap round the teams: seed 1 plays team 1, and so does seed
    // kTeamCount + 1.
    const int team = 1 + (plan.options.seed - 1) % kTeamCount;
    session.newGame(team);
    session.open("MainMenuScene");

    Bot bot(session, plan.options.seed);
    for (int season = 1; season <= plan.seasons; ++season) {
        bot.playSeason();
        fmt::print("team {} after season {}: level {}, {} gold, {} jewels, {} frames, {:.1f} MB\n", team, season,
                   game().myTeamData().lv, game().MyGold, game().MyJewel, director().frameCount(), residentMegabytes());
    }
    printVisits("visits", bot.visits());
    printVisits("deeds", bot.deeds());
    // Finishing the seasons is not enough: a deed never done fails the run too. Signing a player
    // and drinking a red ball are left out, so they may be missing.
    for (const char* deed : {"trained", "bought", "borrowed", "bet", "played"}) {
        if (deed == std::string_view("bet") && !bot.sawAGameToBetOn()) continue;
        if (!bot.deeds().contains(deed)) throw drive::Failure(fmt::format("the bot never {}", deed));
    }
}

/// One line a draw: its number, bound and result, then the line of code that drew it.
void listDraws(const std::filesystem::path& file) {
    // Shared, because a lambda that held the stream itself could not be copied.
    auto list = std::make_shared<std::ofstream>(file);
    if (!*list) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    gameRandom().trace([list, count = int64_t{0}](int n, int value, const std::source_location& where) mutable {
        *list << ++count << ' ' << n << ' ' << value << ' ' << where.file_name() << ':' << where.line() << '\n';
    });
}

void run(const Plan& plan) {
    drive::Session session(plan.options);
    // Draws made while the session is being constructed come before this and are not listed.
    if (!plan.drawsFile.empty()) listDraws(plan.drawsFile);
    try {
        if (plan.seasons > 0) {
            playSeasons(session, plan);
        } else {
            Monkey monkey(session, plan.options.seed);
            monkey.play(plan.monkeyFrames);
            printVisits("frames", monkey.visits());
        }
    } catch (const drive::Failure&) {
        // Taken here because the session is still open; once the exception leaves this function,
        // it is destroyed. Other exceptions leave no picture.
        session.shot(fmt::format("soak-{}.png", plan.options.seed));
        throw;
    }
    // Replaces the listing callback with an empty one; the file closes when the callback's last
    // copy is gone.
    gameRandom().trace({});
    const Random::Tally& tally = gameRandom().tally();
    fmt::print("draws {} hash {:016x}\n", tally.draws, tally.hash);
}

} // namespace

} // namespace mv::soak

int main(int argc, char** argv) {
    mv::soak::Plan plan;
    CLI::App commandLine("Plays Morvantle for a long time, without a display. A failure leaves soak-SEED.png.",
                         "morvantle-soak");
    commandLine.add_option("--seed", plan.options.seed, "Decides all chance, and the bot's team")
        ->check(CLI::PositiveNumber);
    commandLine.add_option("--lang", plan.options.language, "The language")->check(CLI::IsMember({"en", "ko"}));
    commandLine.add_option("--save-dir", plan.options.saveFolder,
                           "The save folder, which is overwritten; by default a temporary one");
    commandLine.add_option("--draws", plan.drawsFile, "Lists every random draw in this file");
    auto* player = commandLine.add_option_group("player");
    player->add_option("--seasons", plan.seasons, "A bot plays so many seasons")->check(CLI::PositiveNumber);
    player->add_option("--monkey", plan.monkeyFrames, "Random input for so many frames");
    // Exactly one of the two must be given, so seasons is above 0 only when the bot is to play.
    player->require_option(1);

    try {
        commandLine.parse(argc, argv);
        mv::soak::run(plan);
        // --help arrives here as an exception. It must be caught before std::exception, its base,
        // or it would be logged as an error and exit with 1.
        return 0;
    } catch (const CLI::Success& help) {
        return commandLine.exit(help);
    } catch (const std::exception& error) {
        mv::logError("{}", error.what());
        return 1;
    }
}
