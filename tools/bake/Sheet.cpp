/*
 * Bakes frames into packed pages with a frame list, and single pictures into files of their own,
 * redoing only what its notes do not vouch for. SheetBaker hashes the frames, compares them with
 * the notes of the last bake, and gathers a picture for each distinct hash, either cut from an old
 * page or drawn. The pictures are then packed and pasted, the list is written, and the notes come
 * last. Cells tie the steps together: gathering sets their trim, packing their place, and the list
 * and the notes read both.
 */
#include "bake/Sheet.h"

#include <cmath>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "bake/Error.h"
#include "bake/Packer.h"
#include "bake/Parallel.h"
#include "bake/Render.h"
#include "engine/Files.h"

namespace mv::bake {

namespace fs = std::filesystem;

namespace {

/// Raise it when the baker makes something else of the same sources.
constexpr int kRevision = 1;

/// Texels around each frame in a page, for filtering to read.
constexpr int kPadding = 2;

using Hash = size_t;

Hash hashOf(const std::string& text) {
    return std::hash<std::string>()(text);
}

// Names play no part, so equal drawings at an equal scale share a hash. A tile does not share with
// a plain frame, because its data-tile attribute is still in the text.
Hash hashOf(const Frame& frame, double scale) {
    return hashOf(fmt::format("{} {} {}", kRevision, scale, hashOf(frame.svg)));
}

void write(const fs::path& path, std::string_view text) {
    if (!replaceFile(path, text)) throw Error(path, "cannot be written");
}

/// A frame's part of a page, padding included.
struct Cell {
    Place place;
    // Texels cut away as invisible at the left and the top, padding not counted.
    int trimLeft = 0;
    int trimTop = 0;
};

/// What the last bake of a sheet left behind.
struct Notes {
    Hash sheet = 0;
    int pages = 0;
    std::map<Hash, Cell> cells;

    // A missing file gives empty notes, which leads to a full bake. Fields are read in the order
    // in which text() writes them, and reading ends at the first incomplete line.
    static Notes read(const fs::path& path) {
        std::istringstream text(readFile(path).value_or(""));
        Notes notes;
        text >> notes.sheet >> notes.pages;
        Hash hash = 0;
        Cell cell;
        // These names are references into cell, so reading into them fills it.
        auto& [box, page] = cell.place;
        while (text >> hash >> page >> box.x >> box.y >> box.width >> box.height >> cell.trimLeft >> cell.trimTop) {
            notes.cells[hash] = cell;
        }
        return notes;
    }

    std::string text() const {
        std::string text = fmt::format("{} {}\n", sheet, pages);
        for (const auto& [hash, cell] : cells) {
            const auto& [box, page] = cell.place;
            text += fmt::format("{} {} {} {} {} {} {} {}\n", hash, page, box.x, box.y, box.width, box.height,
                                cell.trimLeft, cell.trimTop);
        }
        return text;
    }
};

class SheetBaker {
public:
    SheetBaker(const Sheet& sheet, const std::vector<Frame>& frames, const Output& output)
        : m_sheet(sheet),
          m_frames(frames),
          m_output(output),
          m_notesPath(output.notes / sheet.name),
          m_listPath(output.assets / (sheet.name + ".plist")),
          m_old(Notes::read(m_notesPath)) {
        std::string contents;
        for (const Frame& frame : frames) {
            const Hash hash = hashOf(frame, sheet.scale * density(frame));
            m_hashes.push_back(hash);
            // The first frame with a hash gets a cell and a picture; later ones just refer to it
            // by hash. The pointer to the cell stays good because a std::map does not move its
            // elements.
            if (m_new.cells.try_emplace(hash).second) m_pictures.push_back({&frame, hash, &m_new.cells[hash]});
            // The names count here, so renaming a frame rewrites the list although no picture has
            // to be drawn.
            contents += fmt::format("{} {}\n", hash, fmt::join(frame.names, "|"));
        }
        m_new.sheet = hashOf(contents);
    }

