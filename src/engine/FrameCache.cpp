/*
 * Turns property-list sheets into named frames and answers lookups by name. loadSheet parses a
 * file, keeps its frames in m_sheets and indexes them; find then tries the exact name first and a
 * lettered picture's plain name second. Both maps are derived from m_sheets, so they are rebuilt
 * or cleared when sheets go. Frames share their textures by reference count, and making a texture
 * here only notes its path.
 */
#include "engine/FrameCache.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/Assets.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/WorkLog.h"

namespace mv {

namespace {

using Pages = std::map<std::string, std::shared_ptr<const Texture>>;

/// In a property list a value is the element after its key.
pugi::xml_node valueOf(pugi::xml_node dict, std::string_view key) {
    for (const pugi::xml_node entry : dict.children("key")) {
        if (key == entry.child_value()) return entry.next_sibling();
    }
    // An unknown key gives a null node, whose text pugixml reads as empty, so callers need no
    // check of their own.
    return {};
}

FrameRef parseFrame(const char* name, pugi::xml_node dict, Pages& pages) {
    const auto text = [&](std::string_view key) { return valueOf(dict, key).child_value(); };

    Rect texels;
    Point trim;
    Size size;
    const float density = valueOf(dict, "density").text().as_float(1);
    const std::string page = text("texture");
    if (std::sscanf(text("rect"), "%f %f %f %f", &texels.x, &texels.y, &texels.width, &texels.height) != 4 ||
        std::sscanf(text("trim"), "%f %f", &trim.x, &trim.y) != 2 ||
        std::sscanf(text("size"), "%f %f", &size.width, &size.height) != 2 || !(density > 0) || page.empty()) {
        return nullptr;
    }

    // Frames of one page share one texture object, which loadSheet relies on when it compares
    // pointers.
    auto& texture = pages[page];
    if (!texture) texture = std::make_shared<Texture>(assetPath(page));
    // Trim counts texels from the top left while y points up, hence the subtraction. With density
    // 2, size 100 by 80, trim 20 10 and a rect of 120 by 60 texels, x is 10, y is 80 - 70 / 2 =
    // 45, and the painted part is 60 by 30.
    const Rect painted{trim.x / density, size.height - (trim.y + texels.height) / density, texels.width / density,
                       texels.height / density};
    return std::make_shared<SpriteFrame>(name, texture, size, painted, texels.origin(), density);
}

std::vector<FrameRef> parseSheet(std::string_view file) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(assetPath(file).c_str());
    const pugi::xml_node list = valueOf(document.child("plist").child("dict"), "frames");
    if (!parsed || !list) {
        reportMissing(parsed.status == pugi::status_file_not_found ? "frame list" : "(broken) frame list", file);
        return {};
    }

    Pages pages;
    std::vector<FrameRef> result;
    for (const pugi::xml_node key : list.children("key")) {
        if (FrameRef frame = parseFrame(key.child_value(), key.next_sibling(), pages)) {
            result.push_back(std::move(frame));
        } else {
            logError("{}: the frame \"{}\" is broken", file, key.child_value());
        }
    }
    return result;
}

/// A PNG states its size in its first 24 bytes.
Size pngSize(const std::string& path) {
    std::array<char, 24> header{};
    std::ifstream(path, std::ios::binary).read(header.data(), header.size());
    // A missing file leaves the header zeroed, so it fails here and gets the empty size that
    // picture takes for a failure.
    if (std::string_view(&header[1], 3) != "PNG") return {};

    const auto bigEndian = [&](size_t at) {
        uint32_t value = 0;
        // The cast keeps bytes above 127 from being sign-extended. Bytes 0, 0, 3, 192 give 3 * 256
        // + 192 = 960.
        for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<uint8_t>(header[i]);
        return static_cast<float>(value);
    };
    return {bigEndian(16), bigEndian(20)};
}

// The order must match m_lettered and the index chosen in find: English 0, Korean 1.
constexpr std::string_view kLetterings[] = {"-en.png", "-ko.png"};

} // namespace

void FrameCache::loadSheet(std::string_view file) {
    const TimedWork loading(Work::SheetSwap, file);
    if (isLoaded(file)) return;
    // A broken file is still added, as an empty sheet, so it counts as loaded and is not parsed
    // and reported again until it has been unloaded.
    addSheet(file, parseSheet(file));
    if (!m_reader) return;
    const Texture* last = nullptr; // a sheet's frames come page by page
    for (const FrameRef& frame : m_sheets.back().frames) {
        if (frame->texture.get() != last) m_reader(*frame->texture);
        last = frame->texture.get();
    }
}

void FrameCache::addSheet(std::string_view file, std::vector<FrameRef> frames) {
    index(m_sheets.emplace_back(std::string(file), std::move(frames)));
}

void FrameCache::unloadSheet(std::string_view file) {
    const TimedWork unloading(Work::SheetSwap, file);
    if (std::erase_if(m_sheets, [&](const Sheet& sheet) { return sheet.file == file; }) == 0) return;

    // Two sheets may hold the same name, so the survivors are indexed afresh.
    m_byName.clear();
    for (auto& lettered : m_lettered) lettered.clear();
    for (const Sheet& sheet : m_sheets) index(sheet);
}

void FrameCache::unloadAll() {
    m_byName.clear();
    for (auto& lettered : m_lettered) lettered.clear();
    m_sheets.clear();
}

bool FrameCache::isLoaded(std::string_view file) const {
    return std::ranges::find(m_sheets, file, &Sheet::file) != m_sheets.end();
}

void FrameCache::index(const Sheet& sheet) {
    for (const FrameRef& frame : sheet.frames) {
        // The first sheet to bring a name keeps it. The key is a view of the name inside the frame
        // that the same entry holds, so it stays valid even after the sheet is erased.
        m_byName.try_emplace(frame->name, frame);
        for (size_t language = 0; language < std::size(kLetterings); ++language) {
            const std::string_view name = frame->name;
            if (!name.ends_with(kLetterings[language])) continue;
            // A copy, because the frame found must carry the plain name: "sign-ko.png" becomes
            // "sign.png" with the same texture.
            auto plain = std::make_shared<SpriteFrame>(*frame);
            plain->name = fmt::format("{}.png", name.substr(0, name.size() - kLetterings[language].size()));
            m_lettered[language].try_emplace(plain->name, std::move(plain));
        }
    }
}

const FrameRef& FrameCache::find(std::string_view name) const {
    static const FrameRef none;
    if (const auto found = m_byName.find(name); found != m_byName.end()) return found->second;
    if (!m_language) return none;
    // Any answer but "ko" means English.
    const auto& lettered = m_lettered[m_language() == "ko" ? 1 : 0];
    const auto found = lettered.find(name);
    return found == lettered.end() ? none : found->second;
}

Size FrameCache::sizeOf(std::string_view name) const {
    if (const FrameRef& frame = find(name)) return frame->size;
    reportMissing("frame", name);
    return {};
}

FrameRef FrameCache::picture(std::string_view file) {
    const std::string path = assetPath(file);
    const Size size = pngSize(path);
    if (size == Size{}) {
        reportMissing("picture", file);
        return nullptr;
    }
    return std::make_shared<SpriteFrame>(std::string(file), std::make_shared<Texture>(path), size,
                                         Rect{0, 0, size.width, size.height});
}

FrameCache& frames() {
    static FrameCache cache;
    return cache;
}

} // namespace mv
