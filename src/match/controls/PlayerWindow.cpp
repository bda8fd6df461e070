/*
 * Shows both squads as faces, lets a waiting player of mine be dragged into the bin, and offers
 * the all-in. A drag runs through grap_Face, move_Face and drop_Face, with m_dragged naming the
 * lifted face and the bin's scale telling whether it hangs over the bin. goback_Face ends a drag
 * in every case. The all-in waits for m_fAllInWait to run out and can then be started once.
 */
#include "match/controls/PlayerWindow.h"

#include "engine/Audio.h"
#include "match/MatchRules.h"
#include "state/Characters.h"
#include "state/Levels.h"

namespace mv::match {

namespace {

constexpr int kFramesPerSecond = 60;

// Five seconds for each level and five more. Level 3, if below kMaxLevel, gives 5 * 4 * 60 = 1200
// frames, or 20 seconds; at kMaxLevel itself the whole-number division adds another five.
int allInWaitFrames(int teamLevel) {
    return 5 * (teamLevel + 1 + teamLevel / kMaxLevel) * kFramesPerSecond;
}

/// A squad that outnumbers its places, as the rumble's does, has its last faces on open slots, not over locks.
int openPlaces(int places, const teamStrt_& team, const std::vector<myHero*>& roster) {
    return std::max(places == kByTeamLevel ? MAX_SLOT_CNT(team.lv) : places, static_cast<int>(roster.size()));
}

} // namespace

PlayerWindow::PlayerWindow(Match& match, std::function<bool()> admits, std::function<void()> onClose)
    : Window(kPlayersTitle, std::move(onClose)),
      m_match(match),
      m_admits(std::move(admits)),
      m_pTrash(addSprite(*this, "mg-Trash_can.png", {.offset = kTrashOffset, .z = 1})),
      m_fAllInWait(allInWaitFrames(match.brawl.m_Team1.lv)) {
    const Brawl& brawl = match.brawl;
    const MatchRules& rules = rulesOf(brawl.m_iKind);
    addSquadSlots(*this, openPlaces(rules.leftPlaces, brawl.m_Team1, brawl.m_pRoster1),
                  openPlaces(rules.rightPlaces, brawl.m_Team2, brawl.m_pRoster2));
    m_myFaces = addSquad(brawl.m_pRoster1, SquadRow::Mine);
    m_enemyFaces = addSquad(brawl.m_pRoster2, SquadRow::Theirs);

    Button& allIn = addButton(
        *this, "mg-all_button.png", [this] { allin_start(); }, kAllInPlace);
    allIn.setVisible(!rules.isSolo());
    m_pAllInLabel = &addLabel(allIn, "", {.size = 11, .fit = {36, 25}}, {.offset = {0, -8}, .z = 1});
}

std::vector<PlayerWindow::Face> PlayerWindow::addSquad(const std::vector<myHero*>& roster, SquadRow row) {
    std::vector<Face> faces;
    // Players beyond kMaxSquadSize get no face, and a short roster leaves the remaining slots
    // without one.
    for (int slot = 0; slot < kMaxSquadSize && slot < std::ssize(roster); ++slot) {
        myHero& player = *roster[slot];
        Sprite& head = addSquadFace(*this, row, slot, What_HeadName(player.m_iRole, player.m_iTeam));
        addSprite(head, positionBadge(player.m_iRole), {.offset = {-14, -17}, .scale = 0.8f});
        faces.push_back({&player, &head, &addFaceMark(head, "mg-check.png"), head.position()});
    }
    return faces;
}

void PlayerWindow::refresh() {
    for (const auto* squad : {&m_myFaces, &m_enemyFaces}) {
        for (const Face& face : *squad) {
            showState(*face.mark, *face.player);
            face.head->setColor(face.player->m_iPresence < PRESENCE_WAITING ? kBlack : kWhite);
        }
    }
    showAllIn();
}

// --- All in

void PlayerWindow::countFrame() {
    // Stops at 0, which the label and allin_start both take as the end of the wait.
    if (m_fAllInWait > 0) --m_fAllInWait;
}

void PlayerWindow::showAllIn() {
    if (m_fAllInWait > 0) {
        // The wait is turned back into seconds: 90 frames read as 1.50s.
        m_pAllInLabel->setText(fmt::format("WAIT\n{:.2f}s", static_cast<float>(m_fAllInWait) / kFramesPerSecond));
        m_pAllInLabel->setColor({0, 128, 245});
    } else if (m_bAllInUsed) {
        m_pAllInLabel->setText({"올인 불가능", "ALL-IN\nDISABLED"});
        m_pAllInLabel->setColor({255, 0, 64});
    } else {
        m_pAllInLabel->setText({"올인 가능", "ALL-IN\nENABLED"});
        m_pAllInLabel->setColor({190, 242, 2});
    }
}

void PlayerWindow::allin_start() {
    if (!m_admits() || m_bAllInUsed || m_fAllInWait > 0) return;
    // Set before the call, so that any further press is turned away above.
    m_bAllInUsed = true;
    m_match.reinforcements.goAllIn();
}

// --- Withdrawing a player

void PlayerWindow::grap_Face(Point touch) {
    if (m_match.brawl.m_iKind == MATCH_ROYAL_RUMBLE) return;
    for (Face& face : m_myFaces) {
        // Only a player still waiting can be lifted. The loop does not stop at a hit, so where
        // faces overlap the later one is taken. m_dragged points into m_myFaces, which must not
        // grow or shrink during a drag.
        if (face.player->m_iPresence == PRESENCE_WAITING && face.head->containsWorldPoint(touch)) m_dragged = &face;
    }
    if (!m_dragged) return;
    m_dragged->head->setScale(kLiftedFaceScale);
    m_dragged->head->setZ(kLiftedFaceZ);
}

void PlayerWindow::move_Face(Point touch) {
    if (!m_dragged) return;
    const Point at = convertToLocal(touch);
    m_dragged->head->setPosition(at);

    const float reach = m_pTrash.width() * 2 / 3;
    // The mouth is wider than the bin and reaches further down than up: for a bin 30 wide and 36
    // high, 20 to either side, 24 below its position and 18 above.
    const Box mouth{m_pTrash.x() - reach, m_pTrash.x() + reach, m_pTrash.y() - m_pTrash.height() * 2 / 3,
                    m_pTrash.y() + m_pTrash.height() / 2};
    // drop_Face reads this scale to learn where the face was let go, so kHungryBinScale has to be
    // above 1.
    m_pTrash.setScale(mouth.contains(at) ? kHungryBinScale : 1);
}

void PlayerWindow::drop_Face() {
    if (!m_dragged) return;
    // His wave may have come while he was being dragged.
    if (m_pTrash.scale() > 1 && m_dragged->player->m_iPresence == PRESENCE_WAITING) {
        audio().playEffect("remove-player.mp3");
        m_dragged->player->m_iPresence = PRESENCE_GONE;
    }
    audio().playEffect("head-move.mp3");
    // Comes after the test of the bin's scale, because it sets that scale back to 1.
    goback_Face();
    refresh();
}

void PlayerWindow::goback_Face() {
    // Clearing m_dragged first makes a repeated call harmless, which showWindow relies on when it
    // calls this at every change of window.
    const Face* face = std::exchange(m_dragged, nullptr);
    if (!face) return;
    face->head->setPosition(face->home);
    face->head->setScale(kSquadFaceScale);
    face->head->setZ(kSquadFaceZ);
    m_pTrash.setScale(1);
}

} // namespace mv::match
