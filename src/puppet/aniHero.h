#pragma once

#include "rig/Figure.h"

namespace mv {

/// The figure that the screens outside the match show. Once a frame a screen writes `m_iAniCode` (and, where they
/// matter, the movement mode, the event mode or the attack code) and calls `Play_Animation`. A request that stays
/// the same loops. The screen places `m_pRoot` and `m_pShadow`, and sets `m_fScale` and `m_fFacing` after building.
class aniHero : public rig::Figure {
public:
    /// A new puppet has had its `reset_Hero`.
    aniHero();

    /// Back to a new puppet's settings: breathing, empty-handed, side 1, no draw offsets. The sprites stay.
    void reset_Hero();

    /// Builds the figure, at rest, on a batch node at z 2 of `layer`; it removes the sprites of an earlier build.
    /// `image` is a CharacterId, or look 1 or 2 of an umpire or fan. `kind` is the type less 4, so a player's team;
    /// a hired character's id brings its own type. With `attach` SCENE_STATS, SCENE_INFO or SCENE_TRAIN_PLAYER, root
    /// (z 1) and shadow (z 0) go straight into the layer, to be stacked among the screen's own sprites.
    void set_HeroInit(Node& layer, int image, int grade, int kind, int attach, int team);

    void reset_Animation() override;
    void draw() override;
    int AniFrameControl() const override;
    float effectScale() const override { return 1; }
    void getObject(int kind, int index = 0, int durability = 0) override;
    void skillObject(int kind) override;
    void MissObj() override;
    void DeadStatus() override;

    // The screens' names for members of the rig.
    int& m_iAniCode = m_iState;
    int& m_iEventMode = m_iEventGroup;
    float& m_fSpeed = m_fAniSpeed;
    Sprite*& m_pHandObject = m_pWeapon;

    int m_iStatId = 0; ///< what the speed formula calls a hired character, the drunk or the butcher

    /// A screen's own nudges, in points inside the body: the robot's cogs (`m_iDrawShift`) and the flowing hair that
    /// the girl in leather wears for a cap (`m_ptDrawOffset`). Nothing else moves with them.
    Point m_iDrawShift;
    Point m_ptDrawOffset;

    /// A copy of the badge that hangs on the head, so that it shows on such a figure when it wears no cap.
    Sprite* m_pHeadBadge = nullptr;

private:
    void becomeCharacter(int image, int grade, int type, int team);
    void init_info(int image);
    void removeSprites();
    void reset_Position();

    void playRoutine() override;
    void playCode();
    void playShowOff();
    void playStatus() override;
    void scaleFigure() override;
    float turnedScale() const override { return m_fSize * m_fScale * m_fImageScale; }
    Point robotShift() const override;
};

} // namespace mv
