#include "core/Gobj.h"
#include "engine/Graphic.h"
#include "minigame/RhythmFixture.h"
#include "minigame/TonutoGame_enemyController.h"

#include <set>

namespace {

using Rat = TonutoGame_enemyController;

/// Where an object can be seen on the canvas: its box, cut by everything above it that clips.
engine::Rect SeenBox(const engine::Node& node)
{
    engine::Rect box = node.ToCanvas().Bounds(node.Area());
    for (const engine::Node* above = node.Parent(); above; above = above->Parent())
        if (above->clipsChildren)
            box = box.Intersection(above->ToCanvas().Bounds(above->Area()));
    return box;
}

bool IsSeen(const engine::Node& node)
{
    float opacity = 1;
    for (const engine::Node* each = &node; each; each = each->Parent())
        opacity *= each->opacity;
    const auto* graphic = node.Get<engine::Graphic>();
    return opacity > 0 && graphic && graphic->GetColor().a > 0 && node.scale.x != 0 && !SeenBox(node).IsEmpty();
}

/// Falling, and not yet below the last height at which a press still judges it.
bool CanStillBeStruck(const engine::Node& rat)
{
    const float y = rat.position.y;
    return rat.Get<Rat>()->myState == Rat::Falling && (y >= Rat::targetPointPosY || Rat::Judge(y) != Rat::Falling);
}

TEST_F(Rhythm, NoBannerPointsOrFlashHideARatThatIsStillToBeStruck)
{
    std::vector<const engine::Node*> covers = {rhythm.goShowComboPoint, rhythm.rtTakaraGetDisp, rhythm.rtLeftUpDisp,
                                               rhythm.rtKelpoLeaveDisp, rhythm.rtSpeedUpDisp};
    covers.insert(covers.end(), rhythm.rtHitEffect.begin() + 1, rhythm.rtHitEffect.end());
    std::set<std::string> seenBehindARat;
    std::string firstHidden;
    // Everything is drawn in the order of the walk, so whatever comes later lies on top.
    const auto lookAtTheField = [&] {
        std::vector<engine::Rect> rats;
        std::vector<std::pair<std::string, engine::Rect>> drawnCovers;
        Gobj::Ins().panelTonutoPhase->ForEachShown([&](engine::Node& node) {
            if (node.tag == Rat::Tag && CanStillBeStruck(node)) {
                rats.push_back(SeenBox(node));
                for (const auto& [name, box] : drawnCovers)
                    if (!box.Intersection(rats.back()).IsEmpty())
                        seenBehindARat.insert(name);
            } else if (std::ranges::find(covers, &node) != covers.end() && IsSeen(node)) {
                const bool hides = std::ranges::any_of(
                    rats, [box = SeenBox(node)](const engine::Rect& rat) { return !box.Intersection(rat).IsEmpty(); });
                if (hides && firstHidden.empty())
                    firstHidden = node.name + " after " + std::to_string(rhythm.tonutoBoukenTimeSec) + " s";
                drawnCovers.emplace_back(node.name, SeenBox(node));
            }
        });
    };
    const auto playUntil = [&](const std::function<bool()>& isDone) {
        player.PlayUntil([&] {
            lookAtTheField();
            return isDone();
        });
    };

    Begin(std::chrono::minutes(125));
    // A miss first, so that the tenth strike brings a life back; the tenth in a row gives a treasure.
    player.lateness = 0.25f;
    playUntil([&] { return rhythm.life == 7; });
    player.lateness = 0;
    playUntil([&] { return rhythm.takaraCount == 1; });
    const float bonusAt = rhythm.tonutoBoukenTimeSec; // both banners are gone 1.2 s later
    playUntil([&] { return rhythm.tonutoBoukenTimeSec > bonusAt + 1.5f; });
    playUntil([&] { return game.IsShown("FinishButton") && rhythm.stageLevel == 2 && rhythm.gameTime > 0.9f; });
    EXPECT_EQ(firstHidden, "");
    EXPECT_THAT(seenBehindARat,
                testing::IsSupersetOf({"ComboPoint", "Banner_treasure", "Banner_life", "Banner_back", "Banner_speed"}));

    // The end of play has its caption to itself, even while a banner is up.
    ASSERT_TRUE(IsSeen(*rhythm.rtSpeedUpDisp));
    game.Tap("FinishButton");
    for (const engine::Node* banner :
         {rhythm.rtTakaraGetDisp, rhythm.rtLeftUpDisp, rhythm.rtKelpoLeaveDisp, rhythm.rtSpeedUpDisp})
        EXPECT_FALSE(IsSeen(*banner)) << banner->name;
}

} // namespace
