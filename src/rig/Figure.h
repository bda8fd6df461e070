#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/Name.h"
#include "rig/Slots.h"
#include "state/Codes.h"
#include "state/Looks.h"

namespace mv {
class Node;
class Sprite;
} // namespace mv

namespace mv::rig {

struct MoveSet;
struct Profile;

/// What a figure is, plays and holds, without its side and its sprites: a new figure's start values, to which a
/// reset puts it back.
struct FigureState {
    static constexpr int kComboLength = 10;

    // --- Who it is

    int m_iType = 0;  ///< CharacterType
    int m_iClass = 0; ///< FighterClass
    int m_iVariant = 0;
    int m_iPosition = 0; ///< 1..9 batters, 10 pitcher, 11 catcher
    int m_iTendency = 0;
    int m_iGrade = 0;
    int m_iTeam = 1;
    int m_iWeight = 0;  ///< BodyWeight
    int m_iHeight = 0;  ///< BodyHeight
    CharStrt_ m_Look{}; ///< the look's frame numbers, with the side's cap and gloves
    int m_iDashAttack = 0;
    std::array<int, kComboLength> m_iComboChain{};

    // --- What it is asked to play

    int m_iState = 0; ///< ActionState; on a puppet any animation code
    int m_iPrevState = 0;
    int m_iMoveMode = 0;
    int m_iPrevMoveMode = 0;
    int m_iEventGroup = 0; ///< EventGroup; a scene goes before the state
    int m_iEventRole = 0;
    int m_iAttack = 0;        ///< played in ACT_ATTACK
    int m_iSpecialAttack = 0; ///< played in ACT_SPECIAL_ATTACK
    int m_iComboCnt = 1;      ///< the place in the combo chain, or in a puppet's demo combo
    float m_fFacing = 0;      ///< exactly 1 faces right; anything else left
    float m_fGaitSpeed = 1;
    Point m_ptMoveDelta; ///< movement per step; most walks stop when x is 0
    Point m_ptVelocity;  ///< of a dodge, a knock or a flight

    // --- The running routine

    int m_iFrame = 0;      ///< 1 on a routine's first step; a loop sets 0 at its end
    float m_fAniSpeed = 1; ///< divides the phase bounds
    int m_iHitNow = -1;    ///< 1 while the blow may land
    int m_iFinished = 0;
    float m_fLean = 0; ///< how far the shadow, and with it the blow, is ahead of the root, in points
    bool m_bFlipped = false;
    bool m_bThrowing = false; ///< keeps the carry pose off the hands
    bool m_bDeadDone = false;
    bool m_bIdleChosen = false;
    int m_iIdleVariant = 0; ///< which of the three show-offs this figure plays
    int m_iRobotHeadCnt = 0;
    int m_iCrazyPunchCnt = 0;  ///< rounds of the rampage punch, for the match to read
    int m_iCrazyPunchPass = 0; ///< passes within one rampage
    bool m_bQuakeLanded = false;
    int m_iQuakeLandFrame = 0;
    int m_iPunchPhase = 6; ///< 2 while a punch or kick of the running game is out

    // --- The pose: offsets in points, angles in degrees

    std::array<Point, kSlotCount> m_ptAnchorOffset{}; ///< fractions of the part's size, added to its anchor
    std::array<Point, kSlotCount> m_ptPose{};
    std::array<float, kSlotCount> m_fAngle{};
    std::array<Point, kSpareCount> m_ptSparePose{}; ///< by SpareSlot
    std::array<float, kSpareCount> m_fSpareAngle{}; ///< by SpareSlot
    int m_iAfterImage = AFTERIMAGE_NONE;
    bool m_bEffectOn = false;
    int m_iEffectCount = 0;

    // --- Scales

    float m_fUnit = 1;       ///< points for each unit of a pose: the world's unit, or on a screen the resolution factor
    float m_fImageScale = 1; ///< scale of the parts that hang on the root: their natural one where they stand
    float m_fSize = 1;       ///< from the height
    float m_fScale = 1;      ///< the screen's own display scale of a puppet

    // --- The hands

    bool m_bHolding = false;
    int m_iHeldObject = 0;    ///< ObjectKind; means little unless `m_bHolding`
    int m_iAltHeldObject = 0; ///< the look's prop for the left hand
};

/// A character put together from loose parts: what the fighter (`myHero`) and the puppet (`aniHero`) share.
///
/// Once a step, one routine writes the pose, swaps frames and raises signals; `draw` then places the sprites.
/// The sprites form a tree, and z counts among siblings only:
///
///     root: left hand -2, right foot -1, body 0, left foot 7, right hand 8, effects, afterimages
///     body: body layer 1, head 2, shoulders      head: cap 4, layers, badges      hands: held objects, flame
///
/// The sprites belong to the scene graph, not to the figure, and the destructor does not touch them: either may
/// go first. A figure must not be stepped once its sprites are gone.
class Figure : public FigureState {
public:
    static constexpr int kEffectCount = 10;

