#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/sdl/Typefaces.h"

namespace mv::sdl {

/// The letters that have been drawn lately, in all their sizes, on one texture: any run of text is one draw call.
class LetterAtlas {
public:
    static constexpr int kSide = 1024;

    struct Entry {
        Rect texels;
        Rect em; ///< where they go, in shares of the font size from the pen, y up
    };

    LetterAtlas(SDL_Renderer& renderer, Typefaces& typefaces);

    SDL_Texture* texture() const { return m_texture.get(); }

    /// Null when the atlas is full: draw what is pending, `clear` it and ask again. A new letter reaches the texture
    /// with the next `upload`.
    const Entry* find(Font font, char32_t letter, float pixels);
    void upload();
    void clear();

private:
    Typefaces& m_typefaces;
    Handle<SDL_Texture> m_texture;
    std::unordered_map<uint64_t, Entry> m_entries;
    std::vector<std::pair<SDL_Rect, std::vector<Uint32>>> m_unsent;
    SDL_Point m_next{};
    int m_shelfHeight = 0;
};

} // namespace mv::sdl
