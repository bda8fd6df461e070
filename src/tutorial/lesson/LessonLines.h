#pragma once

#include "tutorial/Guide.h"

// What the guide says in the first match, in the order in which he says it.

namespace mv::tutorial::lesson_line {

inline constexpr float kSize = 14;
inline constexpr float kKoreanSize = 12;

constexpr Line line(std::string_view korean, std::string_view english) {
    return {.text = {korean, english}, .size = kSize, .koreanSize = kKoreanSize};
}

inline constexpr Line kChoosePlayer = line("선수를 선택해", "CHOOSE PLAYER!!");
inline constexpr Line kAttack = line("저 자식을 공격해", "ATTACK THAT JUNK!");
inline constexpr Line kGetBat = line("방망이를 주워", "GET BAT!!");
inline constexpr Line kAttackAgain = line("저 자식을 또 공격해", "ATTACK THAT JUNK\nAGAIN!!");
inline constexpr Line kSwitchPlayer = line("이건 플레이어\n변경 버튼이야", "THIS IS SWITCH\nPLAYER BUTTON");
inline constexpr Line kSelectAll = line("이건 모든 선수\n선택 버튼이야", "THIS IS\nSELECT ALL\nPLAYER BUTTON");
inline constexpr Line kBreakBox =
    line("기술을 얻어야지.\n저 상자를 부셔버려", "TIME TO GET SKILL!\nATTACK THAT BOX!\nATTACK!");
inline constexpr Line kTakeSkill = line("기술 먹어!", "EAT ITTTTTTTTT!!!!");
inline constexpr Line kUseSkill = line("기술을 바로 사용해!", "USE IT\nIMMEDIATELY!!");
inline constexpr Line kOpenPlayers =
    line("더 이상 선수가 필요없으니깐\n저 버튼을 클릭해.\n그리고 선수들을\n쓰레기통으로 보내",
         "YOU DON'T\nNEED MORE PLAYER!!\nCLICK THAT BUTTON\nDRAG PLAYER TO TRASH");
inline constexpr Line kDragToTrash = line("선수를 쓰레기통으로\n드래그해", "DRAG PLAYER TO\nTRASH!!");
inline constexpr Line kCallFans = line("필요할 때 광팬을\n소환할 수 있어", "CALL THESE\nGROUPIE WHEN\nYOU NEED HELP.");

// In larger letters, since he has shrunk to make room for the fans.
inline constexpr Line kPickFans{kCallFans.text};
inline constexpr Line kBeginSoon{.text = {"금방 시작한다", "BEGIN SOON!!"}, .mood = Face::Smile};

} // namespace mv::tutorial::lesson_line
