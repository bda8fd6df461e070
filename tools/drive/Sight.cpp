/*
 * Finds what is on the screen and where to touch it. `look` has `collect` walk the running scene
 * and then the overlay, and reverses the list so that what was visited last comes first. `lookFor`
 * filters that list by name, and `locate` turns one match into a point. Nothing is kept between
 * calls, so each sees the scene as it stands.
 */
#include "drive/Sight.h"

#include <algorithm>
#include <ranges>

#include <fmt/core.h>

#include "drive/Session.h"
#include "engine/Label.h"
#include "engine/Menu.h"

namespace mv::drive {

namespace {

using Kind = Sighting::Kind;

Rect window() {
    const Size size = director().windowSize();
    return {0, 0, size.width, size.height};
}

std::string describe(const Node& node) {
    std::string zOrders;
    Point scale{1, 1};
    // Climbs to the root: the z orders read from the root down, as in "0/5/2", and the scales
    // multiply, so 0.5 under a parent of 2 gives 1.
    for (const Node* up = &node; up; up = up->parent()) {
        zOrders.insert(0, fmt::format("{}{}", up->z(), zOrders.empty() ? "" : "/"));
        scale = {scale.x * up->scaleX(), scale.y * up->scaleY()};
    }
    const Color color = node.color();
    std::string details = fmt::format(" z {} scale {:.3f}x{:.3f} colour {},{},{} opacity {}", zOrders, scale.x, scale.y,
                                      color.r, color.g, color.b, node.opacity());
    if (const auto* label = dynamic_cast<const Label*>(&node))
        details += fmt::format(" font {:.1f}", label->fontSize());
    return details;
}

void collect(Node& root, bool detailed, std::vector<Sighting>& seen) {
    root.walk(Node::Walk::Shown, [&](const Node& node) {
        const auto add = [&](Kind kind, std::string_view name) {
            const Rect box = node.worldBox();
            if (box.empty() || !box.intersects(window())) return;
            seen.push_back({kind, std::string(name), box, detailed ? describe(node) : std::string()});
        };
        // Comes before the opacity test, so a button whose own opacity is 0 is still listed.
        if (const auto* item = dynamic_cast<const MenuItem*>(&node))
            return add(Kind::Button, item->normalPicture().frameName());
        if (node.opacity() == 0) return;
        if (const auto* label = dynamic_cast<const Label*>(&node)) return add(Kind::Label, label->text());

        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        const auto* item = dynamic_cast<const MenuItem*>(node.parent());
        // The normal picture of a button is left out, as the button already stands for it.
        if (sprite && !(item && sprite == &item->normalPicture())) add(Kind::Picture, sprite->frameName());
    });
}

} // namespace

std::vector<Sighting> look(bool detailed) {
    std::vector<Sighting> seen;
    if (Scene* scene = director().runningScene()) collect(*scene, detailed, seen);
    if (Node* overlay = director().overlay()) collect(*overlay, detailed, seen);
    std::ranges::reverse(seen);
    return seen;
}

std::vector<Sighting> lookFor(std::string_view frameOrText) {
    std::vector<Sighting> exact;
    // Used only without an exact match: with the labels "OK" and "Not OK" on show, "OK" finds just
    // the first.
    std::vector<Sighting> partial;
    for (const Sighting& sighting : look()) {
        for (const auto choice : std::views::split(frameOrText, '|')) {
            const std::string_view wanted(choice.begin(), choice.end());
            const bool contained = sighting.kind == Kind::Label && sighting.name.find(wanted) != std::string::npos;
            if (sighting.name != wanted && !contained) continue;
            (sighting.name == wanted ? exact : partial).push_back(sighting);
            // One sighting is added once, even if several alternatives fit.
            break;
        }
    }
    return exact.empty() ? partial : exact;
}

Point locate(std::string_view frameOrText, size_t skip) {
    const auto found = lookFor(frameOrText);
    if (skip >= found.size()) throw Failure(fmt::format("\"{}\" is shown {} times", frameOrText, found.size()));

    const Rect& box = found[skip].box;
    // The middle of the part inside the window: a box from -50 to 150 gives (0 + 150) / 2 = 75, as
    // the box's own centre could lie outside.
    return {(std::max(box.x, 0.0f) + std::min(box.right(), window().right())) / 2,
            (std::max(box.y, 0.0f) + std::min(box.top(), window().top())) / 2};
}

} // namespace mv::drive
