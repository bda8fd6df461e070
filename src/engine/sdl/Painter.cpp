#include "engine/sdl/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Assets.h"
#include "engine/WorkLog.h"
#include "engine/sdl/TextureFile.h"

namespace mv::sdl {

namespace {

constexpr float kTilePixels = 256;
constexpr float kMostTilesPerSide = 64;
/// A sheet, whole or halved, that no picture has drawn from for this long leaves the card, and comes back when it is
/// drawn again. Sheets that stay loaded for good would otherwise hold the card's memory on every screen.
constexpr int kPicturesBeforeIdleSheetsGo = 10 * 60;

/// A sheet is halved once it has been drawn at under this scale for this many pictures in a row: the halved sheet
/// costs a quarter of the whole again, and most sheets are drawn small only for a moment, as a picture pops in.
constexpr float kSmallScale = 0.55f;
constexpr int kSmallPicturesBeforeHalving = 45;

/// Twice the signed area of the triangle.
float doubleArea(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

bool isSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Vertex between(const Vertex& from, const Vertex& to, float share) {
    return {from.position + (to.position - from.position) * share, from.texel + (to.texel - from.texel) * share};
}

} // namespace

Painter::Painter(SDL_Renderer& renderer, Typefaces& typefaces)
    : m_renderer(renderer),
      m_letters(renderer, typefaces),
      m_tilesPictures(isSoftware(renderer)),
      m_canHalve(SDL_RenderTargetSupported(&renderer)) {
    SDL_SetRenderDrawBlendMode(&m_renderer, SDL_BLENDMODE_BLEND);
}

void Painter::begin(Size design) {
    ++m_pictures;
    const auto idle = [&](int lastDrawn) { return m_pictures - lastDrawn > kPicturesBeforeIdleSheetsGo; };
    std::erase_if(m_pages,
                  [&](const auto& entry) { return entry.second.source.expired() || idle(entry.second.lastDrawn); });
    for (auto& [source, page] : m_pages) {
        for (Level& level : page.levels) {
            if (idle(level.lastDrawn)) level.texture.reset();
        }
    }
    SDL_GetRendererOutputSize(&m_renderer, &m_output.x, &m_output.y);
    m_design = design;
    m_pixelsPerUnit = {m_output.x / design.width, m_output.y / design.height};
    m_drawCalls = 0;
    clearToBlack();
}

void Painter::end() {
    flush();
}

void Painter::clearToBlack() {
    SDL_SetRenderDrawColor(&m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(&m_renderer);
}

void Painter::drawPolygon(const Texture* texture, std::span<const Vertex> corners, Tint tint) {
    if (!texture) return append(nullptr, {1, 1}, corners, tint);
    Page& page = m_pages[texture];
    if (page.source.expired()) page = {.source = texture->weak_from_this()}; // new, or another at the same address
    page.lastDrawn = m_pictures;

    const Level* level = levelFor(page, *texture, corners);
    if (!level) return;
    const Size size{static_cast<float>(page.pixels.x), static_cast<float>(page.pixels.y)};
    if (m_tilesPictures && corners.size() == 4) return appendInTiles(level->texture.get(), size, corners, tint);
    append(level->texture.get(), size, corners, tint);
}

/// Without a graphics driver SDL maps texels in 32-bit integers. A large triangle overflows them, shows the wrong
/// part of its sheet and may read beyond it.
void Painter::appendInTiles(SDL_Texture* texture, Size textureSize, std::span<const Vertex> quad, Tint tint) {
    const auto tilesTowards = [&](const Vertex& corner) {
        const Point side = corner.position - quad[0].position;
        const float pixels = std::hypot(side.x * m_pixelsPerUnit.x, side.y * m_pixelsPerUnit.y);
        return std::clamp(std::ceil(pixels / kTilePixels), 1.0f, kMostTilesPerSide);
    };
    const float columns = tilesTowards(quad[1]);
    const float rows = tilesTowards(quad[3]);
    const auto at = [&](int column, int row) {
        const float across = column / columns;
        return between(between(quad[0], quad[1], across), between(quad[3], quad[2], across), row / rows);
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::array tile{at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row + 1)};
            append(texture, textureSize, tile, tint);
        }
    }
}

void Painter::drawLetter(Font font, char32_t letter, const Transform& emToWorld, Tint tint) {
    const float pixels = std::hypot(emToWorld.c * m_pixelsPerUnit.x, emToWorld.d * m_pixelsPerUnit.y);
    if (!(pixels >= 1)) return;

    const LetterAtlas::Entry* entry = m_letters.find(font, letter, pixels);
    if (!entry) {
        flush();
        m_letters.clear();
        entry = m_letters.find(font, letter, pixels);
    }

    // Upright text stands on a whole pixel, which keeps its horizontal strokes sharp.
    Transform map = emToWorld;
    if (map.b == 0 && map.c == 0) map.ty = std::round(map.ty * m_pixelsPerUnit.y) / m_pixelsPerUnit.y;

    const auto& [texels, em] = *entry;
    const std::array corners{Vertex{map.apply(Point{em.x, em.y}), {texels.x, texels.top()}},
                             Vertex{map.apply(Point{em.right(), em.y}), {texels.right(), texels.top()}},
                             Vertex{map.apply(Point{em.right(), em.top()}), {texels.right(), texels.y}},
                             Vertex{map.apply(Point{em.x, em.top()}), {texels.x, texels.y}}};
    append(m_letters.texture(), {LetterAtlas::kSide, LetterAtlas::kSide}, corners, tint);
}

void Painter::beginVeil() {
    flush();
    m_underVeil = SDL_GetRenderTarget(&m_renderer);
    m_veil.reset(
        SDL_CreateTexture(&m_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, m_output.x, m_output.y));
    if (m_veil) SDL_SetRenderTarget(&m_renderer, m_veil.get());
    clearToBlack();
}

void Painter::endVeil(uint8_t opacity) {
    flush();
    if (!m_veil) return; // without render targets the fade is a cut
    SDL_SetRenderTarget(&m_renderer, m_underVeil);
    SDL_SetTextureBlendMode(m_veil.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(m_veil.get(), opacity);
    SDL_RenderCopy(&m_renderer, m_veil.get(), nullptr, nullptr);
    m_veil.reset();
}

const Painter::Level* Painter::levelFor(Page& page, const Texture& source, std::span<const Vertex> corners) {
    if (page.broken) return nullptr;
    const bool small = isSmall(corners);
    if (small && page.lastDrawnSmall != m_pictures) {
        page.picturesDrawnSmall = page.lastDrawnSmall == m_pictures - 1 ? page.picturesDrawnSmall + 1 : 1;
        page.lastDrawnSmall = m_pictures;
    }
    Level& whole = page.levels[0];
    Level& half = page.levels[1];
    const bool halved =
        small && (half.texture || (m_canHalve && page.picturesDrawnSmall >= kSmallPicturesBeforeHalving));

    if (!whole.texture && !(halved && half.texture)) {
        const TimedWork decoding(Work::Decode, source.file);
        whole.texture = loadTexture(m_renderer, source.file);
        if (!whole.texture) {
            page.broken = true;
            reportMissing("(broken) picture", source.file);
            return nullptr;
        }
        SDL_SetTextureBlendMode(whole.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_QueryTexture(whole.texture.get(), nullptr, nullptr, &page.pixels.x, &page.pixels.y);
    }
    if (halved && !half.texture) {
        const TimedWork halving(Work::Upload, source.file);
        half.texture = halve(*whole.texture, page.pixels);
        if (!half.texture) page.picturesDrawnSmall = 0; // not again for each polygon of a card short of memory
    }
    Level& level = halved && half.texture ? half : whole;
    level.lastDrawn = m_pictures;
    return &level;
}

/// The sheet drawn at half its size: filtering at exactly half takes the mean of each two by two.
Handle<SDL_Texture> Painter::halve(SDL_Texture& whole, SDL_Point pixels) {
    Handle<SDL_Texture> half(SDL_CreateTexture(&m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                               (pixels.x + 1) / 2, (pixels.y + 1) / 2));
    if (!half) return nullptr;
    flush();
    SDL_Texture* const target = SDL_GetRenderTarget(&m_renderer);
    SDL_SetTextureBlendMode(&whole, SDL_BLENDMODE_NONE);
    // Where the half cannot be drawn on, the copy lands on the picture and the half holds whatever the card left.
    const bool drawn =
        SDL_SetRenderTarget(&m_renderer, half.get()) == 0 && SDL_RenderCopy(&m_renderer, &whole, nullptr, nullptr) == 0;
    SDL_SetTextureBlendMode(&whole, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(half.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(&m_renderer, target);
    if (!drawn) return nullptr;
    return half;
}

bool Painter::isSmall(std::span<const Vertex> corners) const {
    if (corners.size() < 3) return false;
    const float texels = std::abs(doubleArea(corners[0].texel, corners[1].texel, corners[2].texel));
    const float pixels = std::abs(doubleArea(corners[0].position, corners[1].position, corners[2].position)) *
                         m_pixelsPerUnit.x * m_pixelsPerUnit.y;
    return texels > 0 && pixels < kSmallScale * kSmallScale * texels;
}

void Painter::append(SDL_Texture* texture, Size textureSize, std::span<const Vertex> corners, Tint tint) {
    if (texture != m_batchTexture) flush();
    m_batchTexture = texture;

    const int first = static_cast<int>(m_vertices.size());
    const SDL_Color color{tint.color.r, tint.color.g, tint.color.b, tint.opacity};
    for (const auto& [position, texel] : corners) {
        m_vertices.push_back({{position.x * m_pixelsPerUnit.x, (m_design.height - position.y) * m_pixelsPerUnit.y},
                              color,
                              {texel.x / textureSize.width, texel.y / textureSize.height}});
    }
    for (int i = 2; i < static_cast<int>(corners.size()); ++i)
        m_indices.insert(m_indices.end(), {first, first + i - 1, first + i});
}

void Painter::flush() {
    if (!m_indices.empty()) {
        SDL_RenderGeometry(&m_renderer, m_batchTexture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                           m_indices.data(), static_cast<int>(m_indices.size()));
        ++m_drawCalls;
    }
    m_vertices.clear();
    m_indices.clear();
}

} // namespace mv::sdl
