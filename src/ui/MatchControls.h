#pragma once

#include <functional>
#include <optional>

#include "ui/Widgets.h"

// The look and the places of the match's controls, which the first lesson shares: what a newcomer learns there is
// where he finds it afterwards.

namespace mv {

enum class CornerButton { SelectAll, SwitchPlayer, Fans, Players };

/// How far, in units, the corner buttons keep from the window's edges and from each other.
struct CornerMargins {
    float top = 30;
    float side = 3;
    float gap = 5;
};

Button& addCornerButton(Node& layer, CornerButton which, std::function<void()> onPress, CornerMargins margins = {});

inline constexpr int kItemSlots = 5;
inline constexpr float kItemSlotScale = 0.65f;
/// Of a skill's icon on its slot.
inline constexpr float kItemIconScale = 0.85f;

/// The slots for skill items lie in the top right corner, from left to right.
Place itemSlotPlace(int slot);

/// The match's panels: the orange twin of the title lies one unit straight below.
inline constexpr TextStyle kPanelTitleStyle{
    .size = 26, .koreanSize = 20, .color = {250, 209, 73}, .shadow = kTitleOrange, .shadowOffset = 0, .shadowDrop = 1};

/// Where the match's panels have their close button, in units from the middle.
inline constexpr Point kPanelCloseOffset{166, 109};

/// A panel in the middle of the screen, with a title and a close button. It starts hidden.
class MatchPanel : public Sprite {
public:
    MatchPanel(const Text& title, std::function<void()> onClose, const TextStyle& titleStyle = kPanelTitleStyle,
               Point closeOffset = kPanelCloseOffset);
};

// --- The players' panel. Offsets are in units from its middle.

inline constexpr Text kPlayersTitle{"선수명단", "PLAYERS"};
inline constexpr Point kTrashOffset{160, -35};
inline constexpr Place kAllInPlace{.offset = {160, 46}, .scale = 0.92f};
inline constexpr Color kLockedTint{100, 100, 100};
inline constexpr float kSquadFaceScale = 0.6f;
inline constexpr float kLiftedFaceScale = 0.8f;
inline constexpr float kHungryBinScale = 1.3f;
inline constexpr int kSquadFaceZ = 5;
inline constexpr int kLiftedFaceZ = 10;

enum class SquadRow { Mine, Theirs };

/// The slots of both squads, of which so many are open.
void addSquadSlots(Node& panel, int myPlaces, int theirPlaces);
Sprite& addSquadFace(Node& panel, SquadRow row, int slot, std::string_view portrait);
Sprite& addFaceMark(Node& face, std::string_view frame);

// --- The fans' panel

inline constexpr Text kFansTitle{"광팬소환", "SUMMONS"};

/// Where a card has its portrait, its mark or its lock.
inline constexpr Point kFanPortrait{0, 5};

/// Where the cards lie on their panel and how they show a name, in units. The defaults are the match's.
struct FanCardLayout {
    /// The middle of the top row's first card, eleven units in from the panel's left edge. A card forty-five units
    /// under the top edge would cover the title and the close button: the top row starts just under them.
    Point first{-142, 44};
    Point pitch{70, 92}; ///< the next card to the right, the next row down
    std::string_view nameBox = "ui-se_namebox.png";
    Scale nameBoxScale{1.75f, 1.3f};
    /// The pedestal's middle from the card's middle. The match's stands just under the head: any lower, its price
    /// plate would hide it.
    float pedestalY = -7;
    float nameBoxY = 36; ///< from the card's middle
    /// The name is written on the name box, and scaled with it, rather than on the card.
    bool nameOnBox = false;
    TextStyle name{.size = 11, .fit = {54, 0}};
};

/// The plate under a card's head that shows his price, in units. The defaults are the match's.
struct FanPriceLayout {
    std::string_view plate = "mg-Price.png";
    float plateY = -33; ///< from the card's middle
    float coinX = -18;  ///< from the plate's middle
    float priceX = 6;
    TextStyle price{.size = 12, .fit = {36, 0}};
};

/// One of the ten cards, with its name. One that is not `open` is pale and wears a lock.
Button& addFanCard(Node& panel, int slot, std::string_view name, bool open, std::function<void()> onPress,
                   const FanCardLayout& layout = {});
/// The match's check mark, a little larger than the card's head.
inline constexpr Place kFanMarkPlace{.offset = kFanPortrait, .scale = 1.4f, .z = 2};

/// Without a scale, the head is shrunk to fit.
Sprite& addFanHead(Node& card, std::string_view frame, std::optional<float> scale = {}, Point offset = kFanPortrait);
void addFanPrice(Node& card, int gold, const FanPriceLayout& layout = {});
Sprite& addFanMark(Node& card, const Place& place = kFanMarkPlace);

} // namespace mv
