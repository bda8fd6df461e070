/*
 * Puts together the picture names for a figure's parts from its type, class, grade and look. One
 * entry point gives the frame for a figure at rest, the other a frame that replaces whatever an
 * animation asks for. An empty name means different things in the two: in the first the slot has
 * no picture, in the second the requested frame stands. Many types borrow pictures from another
 * type's sheet, so the sheet number in a name is often not the figure's own type.
 */
#include "rig/Skin.h"

#include <algorithm>

#include "rig/Figure.h"
#include "rig/Profile.h"
#include "state/Records.h"

namespace mv::rig {
namespace {

// The fans share the first fan's hands and shoes, and the hired characters the first hired type's hands.
constexpr int kFanSheet = TYPE_ORANGE;
constexpr int kHiredSheet = TYPE_MERCENARY_7;

// Up to this grade badges come from a shared sheet, above it from one that depends on the type or
// team.
constexpr int kLastPlainBadgeGrade = 7;
constexpr int kCatcherCap = 3;
constexpr int kOpenHand = 7;

// Both ends count. The groups below rest on the numeric order of the TYPE_ constants, so a type
// inserted inside a range joins that group.
constexpr bool within(int value, int first, int last) {
    return value >= first && value <= last;
}

bool hasFanHands(int type) {
    return within(type, TYPE_ORANGE, TYPE_BUTCHER) || type == TYPE_WRESTLER || type == TYPE_CLEANING;
}

bool hasFanShoes(int type) {
    return within(type, TYPE_ORANGE, TYPE_CHEERLEADER) || within(type, TYPE_WRESTLER, TYPE_CHILDREN);
}

// For these types fixedBody names pose 1, whatever was asked for.
bool hasOneBodyPose(int type) {
    return within(type, TYPE_DRUNKEN, TYPE_CHEERLEADER) || type == TYPE_WRESTLER || type == TYPE_CHILDREN;
}

bool isRoaming(const Figure& figure) {
    return figure.m_iState == ACT_WANDER || figure.m_iState == ACT_WAIT || figure.m_iState == ACT_FOLLOW;
}

Name leftHandArt(int sheet, int glove, int pose) {
    return Name("lhands{}-{}-{}.png", sheet, glove, pose);
}

Name rightHandArt(int sheet, int glove, int pose) {
    return Name("rhands{}-{}-{}.png", sheet, glove, pose);
}

Name capArt(int sheet, int number, int pose) {
    return Name("cap{}-{}-{}.png", sheet, number, pose);
}

Name headFrame(const Figure& figure) {
    if (figure.m_iType == TYPE_ROBOT) {
        // Indexed by grade: grades 4 and 5 show head 2, grade 8 head 4. The clamp keeps a grade
        // outside the range on the first or last entry.
        constexpr int kHeadByGrade[] = {1, 1, 1, 1, 2, 2, 3, 3, 4, 5, 6};
        return Name("head33-{}.png", kHeadByGrade[std::clamp(figure.m_iGrade, 0, kMaxLevel)]);
    }
    const bool sharesHead = within(figure.m_iType, TYPE_ORANGE, TYPE_LOSER);
    return Name("head{}-{}.png", sharesHead ? kFanSheet : figure.m_iType, figure.m_Look.head);
}

// The cases are ordered, and each relies on the ones above it having returned.
Name capFrame(const Figure& figure) {
    const int type = figure.m_iType;
    const int grade = figure.m_iGrade;
    const CharStrt_& look = figure.m_Look;
    const bool isHero = figure.m_iClass == CLASS_HERO;

    // A type without a cap still gets a name here, taken from the sheet of TYPE_DEMO.
    if (!hasCap(type)) return capArt(TYPE_DEMO, look.cap, look.cap_pose);
    if (type == TYPE_ROBOT) return Name("head33-{}-{}.png", look.cap, look.cap_pose);
    // Comes before the catcher's test, so at the top grade a roster catcher wears this cap too.
    if (figure.m_iClass == CLASS_ROSTER && grade == kMaxLevel) return Name("cap{}-9.png", type);
    // Comes before the heroes' line, so a hero in the catcher's cap keeps it at any grade.
    if (look.cap == kCatcherCap) return capArt(type, kCatcherCap, 0);
    // The grade stands where the pose usually does: a grade 5 hero shows cap 1 in pose 5, even if
    // his look says cap 2. Only at the top grade does the look's number count again.
    if (isHero && grade >= 3) return capArt(Figure::team_number(type), grade == kMaxLevel ? look.cap : 1, grade);
    return capArt(type, look.cap, isHero || figure.m_iClass == CLASS_ROSTER ? look.cap_pose : 1);
}

// For a hero the grade picks the picture; for others it is fixed by type.
Name capLayerFrame(const Figure& figure) {
    const int plainPose = figure.m_iType == TYPE_ORANGE ? 2 : 1;
    const int pose = figure.m_iClass == CLASS_HERO ? figure.m_iGrade : plainPose;
    return capArt(Figure::team_number(figure.m_iType), figure.m_Look.cap2, pose);
}

/// The grade badge, or the hero's pair of them.
Name badgeFrame(const Figure& figure, int slot, const Profile& profile) {
    const int grade = figure.m_iGrade;
    const bool isPlain = grade <= kLastPlainBadgeGrade;

    // Heroes have badges at grade 2 only, the same picture in both slots. From grade 3 on capFrame
    // shows the grade in the cap itself.
    if (figure.m_iClass == CLASS_HERO) return grade == 2 && slot != SLOT_EXTRA_C ? capArt(TYPE_TEAM_1, 1, 2) : Name();
    if (slot != SLOT_EXTRA_A || grade < 2) return {};
    // The number is one below the grade. Grade 7 gives number 6 on the sheet of TYPE_TEAM_1, grade
    // 8 gives number 7 on the team's own sheet. The top grade has no badge here, since its cap is
    // already a special one.
    if (figure.m_iClass == CLASS_ROSTER && grade < kMaxLevel) {
        return Name("cap{}-{}.png", isPlain ? TYPE_TEAM_1 : figure.m_iType, grade - 1);
    }
    if (figure.MercenCheck()) {
        // The first hired type's number is also that of the last team's badges, so he borrows the next type's.
        const int ownSheet = std::max<int>(figure.m_iType, TYPE_MERCENARY_9);
        // Matters only above grade 7; up to there the sheet of TYPE_JUDGE is used.
        const int grandSheet = profile.hiredBadgeShowsTeam ? TYPE_TEAM_8 + figure.m_iTeam : ownSheet;
        return Name("cap{}-{}.png", isPlain ? TYPE_JUDGE : grandSheet, grade - 1);
    }
    return {};
}

// The pieces add up: a robot of grade 5 has the first two, and from grade 7 he has all three.
Name robotPieceFrame(int grade, int slot) {
    if (slot == SLOT_EXTRA_A && grade >= 3) return Name("head33-1-2.png");
    if (slot == SLOT_EXTRA_B && grade >= 5) return Name("head33-1-3.png");
    if (slot == SLOT_EXTRA_C && grade >= 7) return Name("head33-1-4.png");
    return {};
}

Name restLeftHand(const Figure& figure) {
    const int type = figure.m_iType;
    const CharStrt_& look = figure.m_Look;
    // Her left hand is drawn with a right-hand picture, though glove and pose are still those of
    // the left.
    if (type == TYPE_CHEERLEADER) return rightHandArt(type, look.lhand, look.lhand_pose);
    if (hasFanHands(type)) return leftHandArt(kFanSheet, look.lhand, look.lhand_pose);

    // TYPE_MERCENARY_8 has a left hand of his own, while his right hand comes from the shared
    // sheet.
    const bool sharesHand = figure.MercenCheck() && type != TYPE_MERCENARY_8;
    return leftHandArt(sharesHand ? kHiredSheet : Figure::team_number(type), look.lhand, look.lhand_pose);
}

Name restRightHand(const Figure& figure) {
    const int ownSheet = figure.MercenCheck() ? kHiredSheet : Figure::team_number(figure.m_iType);
    const int sheet = hasFanHands(figure.m_iType) ? kFanSheet : ownSheet;
    return rightHandArt(sheet, figure.m_Look.rhand, figure.m_Look.rhand_pose);
}

// State and movement mode are both compared with MOVE_RUN; the profile says which of them counts.
bool isRunning(const Figure& figure, const Profile& profile) {
    return (profile.runsByState ? figure.m_iState : figure.m_iMoveMode) == MOVE_RUN;
}

Name fixedLeftHand(const Figure& figure, const Profile& profile) {
    const int glove = figure.m_Look.lhand;
    const bool isWaiting = figure.m_iState == ACT_WAIT;

    // Must precede the fan test, which also covers this type and would give him a left-hand
    // picture while he waits.
    if (figure.m_iType == TYPE_BUTCHER && isWaiting) return rightHandArt(kFanSheet, glove, 1);
    if (hasFanHands(figure.m_iType)) return leftHandArt(kFanSheet, glove, 1);
    switch (figure.m_iType) {
        case TYPE_MERCENARY_1:
            return leftHandArt(kHiredSheet, glove, isRoaming(figure) || figure.m_iMoveMode == MOVE_RUN ? kOpenHand : 1);
        case TYPE_MERCENARY_2:
            // While he runs the hands trade pictures: this slot gets a right hand, and
            // fixedRightHand gives the other slot a left one.
            if (isRunning(figure, profile)) return rightHandArt(kHiredSheet, glove, 1);
            return leftHandArt(kHiredSheet, glove, isRoaming(figure) ? kOpenHand : 1);
        case TYPE_MERCENARY_3: return leftHandArt(kHiredSheet, glove, figure.m_iState == ANI_JOB ? 8 : 1);
        case TYPE_MERCENARY_5:
        case TYPE_MERCENARY_9:
            // While waiting, the left slot takes the right hand's picture along with the right
            // hand's glove number.
            return isWaiting ? rightHandArt(kHiredSheet, figure.m_Look.rhand, 1) : leftHandArt(kHiredSheet, glove, 1);
        case TYPE_MERCENARY_4:
        case TYPE_MERCENARY_6: return leftHandArt(kHiredSheet, glove, 1);
        default: return {};
    }
}

// Unlike the left hand, each hired type gets a fixed frame here: pose 1 unless his state or
// movement calls for another.
Name fixedRightHand(const Figure& figure, const Profile& profile) {
    const int glove = figure.m_Look.rhand;
    if (hasFanHands(figure.m_iType)) return rightHandArt(kFanSheet, glove, 1);
    if (!figure.MercenCheck()) return {};

    int pose = 1;
    switch (figure.m_iType) {
        case TYPE_MERCENARY_1:
            if (isRoaming(figure) || figure.m_iMoveMode == MOVE_RUN) pose = kOpenHand;
            break;
        case TYPE_MERCENARY_2:
            if (isRunning(figure, profile)) return leftHandArt(kHiredSheet, glove, 2);
            if (isRoaming(figure)) pose = kOpenHand;
            break;
        case TYPE_MERCENARY_3:
            if (figure.m_iState == ANI_JOB) pose = 3;
            break;
        case TYPE_MERCENARY_8:
            if (isRoaming(figure) || figure.m_iState == MOVE_RUN) pose = kOpenHand;
            break;
        default: break;
    }
    return rightHandArt(kHiredSheet, glove, pose);
}

// The first two types keep the pose of their look, so the pose that showBody asks for does not
// reach the screen. An empty name lets it through for the remaining types.
Name fixedBody(const Figure& figure) {
    const int type = figure.m_iType;
    const CharStrt_& look = figure.m_Look;
    if (type == TYPE_ORANGE || type == TYPE_DEMO) return Name("body{}-{}-{}.png", kFanSheet, look.body, look.body_pose);
    return hasOneBodyPose(type) ? Name("body{}-{}-1.png", type, look.body) : Name();
}

} // namespace

// The factor is cut down to a whole number and capped at 2: 1.5 gives 1 and 3 gives 2.
Name sheetName(int type, float resolutionFactor) {
    constexpr int kSharpest = 2;
    return Name("Team_{}_{}.plist", type <= TYPE_TEAM_8 ? 5 : 13,
                std::min(static_cast<int>(resolutionFactor), kSharpest));
}

Name restFrame(const Figure& figure, int slot, const Profile& profile) {
    const int type = figure.m_iType;
    const int sheet = Figure::team_number(type);
    const CharStrt_& look = figure.m_Look;

    switch (slot) {
        case SLOT_BODY:
            return Name("body{}-{}-{}.png", type == TYPE_DEMO ? kFanSheet : type, look.body, look.body_pose);
        case SLOT_HEAD: return headFrame(figure);
        case SLOT_CAP: return capFrame(figure);
        case SLOT_LHAND: return restLeftHand(figure);
        case SLOT_RHAND: return restRightHand(figure);
        case SLOT_RFOOT:
        case SLOT_LFOOT:
            // Both feet use right-foot pictures and differ only in the look's number.
            return Name("rfoot{}-{}.png", hasFanShoes(type) ? kFanSheet : sheet,
                        slot == SLOT_RFOOT ? look.rfoot : look.lfoot);
        // The layer rests in picture 3, the one that faces front.
        case SLOT_BODY_LAYER: return look.body2 < 0 ? Name() : Name("body{}-{}-3.png", sheet, look.body2);
        case SLOT_CAP_LAYER: return look.cap2 < 0 ? Name() : capLayerFrame(figure);
        case SLOT_HEAD_LAYER:
            return look.head2 < 0 ? Name() : Name("head{}-{}-{}.png", type, look.head2, look.head2_pose);
        case SLOT_LSHOULDER: return type == TYPE_ROBOT ? Name("lshoulder33-1.png") : Name();
        case SLOT_RSHOULDER: return type == TYPE_ROBOT ? Name("rshoulder33-1.png") : Name();
        case SLOT_EXTRA_A:
        case SLOT_EXTRA_B:
        case SLOT_EXTRA_C:
            return type == TYPE_ROBOT ? robotPieceFrame(figure.m_iGrade, slot) : badgeFrame(figure, slot, profile);
        default: return {};
    }
}

// Called by change_sprite for each frame it is about to set. Slots not listed here, such as the
// layers, take the requested frame.
Name fixedFrame(const Figure& figure, int slot, const Profile& profile) {
    const int type = figure.m_iType;
    // Types up to TYPE_JUDGE are animated freely, so nothing is fixed for them.
    if (type <= TYPE_JUDGE) return {};

    switch (slot) {
        case SLOT_BODY: return fixedBody(figure);
        case SLOT_RFOOT:
        case SLOT_LFOOT: return hasFanShoes(type) ? Name("rfoot{}-1.png", kFanSheet) : Name();
        case SLOT_LHAND: return fixedLeftHand(figure, profile);
        case SLOT_RHAND: return fixedRightHand(figure, profile);
        case SLOT_HEAD: return type <= TYPE_LOSER ? headFrame(figure) : Name();
        // Types without a cap and the robot keep the frame of their look; for the others the
        // animation may change the cap.
        case SLOT_CAP: return !hasCap(type) || type == TYPE_ROBOT ? capFrame(figure) : Name();
        default: return {};
    }
}

// A false answer does not hide the slot; it sends capFrame to the borrowed sheet and makes that
// frame fixed.
bool hasCap(int type) {
    const bool isBareFan = type == TYPE_DEMO || type == TYPE_LOSER || type == TYPE_BUTCHER;
    return !isBareFan && !within(type, TYPE_MERCENARY_7, TYPE_CHILDREN) && type != TYPE_MERCENARY_8;
}

Name effectFrame(const Figure& figure, int number) {
    return Name("Attack_Effect{}-{}.png", figure.effectSheet(), number);
}

Name shadowFrame(const Figure& figure) {
    return Name("shadow{}.png", figure.effectSheet());
}

} // namespace mv::rig
