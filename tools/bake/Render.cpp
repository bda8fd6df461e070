/*
 * Draws a frame's SVG text with librsvg and cairo straight into the memory of an Image, then
 * converts the texels in place from cairo's format to straight RGBA. Between those two steps the
 * Image holds cairo's words, not colours that other code could use.
 */
#include "bake/Render.h"

#include <cmath>
#include <cstring>
#include <memory>

#include <librsvg/rsvg.h>

#include "bake/Error.h"

namespace mv::bake {

namespace {

// The deleter is a type without state, so the pointer is no larger than a plain one, and
// unique_ptr skips it for null.
template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;

/// Cairo's texels are native-endian ARGB words with premultiplied alpha.
Texel straighten(Texel premultiplied) {
    uint32_t word = 0;
    std::memcpy(&word, &premultiplied, sizeof word);
    const uint32_t alpha = word >> 24;
    if (alpha == 0) return {};
    // Adding half of alpha rounds to nearest: a channel of 64 at alpha 128 gives (16320 + 64) /
    // 128 = 128.
    const auto channel = [&](int shift) { return uint8_t(((word >> shift & 0xff) * 255 + alpha / 2) / alpha); };
    return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

void draw(const Frame& frame, double scale, Image& image) {
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(&image.at(0, 0)), CAIRO_FORMAT_ARGB32,
                                            image.width(), image.height(), image.width() * sizeof(Texel)));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    // Not rounded up like the image: a frame of 10.5 texels gets 11 columns and covers half of the
    // last, instead of being stretched.
    const RsvgRectangle viewport{0, 0, frame.width * scale, frame.height * scale};

    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(frame.svg.data()), frame.svg.size(), &error));
    // The second call runs only if the first succeeded, so error is still null when it is passed
    // on.
    if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        const Owned<GError, g_error_free> reason(error);
        throw Error(frame.file, '"' + frame.names.front() + "\": " + reason->message);
    }
}

} // namespace

Image render(const Frame& frame, double scale) {
    Image image(int(std::ceil(frame.width * scale)), int(std::ceil(frame.height * scale)));
    draw(frame, scale, image);
    // By now draw() has released the surface, so cairo has finished with these texels.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.at(x, y) = straighten(image.at(x, y));
    }
    return image;
}

} // namespace mv::bake
