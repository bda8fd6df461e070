#include <set>

#include "bake/Catalogue.h"
#include "gallery/Gallery.h"

namespace mv::gallery {

void showSheets(Gallery& gallery) {
    bake::Art art(MORVANTLE_ART_FOLDER);

    // By folder, so that what feeds two sheets is shown once.
    std::set<std::string> folders{bake::kSingles};
    for (const bake::Recipe& recipe : readRecipes(art)) folders.insert(recipe.folders.begin(), recipe.folders.end());

    for (const std::string& folder : folders) {
        gallery.hang(folder, exhibitFrames(art.frames({folder}), gallery.scale(), gallery.filterWithin(folder)));
    }
}

} // namespace mv::gallery
