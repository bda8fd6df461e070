#pragma once

#include "training/Sessions.h"
#include "tutorial/Scripts.h"
#include "ui/Screen.h"

namespace mv::training {

/// The training hall: a button for each facility, with one of my players showing what it trains.
class TrainScene : public Screen {
public:
    TrainScene();

private:
    void addFacility(const Facility& facility, int index);
    void enterFacility(FacilityCode facility);
    void start_BackBt() override;
    void plus_Bts() override;
    void BackPressed() override;

    tutorial::Tutor& m_tutor = addSibling<tutorial::Tutor>(*this, tutorial::hall::kScript);
};

} // namespace mv::training