    Figure(const Figure&) = delete;
    Figure& operator=(const Figure&) = delete;
    virtual ~Figure() = default;

    /// One animation step: restarts the counter on a new state or movement mode, plays one routine, counts the
    /// frame, scales the figure and lays it out.
    void Play_Animation();

    /// Back to the rest pose and the look's own frames, with the counter at 0, speed 1 and the signals cleared.
    virtual void reset_Animation();

    /// Places every sprite from the pose.
    virtual void draw();

    // --- Posing

    /// Adds to a slot's pose: (dx, dy) in units, the angle in degrees.
    void Move(int slot, float dx, float dy, float dAngle) {
        m_ptPose[slot] += Point{dx, dy} * m_fUnit;
        m_fAngle[slot] += dAngle;
    }

    /// Writes a slot's pose. Like `Move`, it leaves dividing by the image scale (head, cap) to the caller.
    void setPose(int slot, Point units, float angle) {
        m_ptPose[slot] = units * m_fUnit;
        m_fAngle[slot] = angle;
    }

    /// Turns the figure about, once: it stays so, whatever its facing, until `m_bFlipped` is cleared.
    void AniFlipX();

    /// Frames that the attacks add to their phase bounds.
    virtual int AniFrameControl() const { return 0; }

    /// The attack at the present place in the combo chain; 0 past its end.
    int comboAttack() const { return m_iComboCnt >= 0 && m_iComboCnt < kComboLength ? m_iComboChain[m_iComboCnt] : 0; }

    /// The sprite of a slot. Never null on a built figure: what a look lacks is there, hidden.
    Sprite& part(int slot) const;

    /// Gives a part a new z among its siblings.
    void restack(int slot, int z);

    // --- Frames

    /// Shows a frame on a part; characters with few drawings show one of their own instead. A new body frame also
    /// puts the other parts (not the body itself) back in their usual order. Slots 11, 12, 13 and 15 take no frame.
    void change_sprite(std::string_view frame, int slot);

    /// The look's body in pose 1 (facing front) or 2 (turned away), with its chest gear in pose 3 or 4 to match.
    void showBody(int pose);

    /// A hand picture of the figure's sheet on hand `slot`, in the glove of that hand or of hand `gloveOf`.
    void showHand(int slot, HandArt art, int pose) { showHand(slot, art, pose, slot); }
    void showHand(int slot, HandArt art, int pose, int gloveOf);

    /// A shoe picture of the figure's sheet on foot `slot`.
    void showFoot(int slot, FootArt art, int number = 1);

    /// The left hand wears a fielder's mitt, which has pictures of its own.
    bool wearsMitt() const { return m_Look.lhand_pose == 10; }
    /// A catcher's chest protector, or any gear over the jersey.
    bool wearsChestGear() const { return m_Look.body2 >= 0; }

    /// The first number of a type's hand and foot frames: all teams share sheet 5.
    static constexpr int team_number(int type) { return type > TYPE_TEAM_8 ? type : TYPE_TEAM_1; }

    /// The first number of the frames of effects, objects, shadows and gauges: 5 or 13.
    int effectSheet() const { return isTeamType() ? TYPE_TEAM_1 : TYPE_JUDGE; }

    bool isTeamType() const { return m_iType <= TYPE_TEAM_8; }

    /// A hired character; the robot is none.
    bool MercenCheck() const;

    // --- Attack effects

    /// Shows the first `count` effect sprites with the picture, z, place and angle that belong to an attack code.
    /// The routine also sets `m_bEffectOn`, or the layout hides them again.
    void EffectON(int code, int count);

    /// What the scales of the effect sprites are multiples of.
    virtual float effectScale() const { return m_fImageScale; }

    /// Shows effect picture `number` on one effect sprite and changes nothing else.
    void change_sprite_effect(int number, int index);

    // --- Held objects

    /// Takes an object into the hands and, as a rule, goes back to rest.
    virtual void getObject(int kind, int index = 0, int durability = 0) = 0;

    /// Puts the weapon of a skill into the right hand, without going back to rest.
    virtual void skillObject(int kind) = 0;

    /// Empties the hands.
    virtual void MissObj();

    /// False for the fans who keep their prop when they are hit.
    bool MissList() const;

    /// 1 when the held kind takes both hands, else -1. It does not look at `m_bHolding`.
    virtual int CatchCheck() const;

    /// Writes the carry pose over both hands.
    virtual void CatchTwoHand();

    /// Replaces the figure by its tombstone.
    virtual void DeadStatus();

