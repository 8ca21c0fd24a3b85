#include "core/Pd.h"

int Pd::QuestState() const
{
    if (fBoukenchu)
        return QuestRunning;
    return fBoukenBack ? QuestBack : QuestIdle;
}

void Pd::QueueScenes(SceneRange scenes)
{
    for (int scene = scenes.first; scene <= scenes.last; ++scene)
        scenarioStatus[scene] = ScenarioQueued;
}
