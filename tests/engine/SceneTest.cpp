/*
 * Checks the order of component callbacks, the placing of nodes, the pace and failure of routines,
 * and the engine's dates and random numbers. Small components and coroutines leave marks in a
 * trace or a counter owned by the test, which then moves the engine on by hand and compares the
 * marks. No test waits for real time: Step and Run decide how much of it passes.
 */
#include "engine/Clock.h"
#include "support/Stage.h"

#include <gmock/gmock.h>
#include <limits>

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::vector<std::string>;

struct Tracer : Component
{
    explicit Tracer(Trace& trace) : trace(trace) {}
    ~Tracer() override { trace.push_back("gone"); }
    void Awake() override { trace.push_back("awake"); }
    void Start() override { trace.push_back("start"); }
    void Update() override { trace.push_back("update"); }
    void OnApplicationFocus(bool hasFocus) override { trace.push_back(hasFocus ? "focus" : "blur"); }
    void OnApplicationPause(bool isPaused) override { trace.push_back(isPaused ? "pause" : "resume"); }
    void OnApplicationQuit() override { trace.push_back("quit"); }

    // Must outlive the scene, since the destructor writes to it too; tests therefore declare the
    // trace before the stage.
    Trace& trace;
};

struct EveryFrame : Component
{
    explicit EveryFrame(std::function<void()> action) : action(std::move(action)) {}
    void Update() override { action(); }

    std::function<void()> action;
};

struct Lonely : Single<Lonely>
{};

// Counts before it waits, so the count is 1 as soon as the routine starts and grows by one with
// each wait that ends. It never returns: only stopping it or losing its component ends it.
Routine CountAfter(Wait wait, int* count)
{
    for (;;) {
        ++*count;
        co_await wait;
    }
}

// Waits first, so that the failure comes while a frame runs and not inside the call that started
// the routine.
Routine FailNextFrame()
{
    co_await NextFrame();
    throw std::runtime_error("broken routine");
}

// The note is taken by value, as a reference could dangle once the routine is suspended. Without a
// wait it finishes in the same call, and the routine awaiting it goes straight on.
Routine NoteAndWait(Trace* trace, std::string note, bool waits)
{
    trace->push_back(note);
    if (waits)
        co_await NextFrame();
}

Routine Outer(Trace* trace)
{
    co_await NoteAndWait(trace, "at once", false);
    co_await NoteAndWait(trace, "waits", true);
    trace->push_back("after");
    co_await FailNextFrame();
    trace->push_back("never");
}

// Stops itself while it is running: it still goes on to its next wait, but is not resumed from
// there, so the second count is not reached.
Routine StopItself(Component* owner, int* steps)
{
    ++*steps;
    owner->StopAllRoutines();
    co_await NextFrame();
    ++*steps;
}

TEST(Scene, CallbacksFollowTheLifeOfAnObject)
{
    Trace trace;
    Stage stage;
    Node& parent = stage.Root().AddChild("Parent");
    parent.SetActive(false);
    parent.AddChild("Child").Add<Tracer>(trace);
    stage.Step();
    // Awake comes even under a hidden parent; start and update wait until the parent is shown.
    EXPECT_THAT(trace, ElementsAre("awake"));

    parent.SetActive(true);
    stage.Step(2);
    // The node outlives this call. Its tracer is gone only after the next step, in which it gets
    // no further update.
    parent.Destroy();
    EXPECT_THAT(trace, ElementsAre("awake", "start", "update", "update"));
    stage.Step();
    EXPECT_THAT(trace, ElementsAre("awake", "start", "update", "update", "gone"));
}

TEST(Scene, ClosingReportsALossOfFocusEvenWithoutIt)
{
    Trace trace;
    Stage stage;
    stage.Root().Add<Tracer>(trace);
    stage.Engine().SetFocus(true);
    stage.Engine().SetFocus(false);
    // Sends a blur of its own, although the focus is already lost, and then pause and quit.
    stage.Engine().Close();
    EXPECT_THAT(trace, ElementsAre("awake", "focus", "blur", "blur", "pause", "quit"));
}

