#pragma once

#include "ui/ResultScreen.h"

namespace mv {
class Popup;
} // namespace mv

namespace mv::season {

/// What my players have learnt in the match. Building it books their experience.
class GetXPScene : public ResultScreen {
public:
    GetXPScene();

private:
    void addSquad();
    void start_Next() override;

    // The rewarded video.
    void offerVideo();
    void Watch_Video();
    void Close_Video();
    void sceduleAdCol();

    Popup* m_videoOffer = nullptr;
};

} // namespace mv::season
