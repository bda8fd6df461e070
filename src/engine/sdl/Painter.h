#pragma once

#include <array>
#include <future>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/Canvas.h"
#include "engine/sdl/LetterAtlas.h"
#include "engine/sdl/TextureFile.h"

namespace mv::sdl {

/// The canvas on an SDL renderer. It makes one draw call for each run of polygons with the same texture.
class Painter final : public Canvas {
public:
    Painter(SDL_Renderer& renderer, Typefaces& typefaces);

    /// Starts a black picture on the renderer's current target, with the design area stretched over all of it.
    void begin(Size design);
    void end();
    /// Of the picture drawn last.
    int drawCalls() const { return m_drawCalls; }

    void drawPolygon(const Texture* texture, std::span<const Vertex> corners, Tint tint) override;
    void drawLetter(Font font, char32_t letter, const Transform& emToWorld, Tint tint) override;
    void beginClip(const Rect& world) override;
    void endClip() override;
    void beginVeil() override;
    void endVeil(uint8_t opacity) override;

    /// Starts reading the picture in the background, so that its first drawing need not wait for the file. It goes
    /// to the card a band at a time over the next pictures, and stays there for as long as the texture lives.
    void prepare(const Texture& texture);
    /// Whether the picture is on the card, whole; for tests.
    bool isReady(const Texture& texture) const;
    /// Waits for all that is being read, and puts it on the card: a picture that is saved shows the same whatever
    /// the timing.
    void finishReading();

private:
    enum LevelIndex { kWhole, kHalf };

    /// A sheet whole, or halved for pictures drawn at under half their size, which would shimmer otherwise.
    struct Level {
        Handle<SDL_Texture> texture;
        int lastDrawn = 0;  ///< the number of the picture, or of the one that it came with
        bool drawn = false; ///< since it came to the card
    };
    /// A level on its way to the card: read from its file (and halved) on another thread, then copied a band at a
    /// time. One that has not begun waits for a free reader.
    struct Reading {
        std::future<std::optional<Texels>> file;
        std::optional<Texels> texels;
        Handle<SDL_Texture> texture;
        int rowsCopied = 0;
    };
    struct Page {
        std::weak_ptr<const Texture> source;
        std::array<Level, 2> levels;                     ///< whole and halved
        std::array<std::unique_ptr<Reading>, 2> reading; ///< of each level
        SDL_Point pixels{};                              ///< of the whole sheet, which texel positions count in
        int lastDrawnSmall = 0;
        int picturesDrawnSmall = 0; ///< in a row, up to the last
        bool broken = false;
    };
    /// Polygons of one texture, drawn in one call.
    struct Run {
        SDL_Texture* texture;
        int firstVertex;
        int firstIndex;
    };

    Page& pageOf(const Texture& texture);
    const Level* levelFor(Page& page, const Texture& source, std::span<const Vertex> corners);
    void startReading(Page& page, LevelIndex level);
    /// Copies up to so many rows of the level onto the card, once its file is read; `wait` waits for that.
    void carryOn(Page& page, LevelIndex level, int& rowsToCopy, bool wait);
    static bool isRead(const Reading& reading);
    void carryOnReading();
    void abandon(std::unique_ptr<Reading> reading);
    void dropIdle();
    bool isSmall(std::span<const Vertex> corners) const;
    void append(SDL_Texture* texture, Size textureSize, std::span<const Vertex> corners, Tint tint);
    void appendInTiles(SDL_Texture* texture, Size textureSize, std::span<const Vertex> quad, Tint tint);
    /// Hands the polygons so far to the renderer. New letters go to their texture first, all at once: changing a
    /// texture that a queued polygon uses would make the driver finish everything before it.
    void flush();
    void clearToBlack();

    SDL_Renderer& m_renderer;
    LetterAtlas m_letters;
    bool m_tilesPictures;
    std::unordered_map<const Texture*, Page> m_pages;
    std::vector<std::unique_ptr<Reading>> m_abandoned; ///< of sheets gone before their file was read
    int m_pictures = 0;

    std::vector<Run> m_runs;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices; ///< from the first vertex of their run
    int m_drawCalls = 0;

    Size m_design;
    SDL_Point m_output{};
    Point m_pixelsPerUnit;

    std::vector<SDL_Rect> m_clips; ///< in pixels, each inside the one before

    Handle<SDL_Texture> m_veil;
    SDL_Texture* m_underVeil = nullptr;
};

} // namespace mv::sdl
