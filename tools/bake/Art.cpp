/*
 * Loads the SVG files of a folder when it is first asked for, indexes their ids, styles and
 * frames, and hands out the pictures that cutFrames makes of them. frames, framesOfFile and find
 * all reach the drawings through folder, which keeps them. What find and folder point to stays in
 * place while the Art lives, since a std::map does not move its values when it grows.
 */
#include "bake/Art.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "bake/Cutter.h"
#include "bake/Error.h"
#include "engine/Files.h"

namespace mv::bake {

namespace fs = std::filesystem;

namespace {

void index(Drawing& drawing, pugi::xml_node parent) {
    for (const pugi::xml_node node : parent.children()) {
        if (node.name() == std::string_view("style")) drawing.style += node.text().get();
        // When an id occurs twice in a file, emplace keeps the first node.
        if (const auto id = node.attribute("id")) drawing.ids.emplace(id.value(), node);
        if (node.attribute("data-frame")) drawing.frames.push_back(node);
        index(drawing, node);
    }
}

void load(Drawing& drawing, const fs::path& path) {
    const auto text = readFile(path);
    if (!text) throw Error(path, "cannot be read");
    const auto result = drawing.document.load_buffer(text->data(), text->size());
    if (!result) {
        const auto line = 1 + std::ranges::count(text->substr(0, result.offset), '\n');
        throw Error(path, fmt::format("line {}: {}", line, result.description()));
    }
    drawing.path = path;
    index(drawing, drawing.document);
}

/// Drops the names that merely repeat a picture, and refuses those that contradict one.
void settleNames(std::vector<Frame>& frames) {
    // This points into frames, so none may be added or removed before the loop ends. If one frame
    // is named a and b, and a later one with the same svg b and c, the later one keeps only c.
    std::map<std::string, const Frame*> owners;
    for (Frame& frame : frames) {
        std::erase_if(frame.names, [&](const std::string& name) {
            const auto [owner, isNew] = owners.emplace(name, &frame);
            if (owner->second->svg != frame.svg) {
                throw Error(frame.file,
                            fmt::format("\"{}\" is already another picture in {}", name, owner->second->file.string()));
            }
            return !isNew;
        });
    }
    std::erase_if(frames, [](const Frame& frame) { return frame.names.empty(); });
}

} // namespace

// m_root is declared before m_palette, so it is set by the time the palette is read. Without
// palette.css the palette is empty.
Art::Art(fs::path root) : m_root(std::move(root)), m_palette(readFile(m_root / "palette.css").value_or("")) {}

std::vector<Frame> Art::frames(const std::vector<std::string>& folders) {
    std::vector<Frame> frames;
    for (const std::string& name : folders) {
        for (const Drawing& drawing : folder(name)) {
            std::ranges::move(cutFrames(*this, drawing), std::back_inserter(frames));
        }
    }
    settleNames(frames);
    return frames;
}

std::vector<Frame> Art::framesOfFile(const fs::path& file) {
    // Only the file name and the folder right above it count; that folder is looked for under the
    // root.
    for (const Drawing& drawing : folder(file.parent_path().filename())) {
        if (drawing.path.filename() == file.filename()) return cutFrames(*this, drawing);
    }
    throw Error(file, "is not a drawing");
}

Art::Element Art::find(const std::string& id, const Drawing& from) {
    if (from.ids.contains(id)) return {&from, from.ids.at(id)};
    for (const fs::path& name : {from.path.parent_path().filename(), fs::path("shared")}) {
        for (const Drawing& drawing : folder(name)) {
            if (drawing.ids.contains(id)) return {&drawing, drawing.ids.at(id)};
        }
    }
    return {};
}

const std::vector<Drawing>& Art::folder(const fs::path& name) {
    // A folder that does not exist is remembered as an empty list. The map grows without a lock,
    // so calls must not overlap.
    const auto [entry, isNew] = m_folders.try_emplace(name);
    std::vector<Drawing>& drawings = entry->second;
    if (isNew && fs::is_directory(m_root / name)) {
        // The set sorts the paths, so neither the order of frames nor the first match in find
        // depends on the directory listing.
        std::set<fs::path> paths;
        for (const auto& file : fs::directory_iterator(m_root / name)) {
            if (file.path().extension() == ".svg") paths.insert(file.path());
        }
        // Nodes point into their documents, which therefore must not move.
        drawings.reserve(paths.size());
        for (const fs::path& path : paths) load(drawings.emplace_back(), path);
    }
    return drawings;
}

} // namespace mv::bake
