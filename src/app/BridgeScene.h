#pragma once

#include "app/StepScene.h"
#include "app/SteppedSave.h"
#include "app/TransitPlan.h"

namespace mv::app {

/// The transit: behind the shut door it saves, swaps the sheets and opens the screen that `NextScene` names.
class BridgeScene : public StepScene {
public:
    BridgeScene();

private:
    void addTaunt();
    void doStep(int step) override;
    void next() override;

    TransitPlan m_plan;
    std::optional<SteppedSave> m_save;
};

} // namespace mv::app
