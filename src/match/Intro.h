#pragma once

#include "match/Camera.h"
#include "match/IntroScripts.h"

namespace mv::match {

/// The scene before the brawl: the camera comes down from the sky, somebody takes offence, and it draws back.
class Intro {
public:
    /// Puts the judges on the field.
    Intro(Brawl& brawl, Camera& camera);

    /// Draws one of the scenes that the squads can cast, and puts its actors on the field.
    void castScene();

    /// Plays a tick; they count from 1. False once the scene is over.
    bool play(int tick);

    const IntroScript& script() const { return *m_script; }

private:
    void save_FstPlayer();
    void initPlayer(const CastMember& member);
    void enterStage(myHero& actor, IntroRole role) const;

    void Event_Move();
    void aimCamera(int tick);
    void beginScene();
    void follow(const Direction& direction);
    void endScene();

    Brawl& m_brawl;
    Camera& m_camera;
    const IntroScript* m_script = &judgesScript();
};

} // namespace mv::match
