#pragma once

#include <string>
#include <vector>

#include "gallery/Cast.h"
#include "gallery/Gallery.h"
#include "gallery/Snapshot.h"

namespace mv::gallery {

/// One contact sheet of figures: add strips of snapshots, then hang it.
class Wall {
public:
    Wall(Gallery& gallery, std::string title)
        : m_gallery(gallery), m_title(std::move(title)), m_filter(gallery.filterWithin(m_title)) {}

    bool wants(const std::string& label) const { return label.find(m_filter) != std::string::npos; }

    /// Also logs the frames that should be in it and are in no sheet.
    Snapshot snap(Stage& stage) const {
        Sprite::reportMissingFrames(stage.layer);
        return {stage.layer, static_cast<float>(m_gallery.scale()) / stage.figure->m_fUnit};
    }

    void add(std::string label, const std::vector<Snapshot>& snapshots) {
        constexpr double kReach = 280; // units; the largest effects are cut off
        m_exhibits.push_back({std::move(label), Snapshot::strip(snapshots, kReach * m_gallery.scale())});
    }

    void hang() { m_gallery.hang(m_title, m_exhibits); }

private:
    Gallery& m_gallery;
    std::string m_title;
    std::string m_filter;
    std::vector<bake::Exhibit> m_exhibits;
};

/// "type7 id2032", to be found by the filter "type7 ".
inline std::string labelOf(const Character& who) {
    return fmt::format("type{} id{}", who.type, who.id);
}

/// The resolution factor whose sheets suit the gallery's scale.
inline void useGalleryResolution(const Gallery& gallery) {
    setResolution(gallery.scale() > 1 ? 2 : 1);
}

} // namespace mv::gallery
