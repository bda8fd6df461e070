#pragma once

#include <functional>

#include "state/GameData.h"
#include "ui/Popup.h"

namespace mv::notices {

struct Entry;

/// The two screens on which a day can begin.
enum class Venue { Hub, Schedule };

/// The bank's four letters, one at a time. `item` is what `loanItem` gives.
class LoanWarning : public Popup {
public:
    enum class Kind { Overdue, Instalments, Auction, Matured };

    LoanWarning(Venue venue, std::function<void()> onOk);

    void show_warning1(const OverdueInterest& interest);
    void show_warning2(int dailyPayment, int days);
    void show_warning3(int item, int value);
    void show_warning4(int item, int principal);

    bool shows(Kind kind) const { return isOpen() && m_kind == kind; }

    /// The sizes of what a letter writes, in units.
    struct Print {
        float title = 22;
        float koreanTitle = 22;
        float explanation = 17;
        float koreanExplanation = 14;
        std::optional<float> figure{}; ///< the rows' own size unless given
        std::optional<float> itemName{};
    };

private:
    /// Opens a fresh letter, whose two rows are still to be filled in.
    void begin(Kind kind, const Words& title, const Words& explanation);
    void addEntry(float y, Entry entry);
    void addCollateral(float y, int item);

    Venue m_venue;
    Kind m_kind = Kind::Overdue;
    Print m_print{};
    Node& m_contents;
    Button& m_ok;
};

} // namespace mv::notices