TEST(Scene, AnExceptionEndsOnlyItsOwnCallback)
{
    Stage stage;
    int updates = 0;
    stage.Root().Add<EveryFrame>([] { throw std::runtime_error("broken update"); });
    stage.Root().Add<EveryFrame>([&] { ++updates; });
    stage.Step();
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(stage.log.errors, ElementsAre(HasSubstr("broken update")));
}

TEST(Scene, ASecondSingleDestroysItselfAndTheFirstEndsWithItsScene)
{
    {
        // The inner block ends the stage, and the first single with it, before Ins is asked again
        // below.
        Stage stage;
        Lonely& first = stage.Root().AddChild("First").Add<Lonely>();
        stage.Root().AddChild("Second").Add<Lonely>();
        stage.Step();
        EXPECT_EQ(&Lonely::Ins(), &first);
        EXPECT_EQ(stage.Root().Children().size(), 1u);
    }
    EXPECT_THROW(Lonely::Ins(), std::logic_error);
}

TEST(Scene, PositionsGrowUpwardsFromTheAnchorAndTurnCounterClockwise)
{
    Stage stage;
    Node& field = stage.Root().AddChild("Field", {100, 200, 400, 600});
    Node& piece = field.AddChild("Piece");
    piece.position = {100, 0};
    // The centre of the field is (100 + 400 / 2, 200 + 600 / 2) = (300, 500), and the piece sits
    // 100 to its right.
    EXPECT_EQ(CenterOf(piece), (Vec2{400, 500}));

    field.rotation = 90;
    field.scale = {2, 2};
    // Scaled by 2 and turned by 90 degrees, the offset of 100 to the right becomes 200 upwards.
    // Screen y grows downwards, so the centre moves to (300, 500 - 200) = (300, 300).
    EXPECT_NEAR(CenterOf(piece).x, 300, 0.01);
    EXPECT_NEAR(CenterOf(piece).y, 300, 0.01);
}

TEST(Routines, BeginAtOnceAndKeepTheirPaceWhileHidden)
{
    // A second is 30 frames here. A wait shorter than a frame still resumes once per frame, which
    // is why 0.005 seconds gives 30 and not 200.
    const std::pair<Wait, int> stepsInOneSecond[] = {{NextFrame(), 30},
                                                     {EndOfFrame(), 30},
                                                     {WaitForSeconds(0.005f), 30},
                                                     {WaitForSeconds(0.1f), 10},
                                                     {WaitForSecondsRealtime(0.5f), 2}};
    for (const auto& [wait, expected] : stepsInOneSecond) {
        int count = 0;
        Stage stage;
        Component& owner = stage.Root().AddChild("Owner").Add<Component>();
        const RoutineHandle handle = owner.StartRoutine(CountAfter(wait, &count));
        EXPECT_EQ(count, 1);
        owner.Owner().SetActive(false);
        stage.Run(1);
        owner.StopRoutine(handle);
        // The routine is stopped by now, so this second must add nothing to the count.
        stage.Run(1);
        EXPECT_EQ(count, 1 + expected) << wait.seconds;
    }
}

// A window that rests while its screen is still wakes when the first routine is due; a step that long resumes it.
TEST(Routines, SayWhenTheFirstIsDue)
{
    const std::pair<Wait, double> cases[] = {
        {NextFrame(), 0}, {EndOfFrame(), 0}, {WaitForSeconds(0.4f), 0.4}, {WaitForSecondsRealtime(2.5f), 2.5}};
    for (const auto& [wait, seconds] : cases) {
        int count = 0;
        Stage stage;
        EXPECT_EQ(stage.Engine().SecondsUntilDue(), std::numeric_limits<double>::infinity());
        Component& owner = stage.Root().Add<Component>();
        const RoutineHandle handle = owner.StartRoutine(CountAfter(wait, &count));
        stage.Engine().Step(0);
        const double due = stage.Engine().SecondsUntilDue();
        EXPECT_NEAR(due, seconds, 0.005) << seconds;
        // Waits for a frame are due at once and have nothing to halve. One of 0.4 seconds is
        // stepped by 0.2, has 0.2 left, and resumes after exactly that.
        if (due > 0) {
            stage.Engine().Step(static_cast<float>(due) / 2);
            EXPECT_NEAR(stage.Engine().SecondsUntilDue(), due / 2, 0.001) << seconds;
            stage.Engine().Step(static_cast<float>(stage.Engine().SecondsUntilDue()));
            EXPECT_EQ(count, 2) << seconds;
        }
        owner.StopRoutine(handle);
        stage.Engine().Step(0);
        // Posted work is due at once, even with no routine left, and a single step uses it up.
        stage.Engine().Post([] {});
        EXPECT_EQ(stage.Engine().SecondsUntilDue(), 0) << seconds;
        stage.Engine().Step(0);
        EXPECT_EQ(stage.Engine().SecondsUntilDue(), std::numeric_limits<double>::infinity()) << seconds;
    }
}

