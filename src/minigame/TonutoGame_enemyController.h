#pragma once

#include "engine/Component.h"

/// One rat of the rhythm game: it follows the song's clock down its lane and judges the press that meets it.
/// Positions are from the middle of the game panel, y upwards.
class TonutoGame_enemyController : public engine::Component
{
public:
    enum State { Falling = 1, FlyOffPerfect, FlyOffHit, Missed };

    static constexpr const char* Tag = "nezumi";
    static constexpr float screenUpperPosY = 800;
    static constexpr float targetPointPosY = -400;

    /// What a press makes of a falling rat at that height. Out of the press's reach it stays `Falling`.
    static State Judge(float y);

    int pos = 0;      ///< The lane.
    float timing = 0; ///< The beat on which it stands on the line.
    int id = 0;       ///< Its note's slot in the chart.
    State myState = Falling;

    void Start() override { myRect = &Owner(); }
    void Update() override;

private:
    float HeightByClock() const;
    void Fall();
    void TakePress();
    bool IsBehindAnother() const;
    void FlyOff();
    void Drop();
    void Remove();

    engine::Node* myRect = nullptr;
};
