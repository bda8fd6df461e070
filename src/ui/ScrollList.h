#pragma once

#include "engine/ScrollView.h"

namespace mv {

/// A column that a finger drags up and down. It does not clip: lay a header over its upper end.
class ScrollList : public ScrollView {
public:
    /// `area` is where it takes the finger, in its parent's points.
    explicit ScrollList(Rect area);

    /// Add the rows to this. Its origin is the top left of the list, so rows lie at negative y.
    Node& rows() const { return m_rows; }
    /// Where that origin now is in the list's parent, for nodes that follow the list from outside.
    float top() const { return y() + offset().y + container().height(); }

    /// In points. The rows stay where they are, unless the list has become too short for that.
    void setListHeight(float height);
    void scrollToTop() { setOffset(startOffset()); }

private:
    Node& m_rows;
};

} // namespace mv
