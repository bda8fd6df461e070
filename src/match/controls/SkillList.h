#pragma once

#include <functional>
#include <vector>

#include "engine/Sprite.h"
#include "match/brawl/Brawl.h"

namespace mv::match {

/// Three buttons for the skills of my first heroes and mercenaries, or of my one fighter.
class SkillList : public Node {
public:
    /// `admits` says whether a press counts just now.
    SkillList(Brawl& brawl, std::function<bool()> admits, std::function<void()> onClose);

    /// One frame of the cool-downs: they run in real time, whatever the match's speed.
    void countFrame();

private:
    struct Slot {
        int m_iSkillFighter; ///< an index into the brawl's fighters
        int m_iSkillCode;
        float m_fSkillCoolFull; ///< seconds
        float m_fSkillCool;
        Sprite* m_pSkillIcon = nullptr;
        ProgressTimer* m_pSkillTimer = nullptr;
    };

    void Link_Skill();
    void addSlotButton(Slot& slot);
    void do_Skill(Slot& slot);

    Brawl& m_brawl;
    std::function<bool()> m_admits;
    std::vector<Slot> m_slots; ///< those that have a fighter
};

} // namespace mv::match
