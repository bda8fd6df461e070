#pragma once

#include "ui/Place.h"
#include "ui/Screen.h"

namespace mv::notices {

/// One of the bank's two models. She stands still, with both hands thrown up; only the fund's wears her cap.
void addModel(Node& parent, int look, const Place& place);

enum class Advert { Loan, Fund };

/// The bank's full-screen advert, for a player who has run out of money. It is a sibling of its screen, and takes
/// every touch while it is shown; the back key stays the screen's.
class AdLayer : public Layer {
public:
    explicit AdLayer(Screen& screen);

    void show_ad(Advert advert);
    /// The loan's advert gives way to the fund's, and that to the screen.
    void close_ad();

private:
    void move_bank();

    Screen& m_screen;
    Node& m_poster;
    Advert m_advert = Advert::Loan;
};

} // namespace mv::notices