    int m_iSide = 0; ///< side 2 wears red gloves; set it before building, and a reset keeps it

    // --- Sprites

    Node* m_pBatchNode = nullptr;
    Sprite* m_pRoot = nullptr;   ///< draws nothing; its position is the figure's, its scale the size and facing
    Sprite* m_pShadow = nullptr; ///< beside the root, not under it: the screen places it
    Sprite* m_pBody = nullptr;
    Sprite* m_pHead = nullptr;
    Sprite* m_pCap = nullptr;
    Sprite* m_pLeftHand = nullptr;
    Sprite* m_pRightHand = nullptr;
    Sprite* m_pLeftFoot = nullptr;
    Sprite* m_pRightFoot = nullptr;
    Sprite* m_pBodyOverlay = nullptr;
    Sprite* m_pCapOverlay = nullptr;
    Sprite* m_pHeadOverlay = nullptr;
    Sprite* m_pExtraPartA = nullptr;
    Sprite* m_pExtraPartB = nullptr;
    Sprite* m_pExtraPartC = nullptr;
    Sprite* m_pLeftShoulder = nullptr;
    Sprite* m_pRightShoulder = nullptr;
    Sprite* m_pWeapon = nullptr;      ///< in the right hand
    Sprite* m_pAltWeapon = nullptr;   ///< in the left hand
    Sprite* m_pBottleFlame = nullptr; ///< on the fire bottle
    Sprite* m_pFireEffect = nullptr;  ///< on the right hand, for the burning pitch
    std::array<Sprite*, kEffectCount> m_pEffect{};
    std::array<Sprite*, kSpareCount> m_pSpare{}; ///< by SpareSlot

protected:
    explicit Figure(const Profile& profile) : m_profile(profile) {}

    /// Chooses the step's one routine and plays it.
    virtual void playRoutine() = 0;

    /// What buffs and afflictions do after the routine.
    virtual void playStatus() = 0;

    /// Gives root, shadow and held objects their scales for the size and the facing.
    virtual void scaleFigure() = 0;

    /// Mirrors the shadow with the figure; a tombstone keeps its word readable whichever way it faces.
    void scaleShadow(float scale, bool isTombstone);

    /// The size of a figure that `AniFlipX` has turned to the left.
    virtual float turnedScale() const { return m_fSize; }

    /// Draws the show-off variant and goes to rest, the first time that it is called.
    void beginShowOff();

    /// The robot's upper head pieces bob, in the grades that have them.
    bool nodsRobotHead() const;

    /// Children and models neither attack nor show off.
    bool isBystander() const { return m_iType == TYPE_CHILDREN || m_iType == TYPE_MODEL; }

    bool isRunningAttack(int code) const { return m_iAttack == code || m_iSpecialAttack == code; }
    float facingSign() const { return m_fFacing == 1.0f ? 1.0f : -1.0f; }

    /// Points for each unit on a part that hangs on another part, and so has the image scale already.
    float innerUnit() const { return m_fUnit / m_fImageScale; }

    // Building, in this order: type and scales, move set, look, sprites; then `reset_Animation`.
    void init_att(const MoveSet& moves);
    void takeLook(int id, bool ownGloves);
    void buildSprites(Node& layer, int batchZ, bool insideBatch);

    /// Shows, hides and stacks what only some looks and grades have, and gives the props their frames.
    void dress();

    void updateSize();

    /// Shows an object's picture; a kind that has none leaves the sprite as it is.
    void ObjFile(int kind, Sprite& sprite) const;

    /// Puts an object into the right hand, shown with the picture of kind `pictureOf`.
    void hold(int kind, int pictureOf);

    /// What both rigs do in `getObject`.
    void receive(int kind);

    /// How far the robot's cap and head pieces move with its grade, in points.
    virtual Point robotShift() const = 0;

private:
    void buildParts();
    void buildHands();
    void buildAfterImages();
    void showRestFrames();
    void restoreSprites();
    void restackParts();

    static void pin(Sprite& sprite, Point anchor, Point position, float angle = 0);
    void place(int slot, Point anchor, Point base, float baseAngle = 0) const;
    void layOutLimbs();
    void layOutHeadgear();
    void layOutRobot();
    void layOutHeldObjects();
    void layOutAfterImages();

    /// All that the rest frames depend on.
    struct Appearance {
        int type, fighterClass, grade, team;
        CharStrt_ look;
        bool operator==(const Appearance&) const = default;
    };

    const Profile& m_profile;

    // A figure that reels or flies goes back to rest in every step: too often to spell the names out each time.
    std::array<Name, kSlotCount> m_restFrames;
    std::optional<Appearance> m_restAppearance;
};

/// Adds a sprite that starts hidden.
Sprite& addHidden(Node& parent, int z, std::string_view frame);

} // namespace mv::rig
