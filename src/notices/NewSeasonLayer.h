#pragma once

#include <functional>

#include "state/GameData.h"
#include "ui/Popup.h"

namespace mv::notices {

/// The notice that announces the phase which the record is in.
SeasonNotice phaseNotice(const GameData& data);

/// Announces a new phase of the season with its prizes, or the week's salary. It pays nothing.
class NewSeasonLayer : public Popup {
public:
    NewSeasonLayer();

    /// Takes the place of a notice that is still open. `jewels` is the salary.
    void show_Dialog(SeasonNotice type, int jewels = 0);
    void close_Dialog();

    std::function<void()> onClose;

private:
    Node& m_contents;
};

} // namespace mv::notices
