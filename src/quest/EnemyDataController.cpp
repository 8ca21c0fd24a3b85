/*
 * Expands a short list of rat kinds into one table row per enemy id, so that a lookup by id needs
 * no search. The first ten kinds fill ids 1 to 50 in blocks of five, ids 51 to 72 have a kind
 * each, and a blank kind fills 73 to 128. Row 0 is left as it was created.
 */
#include "quest/EnemyDataController.h"

#include "core/Text4.h"
#include "quest/EnemyIds.h"

namespace {

// The list fills these members by position, so two swapped numbers still compile and only show up
// as a wrong rat.
struct EnemyKind
{
    // Init uses these ids directly as indexes, so the last one has to stay below EnemyRows.
    EnemyIdRange ids;
    int exp, hp, atk, def, spd, jump;
    Text4 name;
};

// ids, exp, hp, atk, def, spd, jump, name
constexpr EnemyKind EnemyKinds[] = {
    {{1, 5}, 2, 20, 2, 1, 0, 0, {"灰色ネズミ", "Gray Rat", "chuột xám", "灰色老鼠"}},
    {{6, 10}, 3, 30, 6, 2, 0, 0, {"水ネズミ", "Water Rat", "chuột nước", "水鼠"}},
    {{11, 15}, 4, 45, 15, 6, 0, 0, {"短剣ネズミ", "Dagger Rat", "chuột mang kiếm", "匕首鼠"}},
    {{16, 20}, 5, 67, 27, 15, 0, 0, {"炎ネズミ", "Fire Rat", "chuột lửa", "火鼠"}},
    {{21, 25}, 6, 100, 48, 37, 1, 0, {"風ネズミ", "Wind Rat", "chuột gió", "风鼠"}},
    {{26, 30}, 7, 150, 57, 55, 1, 0, {"鉄ネズミ", "Steel Rat", "chuột thép", "钢鼠"}},
    {{31, 35}, 8, 225, 68, 66, 1, 0, {"龍ネズミ", "Dragon Rat", "chuột rồng", "龙鼠"}},
    {{36, 40}, 10, 337, 138, 123, 1, 0, {"兵士ネズミ", "Soldier Rat", "chuột lính", "士兵鼠"}},
    {{41, 45}, 12, 505, 165, 135, 2, 0, {"闇ネズミ", "Dark Rat", "chuột đen", "黑鼠"}},
    {{46, 50}, 14, 795, 217, 163, 2, 0, {"精霊ネズミ", "Spirit Rat", "chuột thần", "灵鼠"}},
    {{51, 51}, 20, 200, 10, 10, 0, 0, {"とっしんネズミ", "Rush Rat", "chuột tấn công", "冲击鼠"}},
    {{52, 52}, 200, 5, 40, 999, 0, 0, {"すばやいネズミ", "Quick Rat", "chuột nhanh nhẹn", "快速鼠"}},
    {{53, 53}, 100, 1000, 10, 10, 0, 0, {"タフネズミ", "Strong Rat", "chuột sức mạnh", "强鼠"}},
    {{54, 54}, 10, 5, 40, 999, 2, 0, {"鉱石ネズミ", "Ore Rat", "chuột quặng", "矿鼠"}},
    {{55, 55}, 9, 60, 12, 4, 0, 0, {"水ネズミおやぶん", "Water Rat Master", "chuột nươc đầu đàn", "水鼠大师"}},
    {{56, 56}, 12, 90, 30, 12, 0, 0, {"剣ネズミおやぶん", "Sword Rat Master", "chuột mang kiếm đầu đàn", "剑鼠大师"}},
    {{57, 57}, 12, 134, 54, 30, 0, 0, {"炎ネズミおやぶん", "Fire Rat Master", "chuột lửa đầu đàn", "火鼠大师"}},
    {{58, 58}, 20, 200, 86, 66, 1, 1, {"風ネズミおやぶん", "Wind Rat Master", "chuột gió đầu đàn", "风鼠大师"}},
    {{59, 59}, 25, 300, 102, 99, 1, 1, {"鋼ネズミおやぶん", "Steel Rat Master", "chuột thép đầu đàn", "钢鼠大师"}},
    {{60, 60}, 20, 405, 115, 112, 1, 1, {"龍ネズミおやぶん", "Dragon Rat Master", "chuột rồng đầu đàn", "龙鼠大师"}},
    {{61, 61}, 50, 808, 165, 147, 1, 2, {"デビルネ", "Devilne", "Devilne", "Devilne"}},
    {{62, 62}, 60, 707, 231, 189, 2, 2, {"デビルネ", "Devilne", "Devilne", "Devilne"}},
    {{63, 63}, 500, 1351, 325, 277, 2, 2, {"大精霊ネズミ", "Great Spirit Rat", "Chuột đại thần", "伟大的灵鼠"}},
    {{64, 64}, 20, 445, 120, 123, 0, 0, {"泳ぎネズミ", "Swimming Rat", "chuột bơi", "游泳鼠"}},
    {{65, 65}, 8, 67, 22, 9, 0, 0, {"槍ネズミ", "Spear Rat", "chuột mang giáo", "矛鼠"}},
    {{66, 66}, 20, 486, 115, 112, 0, 0, {"しゃくねつネズミ", "Heat Rat", "chuột nung đỏ", "热鼠"}},
    {{67, 67}, 13, 150, 72, 55, 1, 1, {"とっぷうネズミ", "Squall Rat", "chuột gió giật", "狂风鼠"}},
    {{68, 68}, 15, 225, 85, 82, 1, 1, {"カチカチネズミ", "Hardest Rat", "chuột rất cứng", "最难鼠"}},
    {{69, 69}, 10, 303, 91, 89, 1, 1, {"はぐれ龍ネズミ", "Astray Dragon Rat", "chuột rồng lẩn trốn", "迷途龙鼠"}},
    {{70, 70}, 20, 505, 144, 129, 1, 2, {"あばれネズミ", "Rage Rat", "chuột hung hăng", "愤怒鼠"}},
    {{71, 71}, 30, 643, 210, 172, 2, 2, {"闇ネズミおやぶん", "Dark Rat Master", "chuột đen đầu đàn", "黑鼠大师"}},
    {{72, 72}, 10, 954, 244, 220, 2, 2, {"光精霊ネズミ", "Light Spirit Rat", "chuột ánh sáng đầu đàn", "光明精灵鼠"}},
    {BlankEnemyIds, 20, 10, 1, 1, 0, 0, {"", "", "", ""}},
};

} // namespace

void EnemyDataController::Awake()
{
    Init();
}

// Works from constants alone, so a second call gives the same rows again and undoes any change
// made to them in between.
void EnemyDataController::Init()
{
    // Ranges must not overlap: a later kind would overwrite the rows of an earlier one.
    for (const EnemyKind& kind : EnemyKinds) {
        // Both ends count: {1, 5} writes five rows and {51, 51} writes one.
        for (int id = kind.ids.first; id <= kind.ids.last; ++id) {
            // The order of the four names in the list has to follow the language numbers, as the
            // index is used for both.
            for (int language = 0; language < LanguageCount; ++language)
                enemyName[language][id] = kind.name[language];
            // The row itself keeps the Japanese name in every language; the translated ones are in
            // enemyName. The single hp figure goes into both maxHP and hp, so a copied row starts
            // at full health.
            enemyData[id] = {
                .name = std::string(kind.name.ja),
                .exp = kind.exp,
                .maxHP = kind.hp,
                .hp = kind.hp,
                .atk = kind.atk,
                .def = kind.def,
                .spd = kind.spd,
                .jump = kind.jump,
                .luck = 0,
            };
        }
    }
}
