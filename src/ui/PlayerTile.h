#pragma once

#include <array>
#include <optional>

#include "engine/Sprite.h"
#include "state/Records.h"
#include "ui/Place.h"

namespace mv {

/// The tint of a locked slot, and of a button that cannot be used yet.
inline constexpr Color kLockedGrey{100, 100, 100};

/// One team's character.
struct Character {
    int id = CHAR_NONE;
    int team = 0;

    bool operator==(const Character&) const = default;
};

/// Where a board puts the name, its box and the marks, in units from the portrait's middle.
struct PlayerTileLook {
    // In a list.
    float nameSize = 15;
    Point nameOffset{64, 0};
    float nameWidth = 74; ///< a longer name shrinks
    Point plateOffset{64, 0};
    Point plateAnchor{0.5f, 0.5f}; ///< it lies behind the portrait
    /// Of the marks' middles from the portrait's left edge, in the width of an injury mark; without them they
    /// stand at fixed places along the box.
    std::optional<std::array<float, 4>> marksInWidths{};
    float marksY = 17;
    // On a board.
    Point slotPlateOffset{0, -20};
    /// Of its natural size, not the face's: at the face's scale a name would stand out of it.
    Scale slotPlateScale{1.22f, 1.1f};
    float slotNameSize = 10;
    float slotNameShadow = 0.5f; ///< to the right and down
    Size slotNameFit{38, 0};
};

/// A player as the line-up boards show him: portrait, position badge and name.
class PlayerTile : public Node {
public:
    enum class Style {
        Row,  ///< in a list: name and injuries beside the portrait
        Slot, ///< on a board: smaller, with the name below
    };

    /// Add it at this depth; it comes back there after being lifted.
    static constexpr int kRestingZ = 10;

    /// Where it lies among its siblings, at rest and in the hand.
    struct Depths {
        int resting = kRestingZ;
        int lifted = 15;
    };
    using Look = PlayerTileLook;

    /// `slotScale` is the portrait's on a board, of its natural size; in a list it has its natural size.
    PlayerTile(Character character, Style style, float slotScale, const Look& look = {});

    Character character() const { return m_character; }

    /// For a board whose tiles lie at other depths than the usual.
    PlayerTile& withDepths(Depths depths);
    void setStyle(Style style);
    /// A tile in the hand shows only its portrait, above the other tiles.
    void setLifted(bool lifted);
    /// On a board whose tiles keep their name and its box in the hand.
    PlayerTile& withNameInHand();

    /// Shows the player's injuries, and whether he is out for the season.
    void injury(const PlayerStrt_& player);
    bool isMarkedOut() const { return m_marks.back()->isVisible(); }

    /// Answers a tap.
    void wobble();
    /// The portrait alone squashes, as on a level-up.
    void squash();

private:
    void dress();

    Character m_character;
    Style m_style;
    float m_slotScale;
    Depths m_depths{};
    bool m_lifted = false;
    bool m_nameInHand = false;
    Node& m_rowLabels;
    Node& m_portrait;
    Node& m_slotLabels;
    std::array<Sprite*, 4> m_marks{};
};

/// The square that a tile stands on.
Sprite& addSlotSquare(Node& parent, bool locked, const Place& place);

} // namespace mv
