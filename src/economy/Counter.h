#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ui/Widgets.h"

namespace mv::economy {

/// The bank's banker, standing still with both slips held up before her; she shows no shoes.
void addBanker(Node& parent, const Place& place);

/// The banker beside one or two rows of boxes to choose from, and the button that closes the deal.
class Counter : public Node {
public:
    struct Ware {
        std::string picture;
        int amount;
    };

    /// Of the boxes and the button, in units.
    static constexpr float kMiddleX = 66;
    /// Of the button that closes the deal, in units.
    static constexpr Point kDealPlace{kMiddleX, -123};
    /// Of the banker's feet, which are out of sight: this low, her head stays under the title and her skirt above the
    /// window's foot.
    static constexpr Point kBankerFeet{-168, -206};

    Counter(std::span<const Ware> wares, const Text& dealCaption, const TextStyle& dealStyle);

    /// Replaces the boxes; none is chosen.
    void stock(std::span<const Ware> wares);

    std::optional<int> selected() const { return m_iSelected; }
    /// Lights that box alone.
    void select(std::optional<int> box);

    std::function<void(int box)> onBox;
    std::function<void()> onDeal;

private:
    Node& m_shelf = addGroup(*this);
    std::vector<Button*> m_boxes;
    std::optional<int> m_iSelected;
};

} // namespace mv::economy
