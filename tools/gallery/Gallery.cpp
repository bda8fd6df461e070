/*
 * Makes the output folder on construction, then writes contact sheets into it and prints each
 * path.
 */
#include "gallery/Gallery.h"

#include <fmt/format.h>

namespace mv::gallery {

Gallery::Gallery(std::filesystem::path folder, std::string filter, double scale)
    : m_folder(std::move(folder)), m_filter(std::move(filter)), m_scale(scale) {
    std::filesystem::create_directories(m_folder);
}

std::string Gallery::filterWithin(const std::string& title) const {
    // With the filter "Hook", "fighter-attacks" hands it on to the labels; an empty filter matches
    // every title.
    return title.find(m_filter) == std::string::npos ? m_filter : "";
}

void Gallery::hang(const std::string& title, const std::vector<bake::Exhibit>& exhibits) {
    for (const auto& file : bake::writeContactSheets(exhibits, m_folder / (title + ".png"))) {
        fmt::print("{}\n", file.string());
        m_isEmpty = false;
    }
}

} // namespace mv::gallery
