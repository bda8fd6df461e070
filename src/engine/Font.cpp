/*
 * Hands out the installed metrics, or a fixed half of the font size without them; the installed
 * object is not owned and must outlive its use.
 */
#include "engine/Font.h"

namespace mv {

namespace {

class EvenMetrics final : public FontMetrics {
public:
    std::optional<float> advance(Font, char32_t) override { return 0.5f; }
};

FontMetrics* installedMetrics = nullptr;

} // namespace

FontMetrics& fontMetrics() {
    static EvenMetrics even;
    return installedMetrics ? *installedMetrics : even;
}

void installFontMetrics(FontMetrics* metrics) {
    installedMetrics = metrics;
}

} // namespace mv
