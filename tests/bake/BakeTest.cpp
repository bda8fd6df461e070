/*
 * Runs the baker on small drawings and looks at the files that it writes. A test puts SVG text
 * into a temporary folder with write or draw, calls bake, and reads a picture back with frame,
 * which takes the entry from the sheet's list and the pixels from the page named there. Notes are
 * kept beside the output folder and carry over from one bake to the next, so a second bake into
 * the same folder can skip what has not changed. The last test calls the packer alone.
 */
#include <set>
#include <sstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "bake/Catalogue.h"
#include "bake/Error.h"
#include "bake/Packer.h"
#include "engine/Files.h"

namespace mv::bake {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr Texel kRed{255, 0, 0, 255};
constexpr Texel kBlue{0, 0, 255, 255};

std::string square(const std::string& name, const std::string& colour) {
    return "<svg data-frame='" + name + "' width='8' height='8'><path d='M0 0H8V8H0Z' fill='" + colour + "'/></svg>";
}

/// A frame as the game finds it.
struct Baked {
    Image page;
    Box rect;
    std::string trim;
    std::string size;
    double density = 0;

    // Counts from the corner of the frame on its page, so -1 or the full width reads the border
    // just outside it.
    Texel at(int x, int y) const { return page.at(rect.x + x, rect.y + y); }
};

class Bake : public testing::Test {
protected:
    Bake() {
        setDiskSync(false);
        // The number in a sheet's name stands for its scale: ui-0 is half size, ui-1 the size as
        // drawn and ui-2 double.
        write("sheets.json", R"({"ui-%d": {"folders": ["ui"]}})");
    }
    ~Bake() override { fs::remove_all(m_root); }

    void write(const fs::path& file, const std::string& text) const {
        fs::create_directories((m_root / file).parent_path());
        replaceFile(m_root / file, text);
    }

    void draw(const fs::path& file, const std::string& contents) const {
        // The wrapper adds no line break, so line numbers in error messages are those of the
        // contents.
        write(file, "<svg xmlns='http://www.w3.org/2000/svg'>" + contents + "</svg>");
    }

    int bake(const std::string& folder = "out") const {
        // A fresh Art for each bake means that nothing is remembered in memory, and a skipped
        // picture can be due to the notes and the output alone.
        Art art(m_root);
        return bakeAll(art, {m_root / folder, m_root / (folder + ".notes")});
    }

    Baked frame(const std::string& name, const std::string& sheet = "ui-1") const {
        pugi::xml_document list;
        list.load_file((m_root / "out" / (sheet + ".plist")).c_str());
        const auto valueOf = [](pugi::xml_node dict, const std::string& key) {
            // In a plist, a dict is a flat row of keys and values, so the value is the sibling
            // right after the key with the wanted text.
            return dict.find_child([&](pugi::xml_node node) { return node.text().get() == key; }).next_sibling();
        };
        const auto entry = valueOf(valueOf(list.child("plist").child("dict"), "frames"), name);
        Baked baked{.page = Image::readPng(m_root / "out" / valueOf(entry, "texture").text().get()).value(),
                    .trim = valueOf(entry, "trim").text().get(),
                    .size = valueOf(entry, "size").text().get(),
                    .density = valueOf(entry, "density").text().as_double()};
        // The rectangle is one string of four numbers, read in the order x, y, width, height.
        std::istringstream(valueOf(entry, "rect").text().get()) >> baked.rect.x >> baked.rect.y >> baked.rect.width >>
            baked.rect.height;
        return baked;
    }

