#pragma once

#include "engine/sdl/Handles.h"
#include "engine/sdl/Platform.h"

namespace mv::sdl {

/// Turns mouse, touch screen and keys into the director's input, and tells `events` of the rest.
void forwardEvent(const SDL_Event& event, SDL_Window& window, const WindowEvents& events);

} // namespace mv::sdl
