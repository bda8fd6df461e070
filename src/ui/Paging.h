#pragma once

#include <limits>
#include <optional>

namespace mv {

/// Which page of a row is in the middle, as a finger drags and swipes it. Distances are in points.
class Paging {
public:
    struct Rules {
        int count = 1;
        float pitch = 1;        ///< from one page to the next
        float snapDistance = 0; ///< a page this near to the middle counts as centred
        float shortestSwipe = 0;
        float longestSwipe = std::numeric_limits<float>::infinity();
    };

    explicit Paging(const Rules& rules) : m_rules(rules) {}

    /// A finger that does not `follow` leaves the row in place until it lets go, and only swipes.
    void press(float x, bool follows = true);
    void drag(float x);
    /// A swipe turns exactly one page. Any other drag settles on the page that it left centred, or else turns one.
    void release(float x);
    /// Forgets the finger and goes back to the page.
    void cancel();

    int page() const { return m_page; }
    void setPage(int page);
    bool isTouched() const { return m_pressX.has_value(); }

    /// How far right of the middle a page lies.
    float offsetOf(int page) const;
    /// None while the row is dragged between two pages.
    std::optional<int> centredPage() const;

private:
    Rules m_rules;
    int m_page = 0;
    std::optional<float> m_pressX;
    float m_dragged = 0;
    bool m_follows = true;
};

} // namespace mv
