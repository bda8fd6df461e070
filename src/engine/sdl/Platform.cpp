/*
 * Ties the engine to SDL: it owns the typefaces, the window with its renderer and painter, and the
 * sound, all held in m_parts. A window opened for play also hooks the painter up to the frame
 * cache, so that sheets are read ahead; after that, events are pumped in and each picture is drawn
 * and presented. Pictures can also be saved to a file, with a hidden window made for the purpose
 * if none is open. The calls that pump, present or measure need an open window, while sound may be
 * absent.
 */
#include "engine/sdl/Platform.h"

#include <charconv>
#include <cstdio>

#include <SDL_image.h>
#include <unistd.h>

#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/Log.h"
#include "engine/sdl/Events.h"
#include "engine/sdl/Mixer.h"
#include "engine/sdl/Painter.h"

namespace mv {

namespace {

constexpr PixelSize kSmallestWindow{256, 160};
constexpr PixelSize kLargestWindow{8192, 8192};

struct Window {
    Window(const std::string& title, PixelSize size, Uint32 flags, sdl::Typefaces& typefaces) {
        // SDL falls back on drivers that show nothing; that is only right when it was asked for.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        const bool blind = driver == "offscreen" || driver == "dummy";
        if (blind && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
            throw std::runtime_error("there is no display to open a window on");

        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                      size.height, flags));
        if (!window) sdl::fail("cannot open a window");
        SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.width, kSmallestWindow.height);
        // A driver that shows nothing has no screen refresh to wait for, so vsync is asked for
        // only with a real display.
        renderer.reset(SDL_CreateRenderer(window.get(), -1, blind ? 0 : SDL_RENDERER_PRESENTVSYNC));
        if (!renderer) sdl::fail("cannot draw in the window");
        painter.emplace(*renderer, typefaces);
    }

    void paint(Size design, const Platform::Drawing& drawing) {
        painter->begin(design);
        drawing(*painter);
        painter->end();
    }

    // The order matters: members are destroyed from the last to the first, so the painter's
    // textures go before the renderer, the renderer before the window, and video last. The same
    // happens to what was already built when the constructor throws.
    sdl::Subsystem video{SDL_INIT_VIDEO, "there is no display to open a window on"};
    sdl::Handle<SDL_Window> window;
    sdl::Handle<SDL_Renderer> renderer;
    std::optional<sdl::Painter> painter;
};

/// Holds back what the system's libraries print on the terminal while it lasts. When they fail, our own reason for
/// not starting should come first, with theirs after it.
class HeldBackOutput {
public:
    // Swaps the file descriptor and not just the C stream, so that output written straight to it
    // is caught too. The flush sends earlier text to the terminal first. Without a temporary file
    // m_terminal stays -1 and nothing is held back.
    HeldBackOutput() : m_file(std::tmpfile()) {
        std::fflush(stderr);
        if (m_file) m_terminal = dup(STDERR_FILENO);
        if (m_terminal >= 0) dup2(fileno(m_file.get()), STDERR_FILENO);
    }
    HeldBackOutput(const HeldBackOutput&) = delete;
    HeldBackOutput& operator=(const HeldBackOutput&) = delete;
    ~HeldBackOutput() {
        const std::string said = take();
        std::fputs(said.c_str(), stderr);
    }

    /// What was printed, in one line; the terminal has its output back.
    std::string take() {
        std::string said;
        if (m_terminal < 0) return said;
        // Text still buffered must reach the file before the descriptor is switched back.
        std::fflush(stderr);
        dup2(m_terminal, STDERR_FILENO);
        close(std::exchange(m_terminal, -1));
        // The duplicated descriptor shares its position with the file, which therefore stands at
        // the end of what was written.
        std::rewind(m_file.get());
        for (int letter; (letter = std::fgetc(m_file.get())) != EOF;) said += static_cast<char>(letter);
        return said;
    }

private:
    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Close> m_file;
    int m_terminal = -1;
};

/// "a\nb\n" as "a; b".
std::string asOneLine(std::string_view lines) {
    std::string line;
    for (size_t start = 0; start < lines.size();) {
        // The last line may lack its newline: find then gives npos, which min turns into the end
        // of the text. Empty lines add nothing, so "a\n\nb" is also "a; b".
        const size_t end = std::min(lines.find('\n', start), lines.size());
        if (end > start) line += fmt::format("{}{}", line.empty() ? "" : "; ", lines.substr(start, end - start));
        start = end + 1;
    }
    return line;
}

// The whole text has to be the number: "12px" stops early and is refused, as are an empty text and
// a value too large for int.
bool parseNumber(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc{} && end == text.end();
}

} // namespace

// "1280x720" gives 1280 by 720. "1280x720x2" fails because the second number has something after
// it, and "200x720" because it is narrower than the smallest window. Negative numbers parse but
// fall to the same check.
std::optional<PixelSize> PixelSize::parse(std::string_view text) {
    PixelSize size;
    const size_t cross = text.find('x');
    if (cross == text.npos || !parseNumber(text.substr(0, cross), size.width) ||
        !parseNumber(text.substr(cross + 1), size.height))
        return std::nullopt;
    if (size.width < kSmallestWindow.width || size.height < kSmallestWindow.height) return std::nullopt;
    if (size.width > kLargestWindow.width || size.height > kLargestWindow.height) return std::nullopt;
    return size;
}

