#pragma once

#include "ui/Screen.h"

namespace mv::season {

/// A screen that is only to be looked at: after a second, a tap leads on.
class Interlude : public Screen {
public:
    void touchesBegan(Touches touches) override;

protected:
    explicit Interlude(Route next);

private:
    void Click_Sig() { m_bClickReady = true; }

    Route m_next;
    bool m_bClickReady = false;
};

/// My tournament as it stands, after each of my games in it.
class PostMatches : public Interlude {
public:
    PostMatches();
};

/// I have won the final. Building it records the title.
class PostResult : public Interlude {
public:
    PostResult();
};

} // namespace mv::season
