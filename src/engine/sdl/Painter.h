#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/Canvas.h"
#include "engine/sdl/LetterAtlas.h"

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
    void beginVeil() override;
    void endVeil(uint8_t opacity) override;

private:
    /// A sheet whole, or halved for pictures drawn at under half their size, which would shimmer otherwise.
    struct Level {
        Handle<SDL_Texture> texture;
        int lastDrawn = 0; ///< the number of the picture
    };
    struct Page {
        std::weak_ptr<const Texture> source;
        std::array<Level, 2> levels; ///< whole and halved, each made when it is drawn
        SDL_Point pixels{};          ///< of the whole sheet, which texel positions count in
        int lastDrawn = 0;
        int lastDrawnSmall = 0;
        int picturesDrawnSmall = 0; ///< in a row, up to the last
        bool broken = false;
    };

    const Level* levelFor(Page& page, const Texture& source, std::span<const Vertex> corners);
    bool isSmall(std::span<const Vertex> corners) const;
    void append(SDL_Texture* texture, Size textureSize, std::span<const Vertex> corners, Tint tint);
    Handle<SDL_Texture> halve(SDL_Texture& whole, SDL_Point pixels);
    void appendInTiles(SDL_Texture* texture, Size textureSize, std::span<const Vertex> quad, Tint tint);
    void flush();
    void clearToBlack();

    SDL_Renderer& m_renderer;
    LetterAtlas m_letters;
    bool m_tilesPictures;
    bool m_canHalve;
    std::unordered_map<const Texture*, Page> m_pages;
    int m_pictures = 0;

    SDL_Texture* m_batchTexture = nullptr;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    int m_drawCalls = 0;

    Size m_design;
    SDL_Point m_output{};
    Point m_pixelsPerUnit;

    Handle<SDL_Texture> m_veil;
    SDL_Texture* m_underVeil = nullptr;
};

} // namespace mv::sdl
