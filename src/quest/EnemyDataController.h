#pragma once

#include "core/Gdb.h"
#include "engine/Component.h"

#include <array>

/// The enemy table: the strength and the four names of every rat, by enemy id.
/// Built when the component is created; a battle works on a copy of its row.
class EnemyDataController : public engine::Single<EnemyDataController>
{
public:
    static constexpr int EnemyRows = 129;

    // Row 0 is no enemy.
    std::array<Gdb::EnemyData, EnemyRows> enemyData{};
    Gdb::TextGrid<EnemyRows> enemyName{};

    void Awake() override;
    void Init();
};