    int bake() {
        if (isUpToDate()) return 0;
        // Must come before writePages(), which overwrites the pages that unchanged pictures are
        // cut from.
        const int drawn = gatherPictures();
        // Should the bake be cut short, no notes must describe pages that have been overwritten.
        fs::remove(m_notesPath);
        writePages();
        write(m_listPath, frameList());
        write(m_notesPath, m_new.text());
        return drawn;
    }

private:
    /// Frames that look the same share one.
    struct Picture {
        const Frame* frame;
        Hash hash;
        Cell* cell;
        Image image;
    };

    double density(const Frame& frame) const {
        // A tile 25 wide at scale 0.5 and density 1 would take 12.5 texels; at density 2 it takes
        // 25. The hash, the drawing and the frame list must agree on this value, so all of them
        // ask here.
        const double density = std::max(frame.density, m_sheet.density);
        const auto isWhole = [&](double side) { return std::fmod(side * m_sheet.scale * density, 1) == 0; };
        // A tile that ended in half a texel would show a seam.
        return frame.tile && !(isWhole(frame.width) && isWhole(frame.height)) ? 2 * density : density;
    }

    std::string pageName(int page) const {
        // The second page, index 1, is NAME.2.png.
        return page == 0 ? m_sheet.name + ".png" : fmt::format("{}.{}.png", m_sheet.name, page + 1);
    }

    fs::path pagePath(int page) const { return m_output.assets / pageName(page); }

    bool isUpToDate() const {
        // Matching notes are not enough: a page that was deleted has to be made again.
        for (int page = 0; page < m_old.pages; ++page) {
            if (!fs::exists(pagePath(page))) return false;
        }
        return m_old.sheet == m_new.sheet && fs::exists(m_listPath);
    }

    int gatherPictures() {
        std::vector<std::optional<Image>> oldPages(m_old.pages);
        // Each call fills its own slot, so no lock is needed. A page that cannot be read stays
        // empty, and its pictures are drawn anew.
        parallelFor(oldPages.size(), [&](size_t page) { oldPages[page] = Image::readPng(pagePath(page)); });

        std::atomic<int> drawn = 0;
        parallelFor(m_pictures.size(), [&](size_t i) {
            Picture& picture = m_pictures[i];
            const auto old = m_old.cells.find(picture.hash);
            if (old != m_old.cells.end() && oldPages.at(old->second.place.page)) {
                *picture.cell = old->second;
                // The old box includes the padding, so the border comes along and needs no second
                // bleeding. The old place is replaced when the pages are packed.
                picture.image = oldPages[old->second.place.page]->cutOut(old->second.place.box);
            } else {
                draw(picture);
                ++drawn;
            }
        });
        return drawn;
    }

    void draw(Picture& picture) const {
        const Frame& frame = *picture.frame;
        const double scale = m_sheet.scale * density(frame);
        // Leaves room for the padding on both sides: 4096 - 4 = 4092 texels. This also keeps the
        // promise to pack() that each box fits on a page.
        if (std::max(frame.width, frame.height) * scale > kLargestPage - 2 * kPadding) {
            throw Error(frame.file, fmt::format("\"{}\" is larger than a page of {}", frame.names[0], m_sheet.name));
        }
        const Image whole = render(frame, scale);
        const Box kept = frame.tile ? whole.bounds() : whole.visibleBounds();
        // Nothing is visible: the image stays empty, takes no room on a page and still gets its
        // entry in the list.
        if (kept.width == 0) return;

        const auto beyond = frame.tile ? Image::Beyond::RepeatEdge : Image::Beyond::Transparent;
        // A kept area of 10 by 6 becomes 14 by 10. Bleeding comes after the cut so that colour
        // also reaches the padding.
        picture.image = whole.cutOut(kept.grown(kPadding), beyond);
        picture.image.bleed();
        picture.cell->trimLeft = kept.x;
        picture.cell->trimTop = kept.y;
    }

