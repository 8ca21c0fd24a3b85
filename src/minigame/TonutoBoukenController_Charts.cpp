/*
 * Lays out the notes of one song as parallel arrays of lane and beat, from slot 1 on. Create_Tarts
 * empties them, lets a fixed chart or a weighted draw fill them through ChartWriter, and then
 * counts the notes that fall within the song. Slots must stay in order of beat, because that count
 * stops at the first note past the end.
 */
#include "minigame/FixedCharts.h"
#include "minigame/TonutoBoukenController.h"
#include "quest/DanjonEventController.h"

namespace {

// Lies far past a song's end, so that the count in Create_Tarts stops at the first unused slot.
constexpr float EmptySlotBeat = 99999;

// By the quarter of the song, from 1: a random chart thickens toward its end.
constexpr int restWeight[] = {0, 400, 400, 300, 300};
constexpr int singleNoteWeight[] = {0, 600, 550, 600, 650};
constexpr int doubleNoteWeight[] = {0, 0, 50, 100, 150};
constexpr int EvenBeatGate = 1000;
constexpr PerLane<int> laneWeight = {0, 100, 100, 100, 100};

/// Fills the cleared chart from slot 1 on, and drops what does not fit.
class ChartWriter
{
public:
    explicit ChartWriter(TonutoBoukenController& game) : game(game) {}

    void Add(int beat, int lane)
    {
        if (slot == TonutoBoukenController::MaxNotes)
            return;
        ++slot;
        game.nezumiPos[slot] = lane;
        game.nezumiTiming[slot] = static_cast<float>(beat);
    }

    void Add(std::span<const rhythm::ChartBeat> chart)
    {
        for (const rhythm::ChartBeat& each : chart) {
            Add(each.beat, each.lane);
            if (each.secondLane != 0)
                Add(each.beat, each.secondLane);
        }
    }

private:
    TonutoBoukenController& game;
    int slot = 0;
};

int QuarterOf(int beat, int songBeats)
{
    // With 10 beats, 1 and 2 are in quarter 1, 3 to 5 in 2, 6 to 8 in 3, and 9 and 10 in 4.
    if (beat <= songBeats / 4)
        return 1;
    if (beat <= songBeats / 2)
        return 2;
    return beat > songBeats - songBeats / 4 ? 4 : 3;
}

/// 0, 1 or 2. The even beats are the weak ones, and mostly stay empty.
int DrawNoteCount(int beat, int quarter)
{
    const int chords = doubleNoteWeight[quarter];
    // In the last quarter the weights are 850 for staying empty and 150 for going on to the draw
    // below; in the first they are 1000 and 0.
    if (beat % 2 == 0 && DanjonEventController::rnds(EvenBeatGate - chords, chords) == 1)
        return 0;
    return DanjonEventController::rnds(restWeight[quarter], singleNoteWeight[quarter], chords) - 1;
}

} // namespace

void TonutoBoukenController::Init_Tarts()
{
    nezumiPos.fill(0);
    nezumiTiming.fill(EmptySlotBeat);
    nezumiBorn.fill(false);
}

void TonutoBoukenController::Create_Tarts()
{
    Init_Tarts();
    if (stageLevel == 1)
        Create_Tarts_Level1();
    else if (stageLevel == 2)
        Create_Tarts_Level2();
    else if (stageLevel == 3)
        Create_Tarts_Level3();
    else
        CreateRandomChart();

    musicalNoteNum = 0;
    // The bound is tested first, so that no slot past MaxNotes is read.
    while (musicalNoteNum < MaxNotes && nezumiTiming[musicalNoteNum + 1] * oneTemp <= bgmSec)
        ++musicalNoteNum;
}

void TonutoBoukenController::Create_Tarts_Level1()
{
    ChartWriter(*this).Add(rhythm::Chart1);
}

void TonutoBoukenController::Create_Tarts_Level2()
{
    ChartWriter(*this).Add(rhythm::Chart2);
}

void TonutoBoukenController::Create_Tarts_Level3()
{
    ChartWriter(*this).Add(rhythm::Chart3);
}

void TonutoBoukenController::CreateRandomChart()
{
    ChartWriter chart(*this);
    const int songBeats = static_cast<int>(bgmSec / oneTemp);
    // Starts after passTime, the time a rat needs to come down: with 2 s and 0.5 s a beat, at beat
    // 5.
    for (int beat = static_cast<int>(passTime / oneTemp) + 1; beat < songBeats; ++beat) {
        // A fresh copy for each beat. A drawn lane drops to weight 0, which keeps the two notes of
        // a chord in different lanes.
        PerLane<int> freeLanes = laneWeight;
        for (int notes = DrawNoteCount(beat, QuarterOf(beat, songBeats)); notes > 0; --notes) {
            const int lane = DanjonEventController::rnds(std::span<const int>(freeLanes).subspan(1));
            freeLanes[lane] = 0;
            chart.Add(beat, lane);
        }
    }
}
