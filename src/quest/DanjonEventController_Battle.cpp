// Battles. All the blows are fought out first; the log gets only their sums.

#include "core/RecordLimits.h"
#include "engine/Log.h"
#include "quest/EnemyDataController.h"
#include "quest/EnemyIds.h"
#include "quest/QuestState.h"
#include "quest/text/BattleLines.h"

using namespace quest;
using namespace lines::battle;

namespace {

// The picture of each rat, for dungeons 1 to 10. The cave has no boss to fight.
struct DanjonEnemyIcons
{
    // The cave's row fills in only the first figure. The other two stay zero there and are not
    // read, since the boss lookups in EnemyIcon add one to the index and so begin at the second
    // row.
    int nezumi, middleBoss, boss;
};

constexpr DanjonEnemyIcons enemyIconTable[DanjonCount] = {
    {IconEnemy},
    {20, 21, 22},
    {23, 24, 25},
    {26, 27, 28},
    {29, 30, 31},
    {32, 33, 34},
    {35, 36, 37},
    {39, IconRageRat, IconDevilne},
    {40, 41, IconDevilneOfDarkness},
    {43, 44, 45},
};

// A fight still undecided after this many exchanges ends as an escape, which puts a bound on the
// loop whatever the figures are.
constexpr int MaxExchanges = 999;
constexpr float BlowSpread = 0.1f;
constexpr float CriticalFactor = 1.5f;
// Negative because it is added to a factor of 1: three matching pieces make a factor of 0.85.
constexpr float ElementGearPerPiece = -0.05f;
constexpr int DevilHoldPercentPerPiece = 2;
constexpr int EdgePercentPerStar = 5;

constexpr float EasyEnemyFactor = 0.8f;
constexpr float HardEnemyFactor = 1.3f;
constexpr float WeakestEnemyFactor = 0.98f;
constexpr float StrongestEnemyFactor = 1.03f;

constexpr EnemyIdRange HoardingNezumiIds = {EnemySwimmingRat, EnemyRageRat};
constexpr int HoardChests = 3;

// Ordinary rats have a block of NezumiIdsPerDanjon ids for each dungeon, so the integer division
// turns an id into a table row. Bosses have one id per dungeon, counted from the second dungeon
// on.
int EnemyIcon(int enemyId)
{
    if (DanjonNezumiIds.Contains(enemyId))
        return enemyIconTable[(enemyId - DanjonNezumiIds.first) / NezumiIdsPerDanjon].nezumi;
    if (MiddleBossNezumiIds.Contains(enemyId))
        return enemyIconTable[enemyId - MiddleBossNezumiIds.first + 1].middleBoss;
    if (BossNezumiIds.Contains(enemyId))
        return enemyIconTable[enemyId - BossNezumiIds.first + 1].boss;
    return enemyId == KousekiNezumiId ? IconOreRat : IconEnemy;
}

// The chance in percent that the cat's lead in jump or speed gives him.
int statEdgeBonus(int lead)
{
    // A lead of 2 gives 10 percent. A cat who is behind gets 0 and no penalty, and a lead beyond
    // MaxStars counts as MaxStars.
    return std::clamp(lead, 0, MaxStars) * EdgePercentPerStar;
}

// In three dungeons the matching gear softens every blow, the cat's own as well.
int ElementPiecesWorn(int danjon)
{
    switch (danjon) {
    case FortressOfFire:
        return CountWorn(WaterGear);
    case DragonMountain:
        return CountWorn(DragonGear);
    case RoadOfDarkness:
        return CountWorn(DarkGear);
    default:
        return 0;
    }
}

// A copy of the table's row, fitted to the game level and never quite the same twice.
Gdb::EnemyData SpawnEnemy(int enemyId)
{
    Gdb::EnemyData enemy = EnemyDataController::Ins().enemyData[enemyId];
    enemy.name = Gfun::Ins().localizeEnemyName(enemyId);
    // The difficulty factor comes first, then a separate draw for each stat. On the easy level 100
    // health becomes 80 and ends between about 78 and 82. The stats not listed here keep the
    // table's figures.
    for (int* stat : {&enemy.hp, &enemy.atk, &enemy.def}) {
        if (Player().GameLevel == LevelYasashii)
            *stat = Scaled(*stat, EasyEnemyFactor);
        else if (IsHardLevel())
            *stat = Scaled(*stat, HardEnemyFactor);
        *stat = Scaled(*stat, engine::Random::Range(WeakestEnemyFactor, StrongestEnemyFactor));
    }
    return enemy;
}

/// One fight, from the rat's appearance to its last row.
/// The damage that the cat takes is only counted until the fight is decided.
class Battle
{
public:
    explicit Battle(int enemyId) : enemyId(enemyId), enemy(SpawnEnemy(enemyId)) {}

    void Run()
    {
        Tell(Appears, {{"enemy", enemy.name}, {"hp", enemy.hp}, {"atk", enemy.atk}, {"def", enemy.def}},
             EnemyIcon(enemyId));
        const Ending ending = Fight();
        if (ending == Ending::Win)
            EndInVictory();
        else
            EndWithoutVictory(ending);
    }

private:
    enum class Ending { Win, Escape, HpRanOut };

    // Changes only the tallies. The cat's health stays as it was, so the sum of damage taken can
    // be held against it throughout.
    Ending Fight()
    {
        // A faster rat opens the fight, and this blow skips the dodge roll of EnemyTurn. If it
        // already fells the cat, the loop below is not entered and he never strikes.
        if (kelpo.spd < enemy.spd)
            TakeBlow();
        for (int exchanges = 0; taken < kelpo.hp; ++exchanges) {
            if (exchanges == MaxExchanges)
                return Ending::Escape;
            KelpoTurn();
            // Tested before the rat's turn, so a beaten rat does not strike back.
            if (dealt >= enemy.hp)
                return Ending::Win;
            EnemyTurn();
            if (enemyId == KousekiNezumiId && Chance(100, 1000))
                return Ending::Escape;
        }
        return Ending::HpRanOut;
    }

