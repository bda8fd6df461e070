#pragma once

#include <functional>
#include <string_view>

#include "engine/Menu.h"
#include "ui/Metrics.h"
#include "ui/Place.h"
#include "ui/TextLabel.h"

// Each of these builds a node, adds it to its parent and places it. Build from the outside in: a node takes its
// measure from the ancestors that it has at that moment.

namespace mv {

inline constexpr Point kLeftMiddle{0, 0.5f};
inline constexpr Point kRightMiddle{1, 0.5f};
inline constexpr Point kTopMiddle{0.5f, 1};
inline constexpr Point kBottomMiddle{0.5f, 0};

/// A picture that shrinks a little under the finger.
class Button : public MenuItem {
public:
    Button(std::string_view frame, std::function<void()> onPress);

    /// Another scale for the pressed picture: 1.1 swells, 1 stays still.
    Button& withPressedScale(float scale);
    /// Writes on the button, or changes what is written there.
    Button& withCaption(const Words& words, const TextStyle& style = {.size = 15});

    /// Null for a button that has none.
    TextLabel* caption() const { return m_caption; }
    void setFrame(std::string_view frame);

    void setPressed(bool pressed) override;

private:
    TextLabel* m_caption = nullptr;
};

/// A point to hang other nodes on, so that they move, scale and hide together.
Node& addGroup(Node& parent, const Place& place = {});
Sprite& addSprite(Node& parent, std::string_view frame, const Place& place = {});
/// The same from a stand-alone file.
Sprite& addPicture(Node& parent, std::string_view file, const Place& place = {});
TextLabel& addLabel(Node& parent, const Words& words, const TextStyle& style = {}, const Place& place = {});
Button& addButton(Node& parent, std::string_view frame, std::function<void()> onPress, const Place& place = {});

/// Colour and opacity are not inherited; these give them to a node and everything on it.
void setTreeOpacity(Node& root, int opacity);
/// Pictures only: texts keep their colours.
void setTreeTint(Node& root, Color tint);

} // namespace mv
