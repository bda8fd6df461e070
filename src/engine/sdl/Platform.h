#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace mv {

class Canvas;

struct PixelSize {
    int width = 960;
    int height = 640;

    /// From "960x640"; nothing for other text and for sizes that no window has.
    static std::optional<PixelSize> parse(std::string_view text);

    Size toSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

/// What happens to the window, apart from touches and keys, which go to the director's input.
struct WindowEvents {
    std::function<void()> back;
    std::function<void()> background;
    std::function<void()> foreground;
    std::function<void()> close;
};

/// Fonts, window and sound card, with SDL kept out of sight. What cannot be had is thrown as a std::runtime_error
/// whose text is meant for the player. There is one at a time.
class Platform {
public:
    using Drawing = std::function<void(Canvas&)>;

    /// Opens the fonts, which is all that a game without a display needs.
    Platform();
    ~Platform();

    void openWindow(const std::string& title, PixelSize size, bool fullscreen);
    /// Without a sound card the game stays silent.
    void openAudio();

    /// In pixels.
    PixelSize windowSize() const;

    void pumpEvents(const WindowEvents& events);
    /// Draws the director's picture in the window.
    void present();
    /// Waits until the graphics driver has drawn all that it was given, as a display's refresh makes it do. Without
    /// one it may queue pictures without end, and a later change to a texture waits for all of them.
    void finishDrawing();
    /// Makes all textures load afresh, after the graphics context was lost.
    void reloadGraphics();

    /// Draws an area of `design` units into a PNG file. Needs neither a window nor a display.
    void savePicture(const std::string& file, PixelSize size, Size design, const Drawing& drawing);

    /// Of the picture drawn last.
    int drawCalls() const;

    /// The user's folder for this game's data; empty if there is none.
    static std::string userDataFolder();
    /// A two-letter code.
    static std::string preferredLanguage();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace mv
