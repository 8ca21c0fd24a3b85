/*
 * Gives the player's record its few operations: reading the quest state from two flags, queueing
 * story scenes, and printing itself as JSON text.
 */
#include "core/Pd.h"

#include "core/save/JsonWriter.h"
#include "core/save/PdFields.h"

int Pd::QuestState() const
{
    // Tested first, so a running quest wins if both flags are set.
    if (fBoukenchu)
        return QuestRunning;
    return fBoukenBack ? QuestBack : QuestIdle;
}

void Pd::QueueScenes(SceneRange scenes)
{
    // Both ends count: first 3 and last 5 queue scenes 3, 4 and 5, while a first above last queues
    // none. The old status is overwritten, whatever it was. The range must lie within the status
    // table, as the index is not checked.
    for (int scene = scenes.first; scene <= scenes.last; ++scene)
        scenarioStatus[scene] = ScenarioQueued;
}

std::string Pd::ToString() const
{
    std::string text = "Pd ";
    // The writer delivers the text in pieces, which are appended behind the prefix in the order
    // they come.
    JsonWriter::Write(*this, [&](std::string_view piece) { text += piece; });
    return text;
}
