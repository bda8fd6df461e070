/*
 * Hands one Gallery, built from the command line, to three functions in turn, then exits with 0
 * only if the gallery is no longer empty.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "gallery/Gallery.h"

namespace {

constexpr void (*kRooms[])(mv::gallery::Gallery&) = {
    mv::gallery::showSheets,
    mv::gallery::showFigures,
    mv::gallery::showFilmStrips,
};

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Writes labelled contact sheets of Morvantle's pictures.");
    std::filesystem::path folder;
    std::string filter;
    double scale = 1;
    app.add_option("folder", folder, "Where to write them")->required();
    app.add_option("filter", filter, "Only the sheets and pictures with this in their name");
    app.add_option("--scale", scale, "Pixels for each unit of size (1)")->check(CLI::PositiveNumber);
    // Returns from main by itself on --help or a bad argument, before a gallery exists.
    CLI11_PARSE(app, argc, argv);

    try {
        mv::gallery::Gallery gallery(folder, filter, scale);
        for (const auto show : kRooms) show(gallery);
        // A filter that matches nothing therefore ends with 1, like an exception, and a calling
        // script notices the typo.
        if (!gallery.isEmpty()) return 0;
        fmt::print(stderr, "Nothing has \"{}\" in its name.\n", filter);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
    }
    return 1;
}
