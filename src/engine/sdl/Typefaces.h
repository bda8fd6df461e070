#pragma once

#include <array>
#include <unordered_map>

#include "engine/Font.h"
#include "engine/Geometry.h"
#include "engine/sdl/Handles.h"

namespace mv::sdl {

/// The two font files: measures letters for labels and draws them for the canvas.
class Typefaces final : public FontMetrics {
public:
    struct Picture {
        Handle<SDL_Surface> surface; ///< white, with the letter in its alpha
        Point pen;                   ///< from the surface's top left
    };

    Typefaces();
    ~Typefaces() override;

    std::optional<float> advance(Font font, char32_t letter) override;
    Picture rasterise(Font font, char32_t letter, int pixels);

private:
    struct Library {
        Library();
        ~Library() { TTF_Quit(); }
    };

    /// The face that has the letter, set to that size; null when neither has it.
    TTF_Font* faceFor(Font font, char32_t letter, int pixels);

    Library m_library;
    std::array<Handle<TTF_Font>, 2> m_faces;
    std::array<std::unordered_map<char32_t, std::optional<float>>, 2> m_advances;
};

} // namespace mv::sdl
