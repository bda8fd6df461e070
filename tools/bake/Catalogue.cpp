/*
 * Reads sheets.json into recipes and bakes each sheet and each stand-alone picture at its scales.
 * The frames of a sheet are gathered once and shared by all its scales, which go through
 * parallelFor, while the sheets follow one after another. nameAt and scalesOf tie names to scales:
 * a name needs the mark to get more than one scale by default.
 */
#include "bake/Catalogue.h"

#include <functional>

#include "bake/Error.h"
#include "bake/Parallel.h"
#include "engine/Files.h"
#include "engine/Json.h"

namespace mv::bake {

namespace {

const std::vector<double> kUsualScales{0.5, 1, 2};
constexpr std::string_view kSuffixMark = "%d";

// The cast drops the fraction: ui%d.png becomes ui0.png, ui1.png and ui2.png at 0.5, 1 and 2.
// Scales with the same whole part, such as 1 and 1.5, would share a name.
std::string nameAt(std::string name, double scale) {
    const size_t mark = name.find(kSuffixMark);
    return mark == std::string::npos ? name : name.replace(mark, kSuffixMark.size(), std::to_string(int(scale)));
}

std::vector<double> scalesOf(const std::string& name, const std::vector<double>& given) {
    if (!given.empty()) return given;
    return name.find(kSuffixMark) == std::string::npos ? std::vector{1.0} : kUsualScales;
}

} // namespace

std::vector<Recipe> readRecipes(const Art& art) {
    const auto path = art.root() / "sheets.json";
    const auto json = parseJsonObject(readFile(path).value_or(""));
    if (!json) throw Error(path, "is not a JSON object");

    std::vector<Recipe> recipes;
    for (const std::string& name : json->getMemberNames()) {
        const Json::Value& entry = (*json)[name];
        Recipe recipe{.name = name, .density = entry.get("density", 1).asDouble()};
        // A missing list reads as null and yields nothing; without scales, scalesOf then picks the
        // default.
        for (const Json::Value& folder : entry["folders"]) recipe.folders.push_back(folder.asString());
        for (const Json::Value& scale : entry["scales"]) recipe.scales.push_back(scale.asDouble());
        recipe.scales = scalesOf(name, recipe.scales);
        recipes.push_back(std::move(recipe));
    }
    return recipes;
}

int bakeAll(Art& art, const Output& output) {
    std::filesystem::create_directories(output.assets);
    std::filesystem::create_directories(output.notes);

    // Atomic, because several scales may add to it at once.
    std::atomic<int> drawn = 0;
    const auto bakeScales = [&](const std::vector<double>& scales, const std::function<int(double)>& bakeOne) {
        parallelFor(scales.size(), [&](size_t i) { drawn += bakeOne(scales[i]); });
    };
    for (const Recipe& recipe : readRecipes(art)) {
        const auto frames = art.frames(recipe.folders);
        bakeScales(recipe.scales, [&](double scale) {
            return bakeSheet({nameAt(recipe.name, scale), scale, recipe.density}, frames, output);
        });
    }
    for (const Frame& frame : art.frames({kSingles})) {
        // A picture with two names is baked once for each, and each name has its own scales.
        for (const std::string& name : frame.names) {
            bakeScales(scalesOf(name, frame.scales),
                       [&](double scale) { return bakeSingle(nameAt(name, scale), frame, scale, output); });
        }
    }
    return drawn;
}

} // namespace mv::bake