    // The process number keeps test programs that run side by side apart. Within one program all
    // tests share the folder, so the destructor has to clear it for the next.
    const fs::path m_root = fs::temp_directory_path() / ("morvantle-bake-" + std::to_string(getpid()));
};

TEST_F(Bake, TrimsAFrameButKeepsItsSize) {
    draw("ui/a.svg", R"(<svg data-frame="dot" data-density="2" x="50" y="50" width="21" height="10">
                          <rect x="4" y="2" width="6" height="3" fill="red" opacity=".5"/></svg>
                        <svg data-frame="nothing" width="5" height="5"/>)");
    bake();

    const Baked dot = frame("dot", "ui-2");
    // The size is in units of the sheet, 21 x 2 and 10 x 2, while trim and rect are in pixels and
    // also multiplied by the density of 2. So the left trim is 4 x 2 x 2 = 16 and the width 6 x 2
    // x 2 = 24.
    EXPECT_EQ(dot.size, "42 20");
    EXPECT_EQ(dot.trim, "16 8");
    EXPECT_EQ(dot.density, 2);
    EXPECT_EQ(std::pair(dot.rect.width, dot.rect.height), std::pair(24, 12));
    // Half opacity gives 128 in alpha alone; with colour multiplied by alpha, the red would be
    // down to 128 as well.
    EXPECT_EQ(dot.at(0, 0), (Texel{255, 0, 0, 128})) << "alpha is straight";
    EXPECT_EQ(dot.at(-1, -1), (Texel{255, 0, 0, 0})) << "the colour bleeds outwards";
    EXPECT_EQ(frame("dot", "ui-0").size, "10.5 5");
    // A frame with nothing drawn still gets an entry, with an empty rectangle.
    EXPECT_EQ(frame("nothing").rect.width, 0);
}

TEST_F(Bake, ATileIsSolidToBeyondItsEdgeEvenAtHalfAnOddSize) {
    draw("ui/a.svg", R"(<svg data-frame="bar" data-tile="" width="8" height="5">
                          <rect width="8" height="5" fill="blue"/></svg>)");
    bake();

    const Baked bar = frame("bar", "ui-0");
    // Half of 5 is 2.5, which no whole number of pixels gives at a density of 1. The rectangle
    // divided by its density must still come out exactly.
    EXPECT_EQ(bar.rect.height / bar.density, 2.5);
    // Unlike the border of an ordinary frame, which has colour but an alpha of 0, that of a tile
    // is fully opaque.
    EXPECT_EQ(bar.at(-1, -1), kBlue);
    EXPECT_EQ(bar.at(bar.rect.width, bar.rect.height), kBlue);
}

TEST_F(Bake, VariantsColourASharedShapeByClass) {
    write("palette.css", ".team1 .jersey { fill: red } .team2 .jersey { fill: blue }");
    draw("shared/shapes.svg", R"(<symbol id="shirt"><rect width="100%" height="100%" class="jersey"/></symbol>)");
    // Two teams times two widths make four frames, home3 to away4, each with a second name after
    // the bar. The t of a variant picks the class and so the colour from the palette; its w sets
    // the width, and x="2" becomes the left trim.
    draw("ui/a.svg", R"(<svg data-frame="{name}{w}|alias-{name}{w}" data-each="t:name=1:home,2:away w=3..4"
                             width="9" height="9"><use href="#shirt" class="team{t}" x="2" width="{w}" height="1"/></svg>)");
    bake();

    EXPECT_EQ(frame("home3").at(0, 0), kRed);
    EXPECT_EQ(frame("home3").rect.width, 3);
    EXPECT_EQ(frame("alias-away4").at(0, 0), kBlue);
    EXPECT_EQ(frame("away4").rect.width, 4);
    EXPECT_EQ(frame("away4").trim, "2 0");
}

TEST_F(Bake, AnIdMeansWhatItMeansInTheFileThatUsesIt) {
    const auto paint = [](const std::string& colour) {
        return "<linearGradient id='paint'><stop stop-color='" + colour + "'/></linearGradient>";
    };
    draw("shared/shapes.svg", paint("red") + "<rect id='left' width='1' height='1' fill='url(#paint)'/>");
    // The drawing contains a bracket followed by a quote, which would end a plain raw string,
    // hence the svg delimiter. Both files define an id called paint, and the shared shape must
    // keep its own red one.
    draw("ui/a.svg", paint("blue") + R"svg(<svg data-frame="pair" width="2" height="1">
                       <use href="#left"/><rect x="1" width="1" height="1" fill="url(#paint)"/></svg>)svg");
    bake();

    EXPECT_EQ(frame("pair").at(0, 0), kRed);
    EXPECT_EQ(frame("pair").at(1, 0), kBlue);
}

TEST_F(Bake, DrawsOnlyWhatChangedAndGivesWhatACleanBakeWould) {
    draw("ui/a.svg", square("kept", "red") + square("changed", "lime"));
    // The result counts pictures drawn: two frames at three scales make 6.
    EXPECT_EQ(bake(), 6);
    EXPECT_EQ(bake(), 0);

    // The frames also change places, which must not cause the kept one to be drawn again: 3 is the
    // changed frame at its three scales.
    draw("ui/a.svg", square("changed", "blue") + square("kept", "red"));
    EXPECT_EQ(bake(), 3);
    EXPECT_EQ(frame("changed").at(0, 0), kBlue);
    // Another folder has its own notes, so everything is drawn from scratch. Its files must match
    // the patched ones byte for byte, so the layout may not depend on what was baked before.
    bake("clean");
    for (const auto& file : fs::directory_iterator(m_root / "clean")) {
        EXPECT_EQ(readFile(file), readFile(m_root / "out" / file.path().filename())) << file;
    }

    fs::remove(m_root / "out/ui-1.png");
    // A lost page costs the two frames on it, and the other scales stay as they are.
    EXPECT_EQ(bake(), 2);
    EXPECT_EQ(frame("kept").at(0, 0), kRed);
}

TEST_F(Bake, NamesStandAlonePicturesByTheirScale) {
    draw("single/a.svg", square("plain.png", "red") + square("sky-%d.png", "red") +
                             "<svg data-frame='mark-%d.png' data-scales='1,4' width='3' height='3'/>");
    // One plain picture, three scales of the sky and the two that data-scales asks for make 6.
    EXPECT_EQ(bake(), 6);
    EXPECT_EQ(bake(), 0);

    const std::pair<const char*, int> widths[] = {
        {"plain.png", 8}, {"sky-0.png", 4}, {"sky-2.png", 16}, {"mark-4.png", 12}};
    for (const auto& [name, width] : widths) EXPECT_EQ(Image::readPng(m_root / "out" / name).value().width(), width);
}

TEST_F(Bake, BadInputNamesTheFileAndTheReason) {
    const std::pair<std::string, const char*> cases[] = {
        {"\n<g>", "line 2"},
        {square("twin", "red") + square("twin", "blue"), "\"twin\" is already another picture"},
        {"<svg data-frame='f' width='3000' height='1'/>", "larger than a page"},
        {"<svg data-frame='f' width='3'/>", "has no size"},
        {"<svg data-frame='f' data-each='a:b=1' width='3' height='3'/>", "malformed variants"},
        {"<svg data-frame='f' width='3' height='3'><use href='#lost'/></svg>", "nothing has the id \"lost\""},
        {"<svg data-frame='f' width='3' height='3'><g id='g'><use href='#g'/></g></svg>", "uses itself"},
    };
    for (const auto& [contents, reason] : cases) {
        // Overwrites the same file each time, so the fault of the round before is gone.
        draw("ui/bad.svg", contents);
        EXPECT_THAT([&] { bake(); }, testing::ThrowsMessage<Error>(AllOf(HasSubstr("bad.svg"), HasSubstr(reason))));
    }
}

TEST(Packer, SpillsOntoFurtherPages) {
    std::vector<Place> places(5, {{0, 0, 2000, 2000}});
    const std::vector<Box> pages = pack(places);

    // Two pages for five squares mean that at least three share one, so a page per square would
    // fail here.
    ASSERT_EQ(pages.size(), 2u);
    std::set<std::tuple<int, int, int>> corners;
    for (const auto& [box, page] : places) {
        corners.insert({page, box.x, box.y});
        EXPECT_LE(box.x + box.width, std::min(pages[page].width, kLargestPage));
        EXPECT_LE(box.y + box.height, std::min(pages[page].height, kLargestPage));
    }
    // The squares are alike in size, so two on the same page and corner would cover each other and
    // leave fewer than five entries in the set.
    EXPECT_EQ(corners.size(), places.size());
}

} // namespace
} // namespace mv::bake
