/*
 * Renders frames, hangs them in labelled rows on pages and writes each page as a PNG.
 * exhibitFrames makes the exhibits; writeContactSheets has layOut place them, backdrop draw the
 * page beneath and layOver blend each image onto it. Pages hold pointers to the exhibits, which
 * must therefore outlive them.
 */
#include "bake/ContactSheet.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/Parallel.h"
#include "bake/Render.h"

namespace mv::bake {

namespace {

constexpr int kPageWidth = 1600;
constexpr int kPageHeight = 1400;
constexpr int kGap = 8;
constexpr int kLabelHeight = 15;
constexpr int kLetterWidth = 6;

// The position is the top left corner of the image; the label sits above it.
struct Hung {
    const Exhibit* exhibit;
    int x, y;
};

struct Page {
    std::vector<Hung> exhibits;
    int width = 0;
    int height = 0;
};

std::vector<Page> layOut(const std::vector<Exhibit>& exhibits) {
    std::vector<Page> pages;
    int x = kGap;
    int y = kGap;
    for (const Exhibit& exhibit : exhibits) {
        // The wider of image and label counts: an image 40 wide with a label of 10 bytes takes 60
        // + 8 = 68.
        const int width = std::max<int>(exhibit.image.width(), exhibit.label.size() * kLetterWidth) + kGap;
        const int height = kLabelHeight + exhibit.image.height() + kGap;
        if (!pages.empty() && x + width > kPageWidth) {
            x = kGap;
            // The height already covers the tallest exhibit so far and the gap below it, so the
            // new row starts there.
            y = pages.back().height;
        }
        // An exhibit in the first row stays even if it is taller than the page, since a fresh page
        // would give it no more room.
        if (pages.empty() || (y > kGap && y + height > kPageHeight)) {
            pages.emplace_back();
            x = y = kGap;
        }
        Page& page = pages.back();
        page.exhibits.push_back({&exhibit, x, y + kLabelHeight});
        x += width;
        page.width = std::max(page.width, x);
        page.height = std::max(page.height, y + height);
    }
    return pages;
}

/// The labels, and behind each exhibit a grey on which both ink and white show.
Image backdrop(const Page& page) {
    std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" font-size="11")"
                    R"( font-family="NanumBarunGothic"><rect width="100%" height="100%" fill="#e8e1d2"/>)",
                    page.width, page.height);
    // CDATA lets a label hold ampersands and angle brackets unescaped.
    for (const auto& [exhibit, x, y] : page.exhibits) {
        svg += fmt::format(R"(<text x="{0}" y="{1}" dy="-3"><![CDATA[{2}]]></text>)"
                           R"(<rect x="{0}" y="{1}" width="{3}" height="{4}" fill="#8e9bb0"/>)",
                           x, y, exhibit->label, exhibit->image.width(), exhibit->image.height());
    }
    // Drawn at scale 1, so that the positions from layOut hold for the rectangles here and for the
    // texels in layOver.
    return render(
        {.names = {"contact sheet"}, .svg = svg + "</svg>", .width = 1.0 * page.width, .height = 1.0 * page.height}, 1);
}

void layOver(Image& opaque, const Hung& hung) {
    const Image& image = hung.exhibit->image;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Texel over = image.at(x, y);
            Texel& under = opaque.at(hung.x + x, hung.y + y);
            for (const auto channel : {&Texel::r, &Texel::g, &Texel::b}) {
                // The weights add up to 255, so the result stays in range: 200 with alpha 128 over
                // 100 gives 38300 / 255 = 150.
                under.*channel = (over.*channel * over.a + under.*channel * (255 - over.a)) / 255;
            }
        }
    }
}

} // namespace

std::vector<Exhibit> exhibitFrames(const std::vector<Frame>& frames, double scale, const std::string& filter) {
    std::vector<const Frame*> chosen;
    for (const Frame& frame : frames) {
        const auto matches = [&](const std::string& name) { return name.find(filter) != std::string::npos; };
        if (std::ranges::any_of(frame.names, matches)) chosen.push_back(&frame);
    }
    // Sized beforehand, so that each parallel call fills its own slot and the order of the frames
    // is kept.
    std::vector<Exhibit> exhibits(chosen.size());
    parallelFor(chosen.size(), [&](size_t i) {
        const Frame& frame = *chosen[i];
        // A chosen frame has at least one name, since one matched, though the first need not be
        // the one that did.
        const std::string name = std::filesystem::path(frame.names.front()).stem();
        exhibits[i] = {fmt::format("{} {}x{}", name, frame.width, frame.height), render(frame, scale)};
    });
    return exhibits;
}

std::vector<std::filesystem::path> writeContactSheets(const std::vector<Exhibit>& exhibits,
                                                      const std::filesystem::path& path) {
    std::vector<std::filesystem::path> files;
    for (const Page& page : layOut(exhibits)) {
        Image image = backdrop(page);
        for (const Hung& hung : page.exhibits) layOver(image, hung);
        // For sheet.png the pages become sheet.png, sheet-2.png and sheet-3.png. Without exhibits
        // there is no page and no file.
        const std::string numbered = fmt::format("{}-{}.png", path.stem().string(), files.size() + 1);
        files.push_back(files.empty() ? path : path.parent_path() / numbered);
        image.writePng(files.back());
    }
    return files;
}

} // namespace mv::bake
