/*
 * Applies a Place to a node, correcting scale and offset for what the parent already passes down.
 * The search for a picture or world layer starts at the parent and climbs; the nearest one
 * decides.
 */
#include "ui/Place.h"

#include "engine/Menu.h"
#include "rig/World.h"
#include "ui/Metrics.h"

namespace mv {

namespace {

bool isPicture(const Node& node) {
    return dynamic_cast<const Sprite*>(&node) || dynamic_cast<const MenuItem*>(&node);
}

} // namespace

float naturalScaleIn(const Node& parent) {
    for (const Node* node = &parent; node; node = node->parent()) {
        if (isPicture(*node)) return 1;
        if (dynamic_cast<const WorldLayer*>(node)) return worldPictureScale();
    }
    return uiScale();
}

float unitIn(const Node& parent) {
    // With 3 points to a unit and a UI scale of 1.5, a picture's child counts 2 points to a unit;
    // the inherited 1.5 makes that 3 on the window.
    return unit() / uiScale() * naturalScaleIn(parent);
}

void applyPlace(Node& node, const Place& place) {
    // The node must already have been added to its parent.
    const Node& parent = *node.parent();
    const float natural = isPicture(node) ? naturalScaleIn(parent) : 1;
    node.setPosition(place.at.value_or(parent.contentSize().centre()) + place.offset * unitIn(parent));
    node.setAnchor(place.anchor);
    node.setScale(place.scale.x * natural, place.scale.y * natural);
    node.setRotation(place.rotation);
    node.setZ(place.z);
    if (place.tint) node.setColor(*place.tint);
    node.setOpacity(place.opacity);
    node.setVisible(place.visible);
}

} // namespace mv
