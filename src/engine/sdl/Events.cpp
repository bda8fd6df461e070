/*
 * Sorts SDL events into calls on the director's input and on the window's callbacks. Mouse and
 * finger positions become shares of the window and then design units with y upwards, so the
 * window's size in pixels does not reach the input. The mouse and the fingers use separate ids and
 * share the same press, move and release.
 */
#include "engine/sdl/Events.h"

#include "engine/Director.h"

namespace mv::sdl {

namespace {

// Finger ids start at 1, so none can collide with this.
constexpr int kMouseId = 0;

/// From shares of the window, counted from its top left.
Point toDesign(float x, float y) {
    const Size design = director().windowSize();
    // In a design of 400 by 800, the shares (0.25, 0.25) give (100, 600).
    return {x * design.width, (1 - y) * design.height};
}

Point mouseLocation(SDL_Window& window, int x, int y) {
    PixelSize size;
    SDL_GetWindowSize(&window, &size.width, &size.height);
    // The half aims at the middle of the pixel: in a width of 100, pixel 0 gives 0.005 and pixel
    // 99 gives 0.995.
    return toDesign((x + 0.5f) / size.width, (y + 0.5f) / size.height);
}

void forwardFinger(const SDL_TouchFingerEvent& finger) {
    Input& input = director().input();
    // SDL's finger id has 64 bits; keeping the low 24 makes the result fit an int, from 1 to
    // 16777216.
    const int id = 1 + static_cast<int>(finger.fingerId & 0xFFFFFF);
    const Point location = toDesign(finger.x, finger.y);
    if (finger.type == SDL_FINGERDOWN) input.press(id, location);
    if (finger.type == SDL_FINGERMOTION) input.move(id, location);
    if (finger.type == SDL_FINGERUP) input.release(id, location);
}

void forwardButton(const SDL_MouseButtonEvent& button, SDL_Window& window) {
    if (button.button != SDL_BUTTON_LEFT) return;
    const Point location = mouseLocation(window, button.x, button.y);
    if (button.state == SDL_PRESSED) {
        director().input().press(kMouseId, location);
    } else {
        director().input().release(kMouseId, location);
    }
}

void forwardKey(const SDL_KeyboardEvent& key, const WindowEvents& events) {
    // A held key gives one press and one release, whatever the system's repeat rate.
    if (key.repeat) return;
    const bool pressed = key.state == SDL_PRESSED;

    // By position, so that the keys of two thumbs lie side by side on any layout.
    const char* name = SDL_GetScancodeName(key.keysym.scancode);
    // These go by meaning, not by position, and never reach the input: the press goes back, and
    // the release is dropped.
    if (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK) {
        if (pressed) events.back();
    } else if (pressed) {
        director().input().pressKey(name);
    } else {
        director().input().releaseKey(name);
    }
}

void forwardWindowChange(const SDL_WindowEvent& change, const WindowEvents& events) {
    switch (change.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        // A window can lose focus and be minimised as well, so both callbacks must bear being
        // called twice in a row.
        case SDL_WINDOWEVENT_MINIMIZED: events.background(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: events.foreground(); break;
        default: break;
    }
}

} // namespace

void forwardEvent(const SDL_Event& event, SDL_Window& window, const WindowEvents& events) {
    switch (event.type) {
        case SDL_QUIT: events.close(); break;
        case SDL_WINDOWEVENT: forwardWindowChange(event.window, events); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: forwardKey(event.key, events); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: forwardButton(event.button, window); break;
        case SDL_MOUSEMOTION:
            // Motion without the left button is mere hovering, which has no counterpart among
            // touches.
            if (event.motion.state & SDL_BUTTON_LMASK) {
                director().input().move(kMouseId, mouseLocation(window, event.motion.x, event.motion.y));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // A touch pad is the mouse already.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT) forwardFinger(event.tfinger);
            break;
        default: break;
    }
}

} // namespace mv::sdl
