#include "engine/sdl/Painter.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "engine/Assets.h"
#include "engine/WorkLog.h"
#include "engine/sdl/TextureFile.h"

namespace mv::sdl {

namespace {

constexpr float kTilePixels = 256;
constexpr float kMostTilesPerSide = 64;
/// A level that no picture has drawn from for this long leaves the card: the half, the whole while the half can stand
/// in for it, and one that was read ahead for nothing. A sheet drawn at full size stays for as long as it lives, so
/// that no screen waits for it twice.
constexpr int kPicturesBeforeIdleLevelsGo = 10 * 60;

/// A sheet is halved once it has been drawn at under this scale for this many pictures in a row: the halved sheet
/// costs a quarter of the whole again, and most sheets are drawn small only for a moment, as a picture pops in.
constexpr float kSmallScale = 0.55f;
constexpr int kSmallPicturesBeforeHalving = 45;

/// Of a level read in the background, so many rows go to the card with each picture: 4 MB of a 2048 wide sheet, a
/// few milliseconds. Only one file is read at a time, since it stands in memory whole until it is on the card.
constexpr int kRowsCopiedAPicture = 512;
constexpr int kMostFilesRead = 1;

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

std::optional<Texels> readLevel(const std::string& file, bool halved) {
    std::optional<Texels> texels = readTexels(file);
    if (texels && halved) return halve(*texels);
    return texels;
}

} // namespace

Painter::Painter(SDL_Renderer& renderer, Typefaces& typefaces)
    : m_renderer(renderer), m_letters(renderer, typefaces), m_tilesPictures(isSoftware(renderer)) {
    SDL_SetRenderDrawBlendMode(&m_renderer, SDL_BLENDMODE_BLEND);
}

void Painter::begin(Size design) {
    ++m_pictures;
    dropIdle();
    carryOnReading();
    SDL_GetRendererOutputSize(&m_renderer, &m_output.x, &m_output.y);
    m_design = design;
    m_pixelsPerUnit = {m_output.x / design.width, m_output.y / design.height};
    m_drawCalls = 0;
    m_clips.clear();
    SDL_RenderSetClipRect(&m_renderer, nullptr);
    clearToBlack();
}

void Painter::end() {
    flush();
}

void Painter::dropIdle() {
    const auto idle = [&](const Level& level) { return m_pictures - level.lastDrawn > kPicturesBeforeIdleLevelsGo; };
    std::erase_if(m_abandoned, [](const auto& reading) { return isRead(*reading); });
    for (auto entry = m_pages.begin(); entry != m_pages.end();) {
        Page& page = entry->second;
        if (page.source.expired()) {
            for (auto& reading : page.reading) abandon(std::move(reading));
            entry = m_pages.erase(entry);
            continue;
        }
        Level& whole = page.levels[kWhole];
        Level& half = page.levels[kHalf];
        if (idle(half)) half.texture.reset();
        if ((half.texture || !whole.drawn) && idle(whole)) whole.texture.reset();
        ++entry;
    }
}

void Painter::abandon(std::unique_ptr<Reading> reading) {
    // A reader cannot be stopped, and its memory is in use until it ends.
    if (reading && reading->file.valid()) m_abandoned.push_back(std::move(reading));
}

void Painter::prepare(const Texture& texture) {
    Page& page = pageOf(texture);
    if (!page.broken && !page.levels[kWhole].texture && !page.reading[kWhole])
        page.reading[kWhole] = std::make_unique<Reading>();
}

bool Painter::isReady(const Texture& texture) const {
    const auto found = m_pages.find(&texture);
    return found != m_pages.end() && found->second.levels[kWhole].texture;
}

void Painter::finishReading() {
    for (auto& [texture, page] : m_pages) {
        for (const LevelIndex level : {kWhole, kHalf}) {
            if (!page.reading[level]) continue;
            if (!page.reading[level]->file.valid() && !page.reading[level]->texels) startReading(page, level);
            int allRows = INT_MAX;
            carryOn(page, level, allRows, true);
        }
    }
}

void Painter::carryOnReading() {
    const auto begun = [](const auto& reading) { return reading && (reading->file.valid() || reading->texels); };
    auto inHand = std::ranges::count_if(m_abandoned, [](const auto& each) { return !isRead(*each); });
    for (const auto& [texture, page] : m_pages) inHand += std::ranges::count_if(page.reading, begun);

    int rows = kRowsCopiedAPicture;
    for (auto& [texture, page] : m_pages) {
        for (const LevelIndex level : {kWhole, kHalf}) {
            if (!page.reading[level]) continue;
            if (!begun(page.reading[level])) {
                if (inHand >= kMostFilesRead) continue;
                startReading(page, level);
                ++inHand;
            }
            if (rows > 0) carryOn(page, level, rows, false);
        }
    }
}

void Painter::startReading(Page& page, LevelIndex level) {
    if (!page.reading[level]) page.reading[level] = std::make_unique<Reading>();
    page.reading[level]->file = std::async(std::launch::async, readLevel, page.source.lock()->file, level == kHalf);
}

bool Painter::isRead(const Reading& reading) {
    using namespace std::chrono_literals;
    return reading.texels || (reading.file.valid() && reading.file.wait_for(0s) == std::future_status::ready);
}

void Painter::carryOn(Page& page, LevelIndex level, int& rowsToCopy, bool wait) {
    std::unique_ptr<Reading>& reading = page.reading[level];
    const std::shared_ptr<const Texture> source = page.source.lock();
    if (!source) return reading.reset();
    if (!reading->texels) {
        if (!reading->file.valid() || (!wait && !isRead(*reading))) return;
        if (wait) {
            const TimedWork waiting(Work::Decode, source->file);
            reading->file.wait();
        }
        reading->texels = reading->file.get();
        if (reading->texels) {
            reading->texture.reset(SDL_CreateTexture(&m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                     reading->texels->width, reading->texels->height));
        }
        // A broken file, or a card short of memory: the whole is tried again in the ordinary way, which says so.
        if (!reading->texture) return reading.reset();
    }

    const TimedWork copying(Work::Upload, source->file);
    const Texels& texels = *reading->texels;
    const int rows = std::min(rowsToCopy, texels.height - reading->rowsCopied);
    if (!uploadRows(*reading->texture, texels, reading->rowsCopied, rows)) return reading.reset();
    reading->rowsCopied += rows;
    rowsToCopy -= rows;
    if (reading->rowsCopied < texels.height) return;

    Level& done = page.levels[level];
    done = {.texture = std::move(reading->texture), .lastDrawn = m_pictures};
    SDL_SetTextureBlendMode(done.texture.get(), SDL_BLENDMODE_BLEND);
    if (level == kWhole) page.pixels = {texels.width, texels.height};
    reading.reset();
}

void Painter::clearToBlack() {
    SDL_SetRenderDrawColor(&m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(&m_renderer);
}

void Painter::drawPolygon(const Texture* texture, std::span<const Vertex> corners, Tint tint) {
    if (!texture) return append(nullptr, {1, 1}, corners, tint);
    Page& page = pageOf(*texture);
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

void Painter::beginClip(const Rect& world) {
    flush();
    // A half, or within a hair of one, rounds down, as a polygon's edge does: two clips that meet there, their edges
    // reached by different sums, share one pixel line and leave none between them.
    const auto pixel = [](float at) { return static_cast<int>(std::lround(at - 1.0f / 256)); };
    const int left = pixel(world.x * m_pixelsPerUnit.x);
    const int top = pixel((m_design.height - world.top()) * m_pixelsPerUnit.y);
    SDL_Rect clip{left, top, std::max(0, pixel(world.right() * m_pixelsPerUnit.x) - left),
                  std::max(0, pixel((m_design.height - world.y) * m_pixelsPerUnit.y) - top)};
    if (!m_clips.empty() && !SDL_IntersectRect(&clip, &m_clips.back(), &clip)) clip = {0, 0, 0, 0};
    m_clips.push_back(clip);
    SDL_RenderSetClipRect(&m_renderer, &clip);
}

void Painter::endClip() {
    flush();
    if (!m_clips.empty()) m_clips.pop_back();
    SDL_RenderSetClipRect(&m_renderer, m_clips.empty() ? nullptr : &m_clips.back());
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

Painter::Page& Painter::pageOf(const Texture& texture) {
    Page& page = m_pages[&texture];
    if (page.source.expired()) { // new, or another at the same address
        for (auto& reading : page.reading) abandon(std::move(reading));
        page = {.source = texture.weak_from_this()};
    }
    return page;
}

const Painter::Level* Painter::levelFor(Page& page, const Texture& source, std::span<const Vertex> corners) {
    if (page.broken) return nullptr;
    const bool small = isSmall(corners);
    if (small && page.lastDrawnSmall != m_pictures) {
        page.picturesDrawnSmall = page.lastDrawnSmall == m_pictures - 1 ? page.picturesDrawnSmall + 1 : 1;
        page.lastDrawnSmall = m_pictures;
    }
    Level& whole = page.levels[kWhole];
    Level& half = page.levels[kHalf];
    const bool wantsHalf = small && page.picturesDrawnSmall >= kSmallPicturesBeforeHalving;
    if (wantsHalf && !half.texture && !page.reading[kHalf]) page.reading[kHalf] = std::make_unique<Reading>();

    // A level that is being read is drawn from the other meanwhile: the half a little soft, the whole shimmering.
    if (!whole.texture && !(small && half.texture)) {
        std::unique_ptr<Reading>& reading = page.reading[kWhole];
        if (half.texture) {
            if (!reading) reading = std::make_unique<Reading>();
        } else if (reading && (reading->file.valid() || reading->texels)) {
            int allRows = INT_MAX;
            carryOn(page, kWhole, allRows, true);
        } else {
            reading.reset(); // not begun: read here instead, a band at a time straight onto the card
        }
    }
    if (!whole.texture && !half.texture) {
        const TimedWork decoding(Work::Decode, source.file);
        whole.texture = loadTexture(m_renderer, source.file);
        if (!whole.texture) {
            page.broken = true;
            reportMissing("(broken) picture", source.file);
            return nullptr;
        }
        whole.drawn = false;
        SDL_SetTextureBlendMode(whole.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_QueryTexture(whole.texture.get(), nullptr, nullptr, &page.pixels.x, &page.pixels.y);
    }
    Level& level = half.texture && (small || !whole.texture) ? half : whole;
    level.lastDrawn = m_pictures;
    level.drawn = true;
    return &level;
}

bool Painter::isSmall(std::span<const Vertex> corners) const {
    if (corners.size() < 3) return false;
    const float texels = std::abs(doubleArea(corners[0].texel, corners[1].texel, corners[2].texel));
    const float pixels = std::abs(doubleArea(corners[0].position, corners[1].position, corners[2].position)) *
                         m_pixelsPerUnit.x * m_pixelsPerUnit.y;
    return texels > 0 && pixels < kSmallScale * kSmallScale * texels;
}

void Painter::append(SDL_Texture* texture, Size textureSize, std::span<const Vertex> corners, Tint tint) {
    if (m_runs.empty() || m_runs.back().texture != texture) {
        m_runs.push_back({texture, static_cast<int>(m_vertices.size()), static_cast<int>(m_indices.size())});
    }
    const int first = static_cast<int>(m_vertices.size()) - m_runs.back().firstVertex;
    const SDL_Color color{tint.color.r, tint.color.g, tint.color.b, tint.opacity};
    for (const auto& [position, texel] : corners) {
        m_vertices.push_back({{position.x * m_pixelsPerUnit.x, (m_design.height - position.y) * m_pixelsPerUnit.y},
                              color,
                              {texel.x / textureSize.width, texel.y / textureSize.height}});
    }
    // Without a graphics driver SDL copies an upright rectangle whole and filtered only when its two triangles meet
    // along the diagonal from its top left; split along the other one, each triangle is sampled unfiltered and a
    // pixel too wide, which makes small text blocky and runs its words together.
    const int count = static_cast<int>(corners.size());
    int hub = 0;
    if (count == 4) {
        const SDL_FPoint& from = m_vertices[m_vertices.size() - 4].position;
        const SDL_FPoint& to = m_vertices[m_vertices.size() - 2].position;
        if ((to.x - from.x) * (to.y - from.y) < 0) hub = 1;
    }
    for (int i = 2; i < count; ++i)
        m_indices.insert(m_indices.end(), {first + hub, first + (hub + i - 1) % count, first + (hub + i) % count});
}

void Painter::flush() {
    m_letters.upload();
    for (size_t i = 0; i < m_runs.size(); ++i) {
        const Run& run = m_runs[i];
        const bool last = i + 1 == m_runs.size();
        const int vertexEnd = last ? static_cast<int>(m_vertices.size()) : m_runs[i + 1].firstVertex;
        const int indexEnd = last ? static_cast<int>(m_indices.size()) : m_runs[i + 1].firstIndex;
        SDL_RenderGeometry(&m_renderer, run.texture, m_vertices.data() + run.firstVertex, vertexEnd - run.firstVertex,
                           m_indices.data() + run.firstIndex, indexEnd - run.firstIndex);
        ++m_drawCalls;
    }
    m_runs.clear();
    m_vertices.clear();
    m_indices.clear();
}

} // namespace mv::sdl
