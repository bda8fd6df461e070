#pragma once

#include "ui/Screen.h"

namespace mv::betting {

/// What became of my bet. The match has paid it already.
class BettingResult : public Screen {
public:
    BettingResult();

    void touchesBegan(Touches touches) override;

private:
    void addPanel(Color frame, Color face);
    void addWinnings();
    void addLoss();
};

} // namespace mv::betting