    void writePages() {
        std::vector<Place> places;
        for (const Picture& picture : m_pictures) places.push_back({picture.image.bounds()});
        std::vector<Image> pages;
        for (const Box& bounds : pack(places)) pages.emplace_back(bounds.width, bounds.height);
        // pack() fills in the places without reordering them, so an index means the same picture
        // in both lists.
        for (size_t i = 0; i < places.size(); ++i) {
            m_pictures[i].cell->place = places[i];
            pages[places[i].page].paste(m_pictures[i].image, places[i].box.x, places[i].box.y);
        }

        m_new.pages = pages.size();
        parallelFor(pages.size(), [&](size_t page) { pages[page].writePng(pagePath(page)); });
        // If the last bake had three pages and this one has one, the second and third are deleted.
        for (int page = m_new.pages; page < m_old.pages; ++page) fs::remove(pagePath(page));
    }

    std::string frameList() const {
        pugi::xml_document document;
        const auto add = [](pugi::xml_node dict, const std::string& key, const char* type) {
            dict.append_child("key").text() = key.c_str();
            return dict.append_child(type);
        };
        const pugi::xml_node list = add(document.append_child("plist").append_child("dict"), "frames", "dict");

        for (size_t i = 0; i < m_frames.size(); ++i) {
            const Frame& frame = m_frames[i];
            const Cell& cell = m_new.cells.at(m_hashes[i]);
            // Takes the padding off again: 10 20 14 10 becomes 12 22 10 6. An empty box is spared,
            // as its size would turn negative.
            const Box rect = cell.place.box.width == 0 ? Box{} : cell.place.box.grown(-kPadding);
            // The rectangle and the trim count texels, while the size leaves out the density,
            // which is listed on its own.
            const std::pair<const char*, std::string> fields[] = {
                {"texture", pageName(cell.place.page)},
                {"rect", fmt::format("{} {} {} {}", rect.x, rect.y, rect.width, rect.height)},
                {"trim", fmt::format("{} {}", cell.trimLeft, cell.trimTop)},
                {"size", fmt::format("{} {}", frame.width * m_sheet.scale, frame.height * m_sheet.scale)},
            };
            for (const std::string& name : frame.names) {
                const pugi::xml_node entry = add(list, name, "dict");
                for (const auto& [key, value] : fields) add(entry, key, "string").text() = value.c_str();
                add(entry, "density", "real").text() = density(frame);
            }
        }
        std::ostringstream text;
        document.save(text);
        return std::move(text).str();
    }

    const Sheet& m_sheet;
    const std::vector<Frame>& m_frames;
    const Output& m_output;
    const fs::path m_notesPath;
    const fs::path m_listPath;
    // Members are initialised in the order of declaration, so this must stay below m_notesPath,
    // which it is read from.
    const Notes m_old;
    Notes m_new;
    std::vector<Hash> m_hashes; // one for each frame
    std::vector<Picture> m_pictures;
};

} // namespace

int bakeSheet(const Sheet& sheet, const std::vector<Frame>& frames, const Output& output) {
    return SheetBaker(sheet, frames, output).bake();
}

bool bakeSingle(const std::string& name, const Frame& frame, double scale, const Output& output) {
    const std::string hash = std::to_string(hashOf(frame, scale));
    // Missing notes compare unequal to any hash, so the picture is drawn.
    if (readFile(output.notes / name) == hash && fs::exists(output.assets / name)) return false;

    Image image = render(frame, scale);
    image.bleed();
    // Gone before the picture is written and renewed after it, so a bake cut short leaves no note
    // that matches a half-written file.
    fs::remove(output.notes / name);
    image.writePng(output.assets / name);
    write(output.notes / name, hash);
    return true;
}

} // namespace mv::bake
