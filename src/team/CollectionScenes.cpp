#include "team/CollectionScenes.h"

#include <algorithm>

#include "team/Collection.h"
#include "ui/Backdrops.h"
#include "ui/Puppet.h"
#include "ui/ScrollList.h"

namespace mv::team {

namespace {

constexpr int kHeaderZ = 10;
constexpr std::string_view kBox = "mm-da_box.png";
/// Between the box's edge and its window, in units.
constexpr float kBoxBorder = 4;
constexpr int kGalleryRows = 2;
constexpr float kColumnPitch = 1.05f; ///< in boxes
constexpr float kBoxMargin = 1.95f;   ///< the first box's middle lies one box over this from the edges

/// A picture over its own shadow.
Sprite& addShadowed(Node& parent, std::string_view frame, Point at) {
    addSprite(parent, frame, {.at = at, .offset = {1, -1}, .tint = kBlack, .opacity = 100});
    return addSprite(parent, frame, {.at = at});
}

void addStillFigure(Node& box, const CollectionEntry& entry) {
    // The figure stands on the box's lower edge, cut at the inner frame of its sides and top: a bottle, a mop or a
    // belly that reaches further would run over the frame or into the next box.
    Node& window = box.add<Node>(0);
    const float border = kBoxBorder * unitIn(box);
    window.setContentSize({box.contentSize().width - 2 * border, box.contentSize().height - border});
    applyPlace(window, {.offset = {0, -kBoxBorder / 2}});
    window.setClipsChildren(true);
    const int kind = entry.type - TYPE_TEAM_1 + 1;
    Puppet& puppet =
        addPuppet(window, {.id = entry.image, .team = kind}, {.at = onNode(window, 0.5f, 0), .scale = 0.7f});
    puppet.unscheduleAll();
    // At rest, with both hands straight and a little behind them.
    puppet.hero().reset_Animation();
    puppet.hero().draw();
    for (Sprite* hand : {puppet.hero().m_pLeftHand, puppet.hero().m_pRightHand}) {
        hand->setRotation(0);
        hand->setPosition(hand->position() - Point{20 * unit(), 0});
    }
    if (!entry.revealed) setTreeTint(puppet, kBlack);
}

void addEntry(Node& gallery, const CollectionEntry& entry, Point at) {
    Sprite& box = addShadowed(gallery, kBox, at);
    addStillFigure(box, entry);
    Sprite& nameBox = addSprite(box, "mm-da_namebox.png", {.at = onNode(box, 0.5f, 1), .offset = {0, -12}});
    addLabel(nameBox, entry.name, {.size = 9, .fit = {72, 0}});
    // Added last, so over the figure: behind it, the figure's lowered hands would hide it.
    addSprite(box, Name("mm-da_{}.png", static_cast<int>(entry.category)),
              {.at = onNode(box, 0.03f, 0.15f), .anchor = {0, 0}});
}

} // namespace

CollectionScreen::CollectionScreen(SceneCode layout, std::string_view title, std::string_view otherButton, Route other)
    : Screen(layout), m_header(add<Header>(kHeaderZ, title, titleStyle(25, kGoldTitle), Header::Bands::Two)) {
    addTiledBackground(*this, 0, {.overlap = 3, .above = 50});
    const auto crossOver = [this, other] {
        audio().playEffect("back-button.mp3");
        leaveTo(other);
    };
    addButton(m_header, otherButton, crossOver, {.at = Point{0, m_header.title().y()}, .offset = {52, 0}, .z = 1});
}

void CollectionScreen::start_BackBt() {
    audio().playEffect("back-button.mp3");
    topBar().hide();
    leaveTo(route::MainMenuScene);
}

void CollectionScreen::BackPressed() {
    audio().playEffect("touch-start.mp3");
    Screen::BackPressed();
}

PlayerDataScene::PlayerDataScene()
    : CollectionScreen(SCENE_PLAYER_DATA, "PLAYER DATABASE", "mm-da_button.png", route::TrophyScene) {
    const std::vector<CollectionEntry> entries = collectionOf(game());
    const int count = static_cast<int>(entries.size());
    const int columns = (count + kGalleryRows - 1) / kGalleryRows;
    const Size box = pictureSize(kBox);
    const Size view{width(), m_header.bottom()};

    auto& gallery =
        add<ScrollView>(1, ScrollView::Axis::Horizontal, view, Size{columns * box.width * kColumnPitch, view.height});
    for (int index = 0; index < count; ++index) {
        const Point at{box.width / kBoxMargin + static_cast<float>(index / kGalleryRows) * box.width * kColumnPitch,
                       view.height - box.height / kBoxMargin * (1 + 2 * (index % kGalleryRows))};
        addEntry(gallery.container(), entries[index], at);
    }

    // The title rises into the upper band, to leave the lower one to the share completed.
    TextLabel& title = m_header.title();
    title.setSize(20);
    const Point line = title.position() - units(0, 10);
    title.setY(title.y() + 8 * unit());
    const float percent = 100.0f * std::ranges::count(entries, true, &CollectionEntry::revealed) / count;
    addLabel(m_header, {fmt::format("완료 : {:.0f}%", percent), fmt::format("COMPLETED : {:.0f}%", percent)},
             {.size = 12}, {.at = line, .z = 1});
}

TrophyScene::TrophyScene()
    : CollectionScreen(SCENE_TROPHY, "CHAMPION TROPHIES", "mm-tro_data_button.png", route::PlayerDataScene) {
    // Its door to the jewel store is drawn at twice the UI scale, as everywhere: at a plain 2 it would leave the sides
    // of a large window open.
    const Point middle{width() / 2, m_header.bottom() / 2};
    addSprite(*this, "ui-info_Dotted_line.png", {.at = middle});

    Node& trophyCase = addTitleList(0, game().Trophy_Array, "CHAMPOIN");
    addSprite(trophyCase, "ui-backlight1.png", {.offset = {0, -7}, .scale = 0.5f});
    addSprite(trophyCase, "tu-tophy.png", {.offset = {0, -40}, .anchor = kBottomMiddle, .scale = 0.35f});

    Node& cupCase = addTitleList(middle.x, game().Cup_Array, "WINNER");
    addSprite(cupCase, "tu-cup.png", {.offset = {0, -40}, .anchor = kBottomMiddle, .scale = 0.5f});
}

Node& TrophyScene::addTitleList(float left, const TitleList& titles, std::string_view honour) {
    constexpr float kRowPitch = 1.7f; ///< in rows
    constexpr float kColumnOffset = 57;
    const Rect half{left, 0, width() / 2, m_header.bottom()};
    Sprite& showcase = addShadowed(*this, "mm-tro_1.png", half.centre() - units(kColumnOffset, 0));

    auto& list = add<ScrollList>(1, half);
    const float rowX = showcase.x() + 1.2f * showcase.boundingBox().width - left;
    const float firstRow = showcase.boundingBox().top() - half.top();
    TextLabel& probe = addLabel(list.rows(), "S1.", {.size = 12});
    const float rowHeight = probe.height();
    probe.removeFromParent();
    int rows = 0;
    // Titles are numbered by their place in the list, the newest first.
    for (size_t slot = 0; slot < titles.size(); ++slot) {
        if (titles[slot] < 0) continue;
        TextLabel& row =
            addLabel(list.rows(), fmt::format("S{}. {}", slot + 1, honour), {.size = 12}, {.at = Point{rowX, 0}});
        row.setY(firstRow - rowHeight * (1 + kRowPitch * static_cast<float>(rows++)));
    }
    list.setListHeight(kRowPitch * rowHeight * static_cast<float>(rows + 1));
    list.scrollToTop();
    return showcase;
}

} // namespace mv::team
