#pragma once

#include "app/StepScene.h"
#include "app/SteppedSave.h"

namespace mv::app {

/// From the title's LOAD to the hub; or back to the title, when the save is damaged.
class SaveLoadScene : public StepScene {
public:
    SaveLoadScene();

private:
    void doStep(int step) override;
    void next() override;

    std::optional<LoadJob> m_load; ///< none when the game is still in memory
};

/// From the choice of team to the hub, writing the new game's first save.
class DataSaveScene : public StepScene {
public:
    DataSaveScene();

private:
    void doStep(int step) override;
    void next() override;

    SteppedSave m_save;
};

} // namespace mv::app
