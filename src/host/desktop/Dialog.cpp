/*
 * Builds the host's windows from the engine's own nodes and shows each as the director's overlay,
 * above a dimming layer. openDialog makes the frame and returns its stage, a node whose origin is
 * the dialog's centre; askToConfirm and showList then add text and buttons to it. The overlay owns
 * that stage, so the reference is good only while the dialog is up.
 */
#include "host/desktop/Dialog.h"

#include <optional>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"

namespace mv::desktop {

namespace {

// A dialog is laid out about its centre, for a window of this size, and then scaled to the real one.
constexpr Size kStage{480, 320};

constexpr Color kInk{29, 21, 38};
constexpr Color kPaper{255, 248, 232};
constexpr Color kNight{43, 42, 92};
constexpr Color kFaded{176, 166, 160};
constexpr Color kGold{255, 207, 63};

struct Paint {
    Color face;
    Color edge; ///< the side that shows below the face
};

constexpr Paint kYes{{49, 181, 106}, {31, 134, 80}};
constexpr Paint kNo{{232, 67, 58}, {170, 42, 36}};

// In stage units.
constexpr float kPanelDepth = 5;
constexpr float kButtonDepth = 4;
constexpr uint8_t kShadowOpacity = 110;

/// A rounded box with an ink outline, standing on its edge or casting one hard shadow. It needs no sheet, so it can
/// be shown over any scene.
class Plate : public Node {
public:
    // The edge colour matters only with a depth above 0; without an edge, that depth becomes a
    // translucent shadow.
    Plate(Size size, Color face, float depth = 0, std::optional<Color> edge = {}) : m_depth(depth), m_edge(edge) {
        setContentSize(size);
        setAnchor(0.5f, 0.5f);
        setColor(face);
    }

private:
    // Paints from back to front, each polygon covering part of the one before. The outline is no
    // stroke but a larger ink shape that the face leaves visible around its rim.
    void draw(Canvas& canvas, const Transform& toWorld) const override {
        if (m_depth > 0) {
            const Point below{0, -m_depth};
            if (m_edge) {
                fill(canvas, toWorld, below, kRadius + kOutline, {kInk});
                fill(canvas, toWorld, below, kRadius, {*m_edge});
            } else {
                fill(canvas, toWorld, below, kRadius + kOutline, {kInk, kShadowOpacity});
            }
        }
        fill(canvas, toWorld, {}, kRadius + kOutline, {kInk});
        fill(canvas, toWorld, {}, kRadius, {color()});
    }

    // Walks the corners counterclockwise from the top right, with seven points to each quarter
    // circle, 28 in all. The hubs stay at kRadius whatever the radius, so a larger radius pushes
    // the whole outline outwards: the ink shape reaches 2.5 units beyond the content size on every
    // side.
    void fill(Canvas& canvas, const Transform& toWorld, Point shift, float radius, Tint tint) const {
        std::vector<Vertex> outline;
        for (int corner = 0; corner < 4; ++corner) {
            const Point hub{corner == 0 || corner == 3 ? width() - kRadius : kRadius,
                            corner < 2 ? height() - kRadius : kRadius};
            for (int degrees = corner * 90; degrees <= corner * 90 + 90; degrees += 15) {
                const float angle = toRadians(static_cast<float>(degrees));
                outline.push_back({toWorld.apply(shift + hub + Point{std::cos(angle), std::sin(angle)} * radius)});
            }
        }
        canvas.drawPolygon(nullptr, outline, tint);
    }

    static constexpr float kRadius = 6;
    static constexpr float kOutline = 2.5f;

