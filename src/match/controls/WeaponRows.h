#pragma once

#include <functional>
#include <vector>

#include "match/brawl/Brawl.h"
#include "ui/Widgets.h"

namespace mv::match {

/// Two rows of buttons that throw the weapons I have bought to my fighters.
class WeaponRows : public Node {
public:
    /// `admits` says whether a press counts just now.
    WeaponRows(Brawl& brawl, std::function<bool()> admits, std::function<void()> onClose);

    /// One logic step of the cool-downs.
    void countStep();

private:
    struct Weapon {
        ObjectKind kind;
        int coolSteps;
        int m_fWeaponCool = 0; ///< steps left
        Sprite* m_pWeaponIcon = nullptr;
        ProgressTimer* m_pWeaponTimer = nullptr;
        TextLabel* m_pCountLabel = nullptr;

        int& stock() const;
        void showStock() const;
    };

    void addWeapon(Node& row, ObjectKind kind, int coolSeconds, std::string_view picture);
    void throw_weapon(Weapon& weapon);

    Brawl& m_brawl;
    std::function<bool()> m_admits;
    std::vector<Weapon> m_weapons;
};

} // namespace mv::match
