#pragma once

#include "match/brawl/Brawl.h"

namespace mv::match {

/// Decides how much of the stadium the window shows, by moving and scaling the match layer.
class Camera {
public:
    Camera(Node& layer, Brawl& brawl);

    // A zoom counts from the close-up, which shows the world's points at the window's scale.

    /// The zoom at which the stadium's whole width shows.
    float fullZoom() const;
    bool isCloseUp() const;

    /// Brings a point of the stadium, in the world's points, as near the middle of the window as it can without
    /// showing an edge.
    void lookAt(Point spot, float zoom);
    void showWholeStadium();

    /// Follows the next fighter who is on the field, from close up.
    void Choose_Player_For_Cam();
    /// Moves on when the one whom it follows has left the field.
    void keepUp();

private:
    void Change_Camera(const Node& leader);

    Node& m_layer;
    Brawl& m_brawl;
    ActionId m_pCamFollow{};
};

} // namespace mv::match