// The typefaces come first so that they outlive the window, whose painter keeps a reference to
// them.
struct Platform::Parts {
    sdl::Typefaces typefaces;
    std::optional<Window> window;
    std::optional<sdl::Mixer> mixer;
};

Platform::Platform() {
    if (assetFolder().empty()) throw std::runtime_error("cannot find the folder \"assets\" beside the program");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    m_parts = std::make_unique<Parts>();
}

Platform::~Platform() {
    // The callback reaches into m_parts, so it is taken away before they are destroyed; they in
    // turn must free their SDL objects before SDL_Quit.
    frames().readAhead(nullptr);
    m_parts.reset();
    SDL_Quit();
}

void Platform::openWindow(const std::string& title, PixelSize size, bool fullscreen) {
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Stands outside the try block so that the handler can still take the output and put it in
    // brackets after our own reason. On success its destructor prints whatever was held back.
    HeldBackOutput libraries;
    try {
        m_parts->window.emplace(title, size, flags, m_parts->typefaces);
    } catch (const std::runtime_error& error) {
        const std::string said = asOneLine(libraries.take());
        if (said.empty()) throw;
        throw std::runtime_error(fmt::format("{} ({})", error.what(), said));
    }
    SDL_StopTextInput(); // an input method would swallow the keys
    // Looks the painter up at each call, so it still works after reloadGraphics has put a new one
    // in place.
    frames().readAhead([this](const Texture& texture) { m_parts->window->painter->prepare(texture); });
}

// A failure leaves the mixer empty and is only logged; the program runs on in silence.
void Platform::openAudio() {
    try {
        m_parts->mixer.emplace();
    } catch (const std::runtime_error& error) {
        logDebug("playing without sound ({})", error.what());
    }
}

// Counts the renderer's pixels, which on a high-density display can be more than the units the
// window was opened with.
PixelSize Platform::windowSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(m_parts->window->renderer.get(), &size.width, &size.height);
    return size;
}

void Platform::pumpEvents(const WindowEvents& events) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_RENDER_DEVICE_RESET) reloadGraphics();
        sdl::forwardEvent(event, *m_parts->window->window, events);
    }
}

void Platform::present() {
    Window& window = *m_parts->window;
    window.paint(director().windowSize(), [](Canvas& canvas) { director().draw(canvas); });
    SDL_RenderPresent(window.renderer.get());
}

// Reading a pixel back makes the renderer carry out all that is queued and wait for the result;
// the pixel itself is not used.
void Platform::finishDrawing() {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(m_parts->window->renderer.get(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

// Destroys the old painter with its textures and starts an empty one on the same renderer, which
// loads sheets and letters again as they are drawn.
void Platform::reloadGraphics() {
    if (auto& window = m_parts->window) window->painter.emplace(*window->renderer, m_parts->typefaces);
}

void Platform::savePicture(const std::string& file, PixelSize size, Size design, const Drawing& drawing) {
    if (!m_parts->window) {
        // Set before the window is made: Window accepts a driver that shows nothing only when this
        // hint asks for it.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        m_parts->window.emplace("", kSmallestWindow, SDL_WINDOW_HIDDEN, m_parts->typefaces);
    }
    SDL_Renderer* renderer = m_parts->window->renderer.get();
    const sdl::Handle<SDL_Texture> target{
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width, size.height)};
    const sdl::Handle<SDL_Surface> picture{
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 24, SDL_PIXELFORMAT_RGB24)};
    if (!target || !picture || SDL_SetRenderTarget(renderer, target.get()) != 0) sdl::fail("cannot draw a picture");
    m_parts->window->painter->finishReading();

    m_parts->window->paint(design, drawing);
    // Pixels are read from the current target, so this comes before the switch back to the window.
    // The outcome is checked only afterwards, so that a failed read does not leave the renderer on
    // a texture about to be freed.
    const bool read =
        SDL_RenderReadPixels(renderer, nullptr, picture->format->format, picture->pixels, picture->pitch) == 0;
    SDL_SetRenderTarget(renderer, nullptr);
    if (!read || IMG_SavePNG(picture.get(), file.c_str()) != 0) sdl::fail("cannot write " + file);
}

int Platform::drawCalls() const {
    return m_parts->window ? m_parts->window->painter->drawCalls() : 0;
}

std::string Platform::userDataFolder() {
    const sdl::Handle<char> folder{SDL_GetPrefPath(nullptr, "morvantle")};
    return folder ? folder.get() : "";
}

// SDL lists the locales by preference and ends the list with an entry without a language. The
// first one counts, without its country; with none the answer is "en".
std::string Platform::preferredLanguage() {
    const sdl::Handle<SDL_Locale> locales{SDL_GetPreferredLocales()};
    return locales && locales->language ? locales->language : "en";
}

} // namespace mv
