#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Geometry.h"

namespace mv {

struct Texture;

/// A named picture: a piece of a texture.
struct SpriteFrame {
    std::string name;
    std::shared_ptr<const Texture> texture;
    Size size;         ///< as the game sees it, transparent margins included
    Rect painted;      ///< the part of `size` that the texture holds
    Point firstTexel;  ///< where the top left of `painted` lies in the texture
    float density = 1; ///< texels for each unit of size
};

using FrameRef = std::shared_ptr<const SpriteFrame>;

/// The frames of all loaded sheets, by name. A texture lives for as long as a loaded sheet or a sprite uses it.
class FrameCache {
public:
    /// Takes the frame list's file name: "ui-sheet-2.plist". Loading a loaded sheet or unloading an absent one is
    /// harmless.
    void loadSheet(std::string_view file);
    void unloadSheet(std::string_view file);
    void unloadAll();
    bool isLoaded(std::string_view file) const;

    /// Null for an unknown name. Does not allocate.
    const FrameRef& find(std::string_view name) const;

    /// A picture with lettering is baked once for each language, "sign-en.png" and "sign-ko.png", and asked for by
    /// its plain name "sign.png": the frame of the language that the function answers ("en" or "ko") is found, under
    /// the plain name. Without a function only the names baked are known.
    using Language = std::function<std::string_view()>;
    void letterIn(Language language) { m_language = std::move(language); }

    /// The size of a frame, for layouts. An unknown name counts as a missing frame and has no size.
    Size sizeOf(std::string_view name) const;

    /// A stand-alone PNG as a frame; null when it is missing or broken.
    static FrameRef picture(std::string_view file);

    /// Adds frames that come from no file.
    void addSheet(std::string_view file, std::vector<FrameRef> frames);

    /// Each picture of a sheet loaded from now on goes to the reader, which may read it before it is first drawn:
    /// sheets are loaded where a screen can wait, behind a door or as it opens. Null stops it. Gives the last reader.
    using Reader = std::function<void(const Texture&)>;
    Reader readAhead(Reader reader) { return std::exchange(m_reader, std::move(reader)); }

private:
    struct Sheet {
        std::string file;
        std::vector<FrameRef> frames;
    };

    void index(const Sheet& sheet);

    std::vector<Sheet> m_sheets;
    std::unordered_map<std::string_view, FrameRef> m_byName;      // the keys live in the frames
    std::unordered_map<std::string_view, FrameRef> m_lettered[2]; // by plain name: in English, in Korean
    Language m_language;
    Reader m_reader;
};

FrameCache& frames();

} // namespace mv
