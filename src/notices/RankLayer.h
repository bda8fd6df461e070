#pragma once

#include "engine/Layer.h"

namespace mv {
class Header;
} // namespace mv

namespace mv::notices {

/// The standings over the whole window: the season's table, or in the post-season my tournament.
/// It is built closed, and blocks none of its screen's buttons or touches.
class RankLayer : public Layer {
public:
    RankLayer();

    /// For a screen without a top bar: moves the header and the table up to the window's edge, the rows a little less.
    void lift();

    /// Opens it with the record as it is now.
    void show_rank();
    void close_rank() { hide(); }
    bool isOpen() const { return isVisible(); }

    /// A touch on the header, or above it, closes it.
    void touchesBegan(Touches touches) override;

private:
    void showTable();
    void showBracket();
    void addMoreBelowCue();
    void showCueWhileRowsAreHidden();

    Header& m_header;
    Node& m_contents;          ///< built afresh at every opening
    float m_rowOffset = 0;     ///< how far the rows are raised, in units
    float m_tableTop = 14.85f; ///< how far under the window's top edge the table starts, in header bars
    Node* m_lastRow = nullptr; ///< of the table, when it is shown
    Node* m_cue = nullptr;     ///< that more rows lie below the window
};

} // namespace mv::notices
