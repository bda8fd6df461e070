#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "state/GameData.h"
#include "ui/PlayerTile.h"

namespace mv {

/// Two line-ups face to face, above and below a plate. It fills the window under the top bar and plays its own intro:
/// the slots, the faces, and both logos slamming onto the plate.
/// How a board's slots stand along a bar, in units: `gap` between two in a row, and `shift`
/// of the whole row away from the bar's level tab.
struct VersusRows {
    float gap = 15;
    float shift = 0;
};

class VersusBoard : public Node {
public:
    /// `centrePiece` is the picture of the button in the plate's middle, which the logos flank. `faces` is where the
    /// screen puts the names under the portraits.
    VersusBoard(int upperTeam, int lowerTeam, std::string_view centrePiece, const PlayerTile::Look& faces = {},
                VersusRows rows = {});

    std::function<void()> onRevealed; ///< all faces are there; touches count from now on
    std::function<void()> onIntroEnd; ///< time to show the screen's button
    std::function<void()> onSwap;

    /// Add the screen's buttons to this. Its origin is the middle of the plate, with 110 units between the logos.
    Node& plate() const { return m_plate; }

    /// How near a face, in units, a tap must come to open its player, above and below the plate.
    struct TapReach {
        float upper = 30;
        float lower = 30;
    };
    void setTapReach(TapReach reach) { m_tapReach = reach; }
    /// A tap that starts this near a face is measured from that face, the first in order, the upper side's before the
    /// lower's; one that starts farther from every face, from the window's lower left corner.
    void measureTapsFromFaces(TapReach reach) { m_pressReach = reach; }

    /// Lets the upper team's faces be dragged into another order.
    void allowReordering() { m_reorderable = true; }
    /// The ids in the upper team's open slots; CHAR_NONE for an empty one.
    std::vector<int> upperOrder() const;
    /// The middle of the upper team's face in that open slot, in the window; nothing while it has none.
    std::optional<Point> upperFace(int slot) const;

    // The screen forwards the touches that it does not keep for a popup.
    void press(Point touch);
    void move(Point touch);
    /// A finger is down that would tap, not drag, if it were lifted now.
    bool isTapping() const { return m_gesture == Gesture::Pressed; }
    /// Gives the player who was tapped, if that is what the touch did. A tap that cannot open a card leaves the face
    /// still and silent.
    std::optional<Character> release(Point touch, bool opensCard = true);

private:
    struct Slot {
        Sprite* square = nullptr;
        PlayerTile* face = nullptr;
    };
    struct Side {
        int team = 0;
        int openSlots = 0;
        std::array<Slot, kMaxSquadSize> slots{};
    };
    enum class Gesture { None, Pressed, Dragging };

    /// `direction` is 1 for the upper side and -1 for the lower.
    Side buildSide(int team, float direction, const PlayerTile::Look& faces, VersusRows rows);
    void Ani_Ctrl();
    void Snd_Ctrl();
    void Thrd_Ctrl();
    void addLogo(int team, float direction);

    void exChange_Face();
    std::optional<Character> tapFace(Point touch);

    Node& m_plate;
    std::string_view m_centrePiece;
    Side m_upper;
    Side m_lower;
    int m_introFrame = 0;
    bool m_bFacesShown = false;
    bool m_reorderable = false;
    TapReach m_tapReach{};
    std::optional<TapReach> m_pressReach{};

    Gesture m_gesture = Gesture::None;
    Point m_ptGrabOrigin;
    Slot* m_grabbed = nullptr;
};

} // namespace mv
