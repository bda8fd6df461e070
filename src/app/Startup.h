#pragma once

#include <array>
#include <string_view>

#include "app/StepScene.h"

namespace mv::app {

inline constexpr std::string_view kDoorSheet = "tu-sheet-";
inline constexpr std::string_view kTitleSheet = "mt-sheet-";
/// What the first loader brings. All but the title's stay for good.
inline constexpr std::array<std::string_view, 4> kFirstSheets{kTitleSheet, "ui-sheet-", "Team_13_", "Team_5_"};

struct DisplayScales {
    float resolutionFactor;
    float uiScale;

    bool operator==(const DisplayScales&) const = default;
};

DisplayScales displayScalesFor(float windowWidth);
void followDeviceLanguage();
/// An empty record, with this window's scales and this device's language.
void prepareRecord();

/// The first scene: a splash picture, behind which the sounds are loaded.
class LodingScene : public StepScene {
public:
    LodingScene();

private:
    void addSplash();
    void doStep(int step) override;
    void next() override;
};

/// Between story and title: loads the sheets that all later screens share.
class FstLoader : public StepScene {
public:
    FstLoader();

private:
    void doStep(int step) override;
    void next() override;
};

} // namespace mv::app
