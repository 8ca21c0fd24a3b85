#pragma once

#include "core/Gdb.h"
#include "engine/Component.h"

#include <array>

/// The level table: how much experience ends each level and what the cat gains on leaving it.
/// Built when the component is created and never changed afterwards.
class LvUpController : public engine::Single<LvUpController>
{
public:
    // Row lv holds the total experience that ends level lv and the gains of rising to lv + 1.
    struct LvUpData
    {
        int nextExp = 0;
        int upMHP = 0;
        int upATK = 0;
        int upDEF = 0;
        int upSpd = 0;
        int upJump = 0;
        int upLuck = 0;
    };

    // Rows 0 and 100 stay all zero.
    std::array<LvUpData, MaxKelpoLevel + 2> lvupData{};

    void Awake() override;
    void Init();
    bool CheckLvUp(const Gdb::MyStatus& targetStatus) const;
    /// Adds (sign 1) or takes back (sign -1) what rising from level lv gives.
    void ApplyGains(Gdb::MyStatus& status, int lv, int sign) const;
};