TEST(Routines, AwaitEachOtherAndPassFailuresOutwards)
{
    Trace trace;
    Stage stage;
    stage.Root().Add<Component>().StartRoutine(Outer(&trace));
    // No step has been taken yet: starting the routine runs it up to its first real wait.
    EXPECT_THAT(trace, ElementsAre("at once", "waits"));
    stage.Step(4);
    EXPECT_THAT(trace, ElementsAre("at once", "waits", "after"));
    EXPECT_THAT(stage.log.errors, ElementsAre(HasSubstr("broken routine")));
}

TEST(Routines, EndWhenTheyStopThemselvesOrLoseTheirComponent)
{
    int steps = 0;
    int count = 0;
    Stage stage;
    Component& owner = stage.Root().AddChild("Owner").Add<Component>();
    owner.StartRoutine(StopItself(&owner, &steps));
    owner.StartRoutine(CountAfter(WaitForSeconds(0.1f), &count));
    owner.Owner().Destroy();
    // Long enough for ten more counts, had the routine survived its component.
    stage.Run(1);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(count, 1);
}

TEST(Routines, GameTimeIsCappedInALongFrameAndStandsStillInAPause)
{
    int game = 0;
    int real = 0;
    Stage stage;
    Component& owner = stage.Root().Add<Component>();
    owner.StartRoutine(CountAfter(WaitForSeconds(1), &game));
    owner.StartRoutine(CountAfter(WaitForSecondsRealtime(1), &real));
    stage.Engine().Step(5);
    // The long frame counts for less than a second of game time. The real-time wait is long over,
    // yet resumes just once and does not catch up on the five seconds.
    EXPECT_EQ(game, 1);
    EXPECT_EQ(real, 2);

    stage.Engine().SetPaused(true);
    stage.Run(5);
    EXPECT_EQ(game, 1);
    EXPECT_TRUE(stage.audio.isPaused);
}

TEST(Dates, AreWrittenAndReadAsLocalTimeBackToYearOne)
{
    setenv("TZ", "Asia/Tokyo", 1);
    tzset();
    // Tokyo is nine hours ahead of UTC and has no summer time, so midnight UTC reads as 09:00.
    EXPECT_EQ(DateTime::FromUnix(std::chrono::days(1)).ToString(), "1970/01/02 09:00:00");
    EXPECT_EQ(DateTime().ToString(), "0001/01/01 00:00:00");
    for (const char* text : {"0001/01/01 00:00:00", "2024/02/29 23:59:59"})
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
    // With a two-digit first part, the order is month, day, year.
    EXPECT_EQ(DateTime::Parse("05/06/24 12:30:00").value().ToMinuteString(), "2024/05/06 12:30");
    for (const char* text : {"", "soon", "2023/02/29 00:00:00", "2024/01/01", "2024/01/01 00:00:00 or so"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    // The zone belongs to the whole process, so it is taken out again before other tests run.
    unsetenv("TZ");
    tzset();
}

TEST(Chance, CoversItsRangeEvenlyAndLeavesOutTheUpperBound)
{
    Stage stage;
    std::map<int, int> counts;
    for (int i = 0; i < 30000; ++i)
        ++counts[Random::Range(-1, 2)];
    // Each of the three values is expected 10000 times with a standard deviation of about 82, so
    // chance alone hardly ever leaves these bounds. Matching the whole map also proves that 2 was
    // not drawn.
    const auto aThird = testing::AllOf(testing::Gt(9600), testing::Lt(10400));
    EXPECT_THAT(counts, ElementsAre(testing::Pair(-1, aThird), testing::Pair(0, aThird), testing::Pair(1, aThird)));
    EXPECT_EQ(Random::Range(4, 4), 4);
}

} // namespace
