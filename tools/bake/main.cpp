/*
 * Parses the command line and either bakes a whole art folder into the assets folder or draws
 * contact sheets of one SVG file. `run` picks the job by `--preview`, and both build an `Art` from
 * the art folder first. Errors travel up as exceptions to `main`, which prints them and returns 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bake/Catalogue.h"
#include "bake/ContactSheet.h"
#include "engine/Files.h"

namespace mv::bake {
namespace {

namespace fs = std::filesystem;

void preview(const fs::path& file, const fs::path& picture, double scale, const std::string& filter) {
    // The art folder is two levels up: for art/ui/a.svg it is art.
    Art art(file.parent_path().parent_path());
    for (const fs::path& written : writeContactSheets(exhibitFrames(art.framesOfFile(file), scale, filter), picture)) {
        fmt::print("{}\n", written.string());
    }
}

int run(int argc, char** argv) {
    CLI::App app("Bakes Morvantle's SVG sources into sprite sheets, frame lists and stand-alone pictures.");
    fs::path source;
    fs::path target;
    bool isPreview = false;
    double scale = 2;
    std::string filter;
    app.add_option("source", source, "The art folder; with --preview, one SVG file in it")->required();
    app.add_option("target", target, "The assets folder; with --preview, a PNG file")->required();
    // Kept so that the options below can require it: `--scale` without `--preview` is a parsing
    // error.
    auto* previewFlag = app.add_flag("--preview", isPreview, "Draw a labelled contact sheet of one file's frames");
    app.add_option("--scale", scale, "The scale of the preview (2)")->needs(previewFlag)->check(CLI::PositiveNumber);
    app.add_option("--only", filter, "Preview only the frames with this in their name")->needs(previewFlag);
    CLI11_PARSE(app, argc, argv);

    if (isPreview) {
        // Made absolute first, since a bare file name has no parent folders for `preview` to
        // climb; a missing file throws here.
        preview(fs::canonical(source), target, scale, filter);
        return 0;
    }
    setDiskSync(false);
    Art art(source);
    const int drawn = bakeAll(art, {.assets = target, .notes = target.string() + ".notes"});
    if (drawn > 0) fmt::print("Drew {} pictures\n", drawn);
    return 0;
}

} // namespace
} // namespace mv::bake

int main(int argc, char** argv) {
    try {
        return mv::bake::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