    float m_depth;
    std::optional<Color> m_edge;
};

Label& addText(Node& parent, std::string_view text, float size, Point position, Color color) {
    const bool korean = device().isKorean();
    // Korean text is set at four fifths of the size asked for, so 15 becomes 12.
    auto& label = parent.add<Label>(1, text, korean ? Font::Korean : Font::Latin, korean ? size * 0.8f : size);
    label.setPosition(position);
    label.setColor(color);
    return label;
}

void addButton(Node& stage, std::string_view caption, Point position, Paint paint, std::function<void()> action) {
    constexpr Size kSize{96, 28};
    auto& button = stage.add<MenuItem>(1, "", "", [action = std::move(action)] {
        // The dialog goes before the action runs; the other way round, a dialog opened by the
        // action would be closed at once. An empty action leaves a button that only closes.
        director().setOverlay(nullptr);
        if (action) action();
    });
    button.setContentSize(kSize);
    button.setPosition(position);
    button.add<Plate>(0, kSize, paint.face, kButtonDepth, paint.edge).setPosition(kSize.centre());
    addText(button, caption, 18, kSize.centre(), kWhite);
}

/// A paper panel under a night band that holds the title.
Node& openDialog(std::string_view title, Size size) {
    constexpr float kBandHeight = 30;
    constexpr float kBandInset = 7;

    auto dimmer = std::make_unique<ColorLayer>(kBlack, 160);
    auto& stage = dimmer->add<Node>(0);
    stage.setPosition(dimmer->contentSize().centre());
    // The smaller ratio wins, so the stage fits both ways: 1280x720 gives min(2.67, 2.25) = 2.25.
    stage.setScale(std::min(dimmer->width() / kStage.width, dimmer->height() / kStage.height));
    stage.add<Plate>(0, size, kPaper, kPanelDepth);
    const float bandY = size.height / 2 - kBandInset - kBandHeight / 2;
    stage.add<Plate>(0, Size{size.width - 2 * kBandInset, kBandHeight}, kNight).setPosition({0, bandY});
    addText(stage, title, 22, {0, bandY}, kGold);
    // Moving the pointer hands over ownership without moving the nodes, so the stage reference
    // stays valid for the caller to fill.
    director().setOverlay(std::move(dimmer));
    return stage;
}

} // namespace

// Returns one of the two views as it is, so the text behind it must outlive the result.
std::string_view say(std::string_view korean, std::string_view english) {
    return device().isKorean() ? korean : english;
}

// Only YES reports back. NO and the back key close the dialog without a call, so the caller must
// treat silence as refusal.
void askToConfirm(std::string_view title, std::string_view message, std::function<void()> onYes) {
    Node& stage = openDialog(title, {280, 140});
    addText(stage, message, 15, {0, 0}, kInk);
    addButton(stage, say("예", "YES"), {-58, -44}, kYes, std::move(onYes));
    addButton(stage, say("아니요", "NO"), {58, -44}, kNo, nullptr);
}

void showList(std::string_view title, std::span<const ListRow> rows) {
    constexpr size_t kRowsInColumn = 13;
    constexpr Size kCell{210, 16};

    const float columns = rows.size() > kRowsInColumn ? 2 : 1;
    // Two columns hold at most 26 rows. With 25 rows the panel is 2 * 210 + 20 = 440 wide and 13 *
    // 16 + 96 = 304 high, which still fits the 480x320 stage.
    const Size size{columns * kCell.width + 20, std::min(rows.size(), kRowsInColumn) * kCell.height + 96};
    Node& stage = openDialog(title, size);
    for (size_t i = 0; i < rows.size(); ++i) {
        // The whole-number division picks the column and the remainder the line. With 25 rows,
        // index 14 falls in the second column's second line, at x = 24 - 220 + 210 = 14 and y =
        // 152 - 52 - 16 = 84.
        const Point mark{24 - size.width / 2 + i / kRowsInColumn * kCell.width,
                         size.height / 2 - 52 - i % kRowsInColumn * kCell.height};
        auto& lamp = stage.add<Plate>(1, Size{10, 10}, rows[i].lit ? kGold : kFaded);
        lamp.setPosition(mark);
        lamp.setScale(0.7f);
        addText(stage, rows[i].text, 13, mark + Point{10, 0}, rows[i].lit ? kInk : kFaded).setAnchor(0, 0.5f);
    }
    addButton(stage, say("닫기", "CLOSE"), {0, 26 - size.height / 2}, kYes, nullptr);
}

} // namespace mv::desktop
