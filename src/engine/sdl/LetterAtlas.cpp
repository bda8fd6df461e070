/*
 * Packs rasterised letters into one square texture, in shelves from left to right, and remembers
 * where each one lies. find only queues the texels of a new letter; upload must run before
 * anything is drawn with its entry. A null from find means that the letter had no room, and clear
 * starts again with an empty atlas.
 */
#include "engine/sdl/LetterAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/WorkLog.h"

namespace mv::sdl {

namespace {

constexpr int kMargin = 1;
constexpr Uint32 kClearWhite = 0x00FFFFFF; // filtering towards it leaves no dark fringe

/// Small text gets its exact size. Above that there are four sizes an octave, so that a pulsing title makes few.
int rasterSize(float pixels) {
    constexpr float kExactUpTo = 48;
    constexpr float kLargest = 181;
    // Rounded up to a quarter of an octave: 50 becomes 2 to the power 5.75, which is rasterised at
    // 54.
    if (pixels > kExactUpTo) pixels = std::exp2(std::ceil(std::log2(pixels) * 4) / 4);
    return static_cast<int>(std::lround(std::clamp(pixels, 4.0f, kLargest)));
}

} // namespace

LetterAtlas::LetterAtlas(SDL_Renderer& renderer, Typefaces& typefaces)
    : m_typefaces(typefaces),
      m_texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide)) {
    SDL_SetTextureBlendMode(m_texture.get(), SDL_BLENDMODE_BLEND);
}

const LetterAtlas::Entry* LetterAtlas::find(Font font, char32_t letter, float pixels) {
    const int size = rasterSize(pixels);
    // The letter fills the high half, the size starts at bit 1, and bit 0 is the font, which
    // leaves room for two font values.
    const uint64_t key = uint64_t{letter} << 32 | size << 1 | static_cast<int>(font);
    if (const auto found = m_entries.find(key); found != m_entries.end()) return &found->second;

    const TimedWork drawing(Work::Letters, "");
    const auto [surface, pen] = m_typefaces.rasterise(font, letter, size);
    // A letter without a picture gets an empty entry, so it is not rasterised again and is not
    // mistaken for a lack of room.
    if (!surface) return &m_entries[key];

    SDL_Rect cell{m_next.x, m_next.y, surface->w + 2 * kMargin, surface->h + 2 * kMargin};
    if (cell.x + cell.w > kSide) {
        cell.x = 0;
        cell.y += std::exchange(m_shelfHeight, 0);
    }
    if (cell.y + cell.h > kSide) return nullptr;
    m_next = {cell.x + cell.w, cell.y};
    m_shelfHeight = std::max(m_shelfHeight, cell.h);

    std::vector<Uint32> texels(cell.w * cell.h, kClearWhite);
    for (int y = 0; y < surface->h; ++y) {
        // The pitch is in bytes and may exceed the width of the row.
        const auto* row = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / sizeof(Uint32);
        // The colour bits are already set, so only the letter's alpha has an effect; the tint is
        // left to the drawing.
        for (int x = 0; x < surface->w; ++x) texels[(y + kMargin) * cell.w + x + kMargin] |= row[x];
    }
    m_unsent.emplace_back(cell, std::move(texels));

    // The quad ends in the middle of the margin, so that the letter's edge is filtered and its neighbour is not.
    constexpr float kInset = kMargin / 2.0f;
    // A picture 10 wide has a cell of 12 and a box of 11.
    const Rect box{cell.x + kInset, cell.y + kInset, cell.w - 2 * kInset, cell.h - 2 * kInset};
    // Stored in ems, so one entry serves all the sizes that round to it: at size 20 a box 11 wide
    // is 0.55.
    const float em = 1.0f / size;
    return &(m_entries[key] = {
                 box, {(-pen.x - kInset) * em, (pen.y + kInset - box.height) * em, box.width * em, box.height * em}});
}

void LetterAtlas::upload() {
    for (const auto& [cell, texels] : m_unsent)
        SDL_UpdateTexture(m_texture.get(), &cell, texels.data(), cell.w * static_cast<int>(sizeof(Uint32)));
    m_unsent.clear();
}

void LetterAtlas::clear() {
    m_unsent.clear();
    m_entries.clear();
    // The texture needs no wiping, because each new cell is sent whole, margin included.
    m_next = {};
    m_shelfHeight = 0;
}

} // namespace mv::sdl
