// What the narrator and Chami have to say about each floor.

#include "home/LocalizeController.h"
#include "quest/DanjonEventController.h"
#include "quest/text/FloorTalk.h"

// Unpacks the talk lists into tables indexed by language, dungeon and floor. It has to run before
// the first floor line is printed, because PrintFloorTalk reads only these tables.
void DanjonEventController::Start()
{
    using namespace lines;
    // The counter goes up by one for each list, so the lists below must stand in the order of the
    // dungeon numbers.
    int danjon = Cave;
    for (const auto floors :
         {CaveTalk, SeasideHideoutTalk, CastleWithFogTalk, FortressOfFireTalk, FloatingWindIslandTalk, SteelFortTalk,
          DragonMountainTalk, LighthouseTalk, RoadOfDarknessTalk, StaircaseOfLightTalk}) {
        // Floors count from 1, as nowKai does when the line is looked up, while the lists count
        // from 0.
        for (size_t floor = 1; floor <= floors.size(); ++floor) {
            const FloorTalk& talk = floors[floor - 1];
            for (int language = 0; language < LanguageCount; ++language) {
                KelpoTalkStr[language][danjon][floor] = talk.narration[language];
                ChamiTalk1Str[language][danjon][floor] = talk.chamiFirst[language];
                ChamiTalk2Str[language][danjon][floor] = talk.chamiSecond[language];
            }
        }
        ++danjon;
    }
}

void DanjonEventController::Print_Normal_Kelpo()
{
    PrintFloorTalk(KelpoTalkStr, IconFloor);
}

void DanjonEventController::Print_Normal_Chami_1()
{
    PrintFloorTalk(ChamiTalk1Str, IconCompanion);
}

void DanjonEventController::Print_Normal_Chami_2()
{
    PrintFloorTalk(ChamiTalk2Str, IconCompanion);
}

void DanjonEventController::PrintFloorTalk(const TalkTable& table, int icon)
{
    // The language is read at each call, so a change of language shows from the next row on.
    const std::string_view line = table[LocalizeController::Ins().LanguageID][danjonNumber][nowKai];
    Print_Normal_Message(std::string(line), icon, BackPlain, NoSwitch);
}
