#pragma once

#include <optional>
#include <span>
#include <vector>

#include "economy/Borrowing.h"
#include "ui/ScrollList.h"
#include "ui/Widgets.h"

namespace mv::economy {

/// The column of things to pledge, under its header. Its parent's origin must be the window's.
class PledgeList : public ScrollList {
public:
    PledgeList();

    void fill(std::span<const Pledge> pledges);
    /// The entry under a finger.
    std::optional<int> entryAt(Point touch) const;
    /// Lights that entry alone.
    void select(int entry);

private:
    struct Row {
        Node* group;
        Sprite* plate;
    };

    /// Hides the rows that have slid under the header or below the bottom.
    void scheduleCtrl();

    std::vector<Row> m_entries;
};

/// The bank's offer, figure by figure.
class OfferPanel : public Node {
public:
    OfferPanel();

    /// `pledge` is the thing to picture, if any; a loan on credit has no box for one.
    void present(const LoanTerms& terms, const Pledge* pledge, bool onCredit);

private:
    /// `share` of the box picture's height.
    Node& addBox(float y, float share, Color tint);
    void addCollateral(const Pledge* pledge);
    void addInterest(const LoanTerms& terms);
    void addPeriod(const LoanTerms& terms);
    void addSmallPrint();

    Node& m_contents;
};

} // namespace mv::economy