    void KelpoTurn()
    {
        // A held turn deals nothing and is not counted among the blows, but the rat still has its
        // turn. Three pieces hold the cat back 6 times in 100.
        if (Chance(devilPieces * DevilHoldPercentPerPiece, 100)) {
            ++held;
            return;
        }
        const bool isCritical = Chance(statEdgeBonus(kelpo.jump - enemy.jump), 100);
        // The critical factor is applied to the finished damage, after defence and gear: 20
        // becomes 30.
        const int damage = events.Calc_Damege(kelpo.TotalATK(), enemy.def);
        dealt += isCritical ? Scaled(damage, CriticalFactor) : damage;
        criticals += isCritical ? 1 : 0;
        ++blows;
    }

    void EnemyTurn()
    {
        if (Chance(statEdgeBonus(kelpo.spd - enemy.spd), 100))
            ++dodges;
        else
            TakeBlow();
    }

    void TakeBlow()
    {
        taken += events.Calc_Damege(enemy.atk, kelpo.TotalDEF());
        ++enemyBlows;
    }

    void EndInVictory()
    {
        // The result can be ignored: a win is reached only while the damage taken is below the
        // cat's health. The loss must be booked before Check_LvUp, which adds health of its own.
        events.LostHp(taken);
        TellEnemyBlows(Dodges);
        TellKelpoBlows();

        RecordLimits::CountUp(DanjonRecords().killNezumiNum);
        ++Player().nowBoukenKillNum;
        // GetExp adds the experience while the row is being built, so this line has to stand
        // before Check_LvUp.
        Tell(Defeated, {{"enemy", enemy.name}, {"exp", events.GetExp(enemy.exp)}});
        events.Check_LvUp();
        CollectSpoils();
    }

    // The Ore Rat can fell the cat and flee in the same breath.
    void EndWithoutVictory(Ending ending)
    {
        TellKelpoBlows();
        const bool hpRanOut = events.LostHp(taken);
        TellEnemyBlows(ending == Ending::Escape ? Dodges : DodgesBeforeCollapse);
        if (ending == Ending::Escape)
            Tell(Escapes, {{"enemy", enemy.name}});
        // Comes after the last row of the fight, because Print_Kelpo_Down closes the log with the
        // quest's results.
        if (hpRanOut)
            events.Print_Kelpo_Down();
    }

    void CollectSpoils()
    {
        // The Ore Rat leaves one chest for each known ore and skips the ordinary draw.
        if (enemyId == KousekiNezumiId) {
            for (const int ore : KnownOres()) {
                events.Print_Normal_Message(Localized(OreChest, {{"enemy", enemy.name}, {"item", ItemName(ore)}}),
                                            IconChest, BackPlain, NoSwitch);
                events.Check_GetItem(ore, 0);
            }
            return;
        }
        events.Get_DanjonItem(enemy.name, false);
        if (HoardingNezumiIds.Contains(enemyId))
            FindTreasures(HoardChests);
    }

    void TellKelpoBlows()
    {
        // Written even when the cat never got to strike; the row then shows zero blows.
        Tell(KelpoStrikes, {{"enemy", enemy.name}, {"blows", blows}, {"dealt", dealt}});
        if (criticals > 0)
            Tell(Criticals, {{"crits", criticals}});
        if (held > 0)
            Tell(HeldByDevilGear, {{"held", held}});
    }

    void TellEnemyBlows(const Text4& dodgeLine)
    {
        Tell(EnemyStrikes, {{"enemy", enemy.name}, {"enemyBlows", enemyBlows}, {"taken", taken}});
        if (dodges > 0)
            Tell(dodgeLine, {{"dodges", dodges}});
    }

    void Tell(const Text4& line, Placeholders values, int icon = IconNone)
    {
        events.Print_Normal_Message(Localized(line, values), icon, BackBattle, NoSwitch);
    }

    DanjonEventController& events = Events();
    const Gdb::MyStatus& kelpo = Kelpo();
    const int devilPieces = CountWorn(DevilGear);
    const int enemyId;
    const Gdb::EnemyData enemy;

    int blows = 0;
    int criticals = 0;
    int held = 0; // turns that the devil's gear cost the cat
    int dealt = 0;
    int enemyBlows = 0;
    int dodges = 0;
    int taken = 0;
};

} // namespace

void DanjonEventController::Print_Battle(int EnemyId)
{
    if (EnemyId == NoEnemy)
        engine::Log::Info("Warning!! EnemyId is Zero!!");
    else
        Battle(EnemyId).Run();
}

int DanjonEventController::Calc_Damege(int atk, int def) const
{
    // The halving is done in integers. With attack 30 and defence 21 the base is 30 - 10 = 20,
    // which the spread turns into something from 18 to 22 before the gear counts.
    float damage = (1 + engine::Random::Range(-BlowSpread, BlowSpread)) * static_cast<float>(atk - def / 2);
    damage *= 1 + static_cast<float>(ElementPiecesWorn(danjonNumber)) * ElementGearPerPiece;
    if (damage > 0)
        return static_cast<int>(damage);
    // Reached when half the defence equals or exceeds the attack: 10 against 20 leaves 0, so the
    // blow does 1, or 2 about one time in ten.
    return Chance(900, 1000) ? 1 : 2; // even a hopeless blow scratches
}
