/*
 * Opens two fonts and answers for single letters: their advance as a fraction of the font size,
 * and their white picture at a given pixel size. Both requests go through faceFor, which turns to
 * the other font when the wanted one lacks the letter. It also resizes the shared face, so a
 * face's size holds only until the next request.
 */
#include "engine/sdl/Typefaces.h"

#include <algorithm>

#include "engine/Assets.h"

namespace mv::sdl {

namespace {

// A Font's numeric value is the index here, and faceFor finds the other font as 1 minus it, so the
// values must be 0 and 1.
constexpr std::array kFiles{"Font/SignPaintersGothic.ttf", "Font/NanumBarunGothicBold.ttf"};

// Letters are measured once, this large, so that a label's size does not depend on how it is drawn.
constexpr int kMeasuringSize = 500;

size_t indexOf(Font font) {
    return static_cast<size_t>(font);
}

} // namespace

// m_library is declared before m_faces, so the library starts before the fonts are opened and
// quits after they are closed.
Typefaces::Library::Library() {
    if (TTF_Init() != 0) fail("cannot start the font library");
}

Typefaces::Typefaces() {
    for (size_t i = 0; i < kFiles.size(); ++i) {
        m_faces[i].reset(TTF_OpenFont(assetPath(kFiles[i]).c_str(), kMeasuringSize));
        if (!m_faces[i]) fail("cannot open a font");
        TTF_SetFontHinting(m_faces[i].get(), TTF_HINTING_NONE);
    }
    installFontMetrics(this);
}

Typefaces::~Typefaces() {
    installFontMetrics(nullptr);
}

TTF_Font* Typefaces::faceFor(Font font, char32_t letter, int pixels) {
    for (const size_t index : {indexOf(font), 1 - indexOf(font)}) {
        TTF_Font* face = m_faces[index].get();
        if (!TTF_GlyphIsProvided32(face, letter)) continue;
        TTF_SetFontSize(face, pixels);
        return face;
    }
    return nullptr;
}

std::optional<float> Typefaces::advance(Font font, char32_t letter) {
    // A letter that neither font has is also entered, as an empty value, and so is searched for
    // only once. An advance of 300 at size 500 is kept as 0.6.
    const auto [entry, isNew] = m_advances[indexOf(font)].try_emplace(letter);
    if (!isNew) return entry->second;

    int advance = 0;
    TTF_Font* face = faceFor(font, letter, kMeasuringSize);
    if (face && TTF_GlyphMetrics32(face, letter, nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

Typefaces::Picture Typefaces::rasterise(Font font, char32_t letter, int pixels) {
    int left = 0;
    int top = 0;
    TTF_Font* face = faceFor(font, letter, pixels);
    if (!face || TTF_GlyphMetrics32(face, letter, &left, nullptr, nullptr, &top, nullptr) != 0) return {};

    // The surface grows to hold a letter that reaches left of the pen or above the line.
    const Point pen{static_cast<float>(std::max(0, -left)), static_cast<float>(std::max(top, TTF_FontAscent(face)))};
    // With left -3, top 40 and an ascent of 38, the pen is at {3, 40}.
    return {Handle<SDL_Surface>(TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255})), pen};
}

} // namespace mv::sdl
