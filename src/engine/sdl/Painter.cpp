#include "engine/sdl/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <SDL_image.h>
#include <SDL_opengl.h>

#include "engine/Assets.h"

namespace mv::sdl {

namespace {

constexpr float kTilePixels = 256;
constexpr float kMostTilesPerSide = 64;
/// A sheet that no picture has drawn from for this long leaves the card, and comes back when it is drawn again.
/// Sheets that stay loaded for good would otherwise hold the card's memory on every screen.
constexpr int kPicturesBeforeIdleSheetsGo = 10 * 60;

/// A sheet gets its smaller level once it has been drawn at under this scale for this many pictures in a row: the
/// level costs a quarter of the sheet again, and most sheets are drawn small only for a moment, as a picture pops in.
constexpr float kSmallScale = 0.55f;
constexpr int kSmallPicturesBeforeSmallerLevel = 45;

bool isOpenGl(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&renderer, &info) == 0 && std::string_view(info.name) == "opengl";
}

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
      m_canMipmap(isOpenGl(renderer)) {
    SDL_SetRenderDrawBlendMode(&m_renderer, SDL_BLENDMODE_BLEND);
}

void Painter::begin(Size design) {
    ++m_pictures;
    std::erase_if(m_pages, [&](const auto& entry) {
        const Page& page = entry.second;
        return page.source.expired() || m_pictures - page.lastDrawn > kPicturesBeforeIdleSheetsGo;
    });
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
    Page& page = pageOf(*texture);
    page.lastDrawn = m_pictures;
    if (!page.texture) return;
    noteScale(page, corners);
    if (m_tilesPictures && corners.size() == 4) return appendInTiles(page, corners, tint);
    append(page.texture.get(), page.size, corners, tint);
}

/// Without a graphics driver SDL maps texels in 32-bit integers. A large triangle overflows them, shows the wrong
/// part of its sheet and may read beyond it.
void Painter::appendInTiles(const Page& page, std::span<const Vertex> quad, Tint tint) {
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
            append(page.texture.get(), page.size, tile, tint);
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

Painter::Page& Painter::pageOf(const Texture& source) {
    const auto [entry, isNew] = m_pages.try_emplace(&source);
    Page& page = entry->second;
    if (!isNew) return page;

    page.source = source.weak_from_this();
    if (const Handle<SDL_Surface> surface{IMG_Load(source.file.c_str())}) {
        page.texture.reset(SDL_CreateTextureFromSurface(&m_renderer, surface.get()));
        page.size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
    }
    if (page.texture) {
        SDL_SetTextureBlendMode(page.texture.get(), SDL_BLENDMODE_BLEND);
    } else {
        reportMissing("(broken) picture", source.file);
    }
    return page;
}

void Painter::noteScale(Page& page, std::span<const Vertex> corners) {
    if (!m_canMipmap || page.hasSmallerLevel || corners.size() < 3) return;
    const float texels = std::abs(doubleArea(corners[0].texel, corners[1].texel, corners[2].texel));
    const float pixels = std::abs(doubleArea(corners[0].position, corners[1].position, corners[2].position)) *
                         m_pixelsPerUnit.x * m_pixelsPerUnit.y;
    if (texels == 0 || pixels >= kSmallScale * kSmallScale * texels || page.lastDrawnSmall == m_pictures) return;

    page.picturesDrawnSmall = page.lastDrawnSmall == m_pictures - 1 ? page.picturesDrawnSmall + 1 : 1;
    page.lastDrawnSmall = m_pictures;
    if (page.picturesDrawnSmall < kSmallPicturesBeforeSmallerLevel) return;
    flush(); // what is queued from this sheet is drawn as it was
    addMipmap(*page.texture);
    page.hasSmallerLevel = true;
}

/// Pictures shown at under half their size would shimmer. One smaller level mends that, and is as far as the
/// padding between frames reaches. SDL has no call for it, so only its OpenGL renderer gets one.
void Painter::addMipmap(SDL_Texture& texture) {
    const auto setParameter = reinterpret_cast<decltype(&glTexParameterf)>(SDL_GL_GetProcAddress("glTexParameterf"));
    const auto generate = reinterpret_cast<PFNGLGENERATEMIPMAPPROC>(SDL_GL_GetProcAddress("glGenerateMipmap"));
    float width = 0;
    if (!setParameter || !generate || SDL_GL_BindTexture(&texture, &width, nullptr) != 0) return;
    if (width == 1) { // otherwise it is padded, or a rectangle texture
        setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1);
        setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.45f);
        setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        generate(GL_TEXTURE_2D);
    }
    SDL_GL_UnbindTexture(&texture);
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
