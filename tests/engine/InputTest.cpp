/*
 * Plays fingers, keys, drags and the wheel against a small scene and checks which buttons answer.
 * The fixture is its own Stage: a test adds widgets to the root, feeds the input directly or
 * through helpers such as TapAt and Drag, and lets frames pass with Step. Clicked buttons append
 * their names to one string, which thus also keeps their order.
 */
#include "support/Stage.h"
#include "ui/Widgets.h"

#include <gmock/gmock.h>

namespace {

using engine::Vec2;

class Pointers : public testing::Test, protected Stage
{
protected:
    engine::Button& AddButton(engine::Node& parent, const std::string& name, const engine::Rect& box)
    {
        return ui::Button(parent, name, box).OnClick([this, name] { clicks += name; }).Widget();
    }

    /// Ten rows of 200 in a view of 600.
    engine::ScrollView& AddList()
    {
        engine::ScrollView& list = ui::ScrollList(Root(), "List", {0, 600, 1000, 600}, 0);
        // Every row gets the same box; the list stacks them itself, to a height of 2000, which
        // leaves 2000 - 600 = 1400 to scroll.
        for (int row = 0; row < 10; ++row)
            AddButton(list.Content(), std::to_string(row), {0, 0, 900, 200});
        Step();
        return list;
    }

    engine::Input& input = Engine().GetInput();
    std::string clicks;
};

TEST_F(Pointers, TheTopmostWinsAndAClearPanelBlocksWhileEnabled)
{
    AddButton(Root(), "Under", {0, 0, 400, 400});
    AddButton(Root(), "Over", {0, 0, 400, 400});
    engine::Image& cover = ui::Backdrop(Root(), "Cover", engine::Canvas, engine::Clear);
    // Lands on the clear cover, or the string at the end would hold one more name.
    TapAt({100, 100});
    EXPECT_THROW(Tap("Over"), std::runtime_error);
    cover.enabled = false;
    TapAt({100, 100});
    Find("Under").SetAsLastSibling();
    TapAt({100, 100});
    EXPECT_EQ(clicks, "OverUnder");
}

TEST_F(Pointers, APressComesToNothingIfSomethingHappensBeforeTheRelease)
{
    const std::pair<const char*, std::function<void(engine::Node&)>> interruptions[] = {
        {"drag",
         [&](engine::Node&) {
             // Still inside the button, which is 400 wide: moving far enough is what spoils the
             // press.
             input.PointerMove(0, {200, 100});
         }},
        {"hidden", [](engine::Node& button) { button.SetActive(false); }},
        {"destroyed", [](engine::Node& button) { button.Destroy(); }},
        {"covered", [](engine::Node& button) { ui::Backdrop(button, "Cover", button.Area(), engine::Clear); }},
        {"focus lost", [&](engine::Node&) { Engine().SetFocus(false); }}};
    for (const auto& [name, interrupt] : interruptions) {
        Engine().SetFocus(true);
        engine::Node& button = AddButton(Root(), name, {0, 0, 400, 400}).Owner();
        input.PointerDown(0, {100, 100});
        // The press gets a frame to itself, so that the interruption meets a button already held.
        Step();
        interrupt(button);
        Step();
        input.PointerUp(0, {100, 100});
        Step();
    }
    EXPECT_EQ(clicks, "");
}

TEST_F(Pointers, FingersAndKeysPressSideBySideAndOnceEach)
{
    std::string downs;
    for (const char key : {'D', 'F'}) {
        engine::Button& button = AddButton(Root(), {key}, {key == 'D' ? 0.0f : 500.0f, 0, 400, 400});
        button.key = key;
        button.onPointerDown = [&downs, key] { downs += key; };
    }
    // Down and up both come before the next frame, and the press must still count.
    input.PointerDown(7, {100, 100});
    input.PointerUp(7, {100, 100});
    input.KeyDown('F');
    Step();
    EXPECT_EQ(input.Touches().size(), 2u);
    // F was not let go, so this is a repeat: no new press, and its touch no longer counts as
    // begun.
    input.KeyDown('F');
    Step();
    EXPECT_THAT(input.Touches(), testing::ElementsAre(testing::Field(&engine::Touch::began, false)));

    ui::Backdrop(Root(), "Cover", engine::Canvas, engine::Clear);
    input.KeyDown('D');
    Step();
    EXPECT_EQ(downs, "DF");
}

TEST_F(Pointers, AListFollowsTheHandGlidesOnAndStopsAtItsEnds)
{
    engine::ScrollView& list = AddList();
    // Row 3 starts at 600, just below the view.
    EXPECT_FALSE(CanTap("3"));
    Drag("List", {0, -120});
    EXPECT_FLOAT_EQ(list.Position(), 120);
    Stage::Run(3);
    EXPECT_GT(list.Position(), 240);

    Wheel("List", -100);
    Stage::Run(1);
    EXPECT_EQ(list.Position(), 1400);
    Tap("9");
    Drag("List", {0, 3000});
    EXPECT_EQ(list.Position(), 0);
    EXPECT_EQ(clicks, "9");
}

TEST_F(Pointers, AListClosesTheGapsOfHiddenRows)
{
    engine::ScrollView& list = AddList();
    list.SetPosition(1400);
    for (const char* row : {"0", "1", "2", "4", "5", "6", "7", "8"})
        Find(row).SetActive(false);
    Step();
    // Two rows of 200 are shorter than the view. On the screen, 3 now spans 600 to 800 and 9 spans
    // 800 to 1000.
    EXPECT_EQ(list.Position(), 0);
    TapAt({100, 700});
    TapAt({100, 900});
    EXPECT_EQ(clicks, "39");
}

} // namespace
