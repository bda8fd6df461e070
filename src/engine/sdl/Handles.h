/*
 * Ties SDL's objects and subsystems to C++ scopes. A Handle frees its object through Release,
 * where the pointer's type picks the function, and fail turns SDL's last error into an exception.
 */
#pragma once

#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <fmt/core.h>

namespace mv::sdl {

struct Release {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    // This also frees the renderer's textures, so their handles must go first.
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    // For strings that SDL allocated and the caller owns; delete would use the wrong heap.
    void operator()(char* text) const { SDL_free(text); }
    void operator()(SDL_Locale* locales) const { SDL_free(locales); }
};

template <typename T>
using Handle = std::unique_ptr<T, Release>;

[[noreturn]] inline void fail(std::string_view what) {
    // Call it right after the failure, before another SDL call can replace the message.
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Keeps one of SDL's subsystems running.
class Subsystem {
public:
    Subsystem(Uint32 flag, std::string_view failure) : m_flag(flag) {
        // A throw here skips the destructor, so a failed start is not matched by a quit.
        if (SDL_InitSubSystem(flag) != 0) fail(failure);
    }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() { SDL_QuitSubSystem(m_flag); }

private:
    Uint32 m_flag;
};

} // namespace mv::sdl
