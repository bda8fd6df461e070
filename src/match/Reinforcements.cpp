#include "match/Reinforcements.h"

#include <algorithm>
#include <numeric>

#include "engine/Audio.h"
#include "match/Fans.h"
#include "match/MatchRules.h"
#include "match/Squads.h"
#include "match/Tally.h"
#include "match/brawl/Skills.h"
#include "state/Levels.h"

namespace mv::match {

namespace {

constexpr int kStepsPerSecond = 60;
constexpr int kFullWave = 3;
constexpr int kAllFans = 4;

constexpr int kComputerXp = 8;
constexpr int kComputerStrain = 2;

constexpr int seconds(int count) {
    return count * kStepsPerSecond;
}

Reinforcements::Bench makeBench(const Brawl& brawl, Side side, Strategy strategy) {
    const MatchRules& rules = rulesOf(brawl.m_iKind);
    const int level = (side == SIDE_LEFT ? brawl.m_Team1 : brawl.m_Team2).lv;
    const int fans = fanBudgetAt(level);

    // Side A of the pairing gets its second wave after a quarter of the interval, side B after half; in events one
    // side or both get it at once.
    const bool atOnce = side == SIDE_LEFT ? rules.kind != MATCH_LEAGUE
                                          : rules.right == Squad::Heroes || rules.right == Squad::Mercenaries;
    const float wait = rules.m_fCallInterval * static_cast<float>(pairingSide(game(), side)) * kStepsPerSecond / 4;
    return {.side = side,
            .m_iStrategy = strategy,
            .places = MAX_SLOT_CNT(level),
            .m_iFanBudget = side == SIDE_RIGHT && fans > 0 ? fans + 1 : fans,
            .m_iCallTime = atOnce ? 0 : static_cast<int>(wait)};
}

/// Takes one of the waves that are left, and gives its size.
int drawWave(Reinforcements::Bench& bench) {
    const int first = random(kFullWave);
    for (int tried = 0; tried < kFullWave; ++tried) {
        const int index = (first + tried) % kFullWave;
        if (bench.m_iWaves[index] == 0) continue;
        --bench.m_iWaves[index];
        return kFullWave - index;
    }
    return 1;
}

myHero& fanOfKind(const std::vector<myHero*>& crowd, int kind) {
    return **std::ranges::find(crowd, kind, &myHero::m_iRole);
}

/// The children and the model are never both on one side.
bool canCome(const std::vector<myHero*>& crowd, const myHero& fan) {
    if (fan.m_iPresence != PRESENCE_WAITING) return false;
    if (!isOneOf(fan.m_iRole, FAN_CHILDREN, FAN_MODEL)) return true;
    // Not by presence: one who is beyond a computer team's level is gone without ever having come.
    return fanOfKind(crowd, fan.m_iRole == FAN_MODEL ? FAN_CHILDREN : FAN_MODEL).m_Player.total_game_cnt == 0;
}

void announce(const myHero& player) {
    if (player.m_iClass == CLASS_HERO) audio().playEffect(Name("hero-{}.mp3", player.m_iTeam));
    if (player.m_iClass == CLASS_MERCENARY) {
        audio().playEffect(Name("mercenary-rush-{}.mp3", player.m_iRole - CHAR_MERCENARY_1 + 1));
    }
}

} // namespace

Reinforcements::Reinforcements(Brawl& brawl, const int& step, Strategies strategies)
    : m_brawl(brawl),
      m_iStep(step),
      m_waveSteps(static_cast<int>(rulesOf(brawl.m_iKind).m_fCallInterval * kStepsPerSecond)),
      m_left(makeBench(brawl, SIDE_LEFT, strategies.m_iStrategy1)),
      m_right(makeBench(brawl, SIDE_RIGHT, strategies.m_iStrategy2)) {}

int Reinforcements::secondsToWave(Side side) {
    return bench(side).m_iCallTime / kStepsPerSecond;
}

int Reinforcements::leadOf(Side side) const {
    return side == SIDE_LEFT ? whoes_better(m_brawl) : -whoes_better(m_brawl);
}

// --- Strategy

void Reinforcements::openMatch() {
    for (const Side side : {SIDE_RIGHT, SIDE_LEFT}) {
        switch (bench(side).m_iStrategy) {
            case sys_1st:
                call_Player(side, kFullWave);
                call_Fans(side, kAllFans);
                break;
            case sys_1st_last:
                call_Player(side, kFullWave);
                call_Fans(side, 2);
                break;
            case sys_1st_fan_last_all: call_Fans(side, kAllFans); break;
            default: call_Player(side, 1); break;
        }
    }
}

void Reinforcements::answerOutnumbering() {
    const int lead = whoes_better(m_brawl);
    if (std::abs(lead) < 2) return;

    const Bench& behind = lead > 0 ? m_right : m_left;
    if (behind.m_iStrategy == sys_All_In) {
        call_Player(behind.side, kEverybody);
        call_Fans(behind.side, kAllFans);
    } else if (behind.m_iStrategy == sys_Soso && behind.m_iEntered > behind.places / 3) {
        call_Fans(behind.side, kAllFans);
    }
}

void Reinforcements::Player_Input_Ctrl() {
    if (m_brawl.m_iResult != RESULT_OPEN) return;
    countDown(m_left);
    countDown(m_right);

    // An opponent whom I am overrunning calls for help just before its next wave.
    const bool waveIsDue = m_right.m_iCallTime < 15;
    if (m_brawl.m_bWatched || !waveIsDue || m_iStep <= seconds(30) || leadOf(SIDE_LEFT) < 3) return;
    if (m_iStep > seconds(75)) {
        call_Fans(SIDE_RIGHT, 3 + random(2));
    } else if (oneIn(3)) {
        call_Fans(SIDE_RIGHT, 2 + random(3));
    }
}

void Reinforcements::countDown(Bench& bench) {
    if (--bench.m_iCallTime > 0) return;
    const bool heldBack = bench.m_iStrategy == sys_1st_fan_last_all && bench.m_iEntered < bench.places / 3;
    call_Player(bench.side, heldBack ? kEverybody : get_Next_Player_Num(bench));
}

int Reinforcements::get_Next_Player_Num(Bench& bench) {
    if (m_brawl.m_iKind == MATCH_ROYAL_RUMBLE) return 1;

    const int waiting = bench.places - bench.m_iEntered;
    if (bench.m_iStrategy == sys_last) {
        if (bench.m_iEntered < bench.places / 2) return 1;
        if (waiting <= 3) call_Fans(bench.side, kAllFans);
        return kFullWave;
    }
    if (bench.m_iStrategy == sys_1st_last && waiting <= 4) {
        call_Fans(bench.side, kAllFans);
        return kFullWave;
    }

    const int size = drawWave(bench);
    if (bench.m_iStrategy == sys_1plus1 && size == 1) call_Fans(bench.side, 1);
    return bench.m_iStrategy == sys_1st_last ? 1 : size;
}

// --- Players

void Reinforcements::goAllIn() {
    call_Player(SIDE_LEFT, kEverybody);
    if (oneIn(5)) call_Player(SIDE_RIGHT, kEverybody);
}

void Reinforcements::call_Player(Side side, int count) {
    if (m_brawl.m_iResult != RESULT_OPEN) return;

    const bool mayBringFans = isComputer(side) && count == kFullWave && m_iStep > seconds(10) && leadOf(side) > -2;
    if (mayBringFans && oneIn(m_iStep > seconds(50) ? 2 : 3)) call_Fans(side, kAllFans);

    int sent = 0;
    for (myHero* player : side == SIDE_LEFT ? m_brawl.m_pRoster1 : m_brawl.m_pRoster2) {
        if (sent == count || player->m_iPresence != PRESENCE_WAITING) continue;
        sendIn(*player, side);
        ++sent;
    }
    bench(side).m_iEntered += sent;
    bench(side).m_iCallTime = m_waveSteps;

    const bool desperate = isComputer(side) && m_iStep > seconds(80) && leadOf(side) <= -4;
    if (desperate && oneIn(3)) call_Fans(side, 2 + random(3));
    if (count == kEverybody && sent > 0) audio().playEffect("all-in.mp3");
}

void Reinforcements::sendIn(myHero& player, Side side) {
    bookAppearance(player, side == SIDE_LEFT ? kAppearanceXp * game().xp2x : kComputerXp,
                   isComputer(side) ? kComputerStrain : kAppearanceStrain);
    if (player.m_Player.condition == 0) player.m_Player.season_out = 1;

    runInFromEdge(player, side, side);
    if (side == SIDE_LEFT) {
        // One who joins a selection is in it as soon as he is on his way.
        const auto index = std::ranges::find(m_brawl.m_pRoster1, &player) - m_brawl.m_pRoster1.begin();
        const bool chosen = m_brawl.m_iSelected == SELECTED_ALL || m_brawl.m_iSelected == index;
        if (chosen && m_brawl.isMine(player.m_iSide)) player.SelectCharacter(true);
    }
    announce(player);
    if (isComputer(side)) grantEntrySkill(player);
}

/// The computer's seasoned heroes and mercenaries arrive with their skill ready.
void Reinforcements::grantEntrySkill(myHero& player) const {
    const int level = player.m_Player.lv;
    const bool hired = player.m_iClass == CLASS_MERCENARY;
    const bool challenger = hired && m_brawl.m_iKind == MATCH_R2B2;
    if (!challenger && !(hired && level >= 9) && !(player.m_iClass == CLASS_HERO && level >= 6)) return;

    const int own = ownSkill(player);
    player.m_iPendingSkill = own != SKILL_NONE ? own : SKILL_DRAGON_PUNCH + random(SKILL_MACHINE_BALL_GUN);
    player.m_iSkillCoolTime = 0;
    player.m_iSkillThinkTime = seconds(challenger || level < 9 ? 15 : level == 9 ? 12 : 10);
}

// --- Fans

/// The computer has one crowd, the right side's; in a watched match the left side can let it in through its own gate.
void Reinforcements::call_Fans(Side side, int count) {
    if (m_brawl.m_iResult != RESULT_OPEN || m_right.m_iFanBudget < 1 || m_brawl.m_iKind == MATCH_ROYAL_RUMBLE) return;

    std::array<int, kFans.size()> order{};
    std::iota(order.begin(), order.end(), 0);
    for (int& index : order) std::swap(index, order[random(kFans.size())]);

    for (const int index : order) {
        myHero& fan = *m_brawl.m_pFans2[index];
        if (count == 0 || m_right.m_iFanBudget == 0 || !canCome(m_brawl.m_pFans2, fan)) continue;
        bringOn(fan, side, SIDE_RIGHT);
        --m_right.m_iFanBudget;
        --count;
    }

    if (side == SIDE_RIGHT && m_left.m_iStrategy == sys_Counter) {
        call_Fans(SIDE_LEFT, kAllFans);
        call_Player(SIDE_LEFT, kEverybody);
    }
}

bool Reinforcements::canCall(int kind) const {
    return m_left.m_iFanBudget > 0 && canCome(m_brawl.m_pFans1, fanOfKind(m_brawl.m_pFans1, kind));
}

void Reinforcements::call_myFans(int kind) {
    if (m_brawl.m_iResult != RESULT_OPEN || !canCall(kind)) return;
    bringOn(fanOfKind(m_brawl.m_pFans1, kind), SIDE_LEFT, SIDE_LEFT);
    --m_left.m_iFanBudget;

    if (m_right.m_iStrategy == sys_Counter) {
        call_Fans(SIDE_RIGHT, kAllFans);
        call_Player(SIDE_RIGHT, kEverybody);
    }
    if (oneIn(m_iStep < seconds(15) ? 1 : m_iStep > seconds(70) ? 2 : 3)) call_Fans(SIDE_RIGHT, kAllFans);
}

void Reinforcements::bringOn(myHero& fan, Side from, Side toward) {
    ++fan.m_Player.total_game_cnt;
    audio().playEffect(std::ranges::find(kFans, fan.m_iRole, &FanProfile::kind)->entrySound);
    if (oneIn(2)) return runInFromEdge(fan, from, toward);

    // Over the fence at the bottom.
    const Field& field = m_brawl.field;
    const float inset = 40 * field.m_fUnit + field.randomLength(150);
    const Point start{from == SIDE_LEFT ? inset : field.m_fRightX - inset,
                      field.m_fBottomY - 150 * field.m_fUnit - field.randomLength(80)};
    const float forth = field.randomLength(50);
    const float reach = field.m_fRightX / 4 + forth - field.randomLength(20);
    runIn(fan, start,
          {toward == SIDE_LEFT ? reach : field.m_fRightX - reach, field.m_fTopY / 3 + field.randomSpread(30)});
}

// --- Running in

void Reinforcements::runInFromEdge(myHero& fighter, Side from, Side toward) const {
    const Field& field = m_brawl.field;
    const float outside = 150 * field.m_fUnit + field.randomLength(150);
    const Point start{from == SIDE_LEFT ? -outside : field.m_fRightX + outside,
                      30 * field.m_fUnit + Field::randomBelow(field.m_fTopY - 40 * field.m_fUnit)};
    const float reach = field.m_fRightX / 5 + field.randomLength(50);
    runIn(fighter, start,
          {toward == SIDE_LEFT ? reach : field.m_fRightX - reach, field.m_fTopY / 2 + field.randomSpread(50)});
}

void Reinforcements::runIn(myHero& fighter, Point start, Point target) const {
    fighter.m_iPresence = PRESENCE_ENTERING;
    fighter.m_iState = fighter.m_iMoveMode = MOVE_RUN;
    fighter.m_fSpeed = 2 * fighter.m_fBaseSpeed;
    fighter.m_fFacing = start.x < m_brawl.field.middleX() ? 1 : -1;
    fighter.m_ptWanderTarget = target;
    fighter.m_ptMoveDelta = Set_MoveSpeed(start, target, fighter.m_fSpeed);
    standAt(m_brawl.field, fighter, start);
    fighter.m_pBatchNode->show();
}

} // namespace mv::match
