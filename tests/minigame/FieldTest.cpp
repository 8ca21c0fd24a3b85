#include "core/Gobj.h"
#include "engine/Graphic.h"
#include "engine/Text.h"
#include "home/LocalizeController.h"
#include "minigame/RhythmFixture.h"
#include "minigame/RhythmLines.h"
#include "minigame/TonutoGame_enemyController.h"

#include <map>
#include <set>

namespace {

using engine::Node;
using engine::Rect;
using Rat = TonutoGame_enemyController;

/// Where an object can be seen on the canvas: its box, cut by everything above it that clips.
Rect SeenBox(const Node& node)
{
    Rect box = node.ToCanvas().Bounds(node.Area());
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (above->clipsChildren)
            box = box.Intersection(above->ToCanvas().Bounds(above->Area()));
    return box;
}

/// How strongly its graphic shows: 1 for wholly, 0 for not at all.
float Strength(const Node& node)
{
    const auto* graphic = node.Get<engine::Graphic>();
    if (!graphic || node.scale.x == 0 || SeenBox(node).IsEmpty())
        return 0;
    float strength = graphic->GetColor().a;
    for (const Node* each = &node; each; each = each->Parent())
        strength *= each->opacity;
    return strength;
}

bool IsSeen(const Node& node)
{
    return Strength(node) > 0;
}

bool Crosses(const Rect& one, const Rect& other)
{
    return !one.Intersection(other).IsEmpty();
}

/// Falling, and not yet below the last height at which a press still judges it.
bool CanStillBeStruck(const Node& rat)
{
    const float y = rat.position.y;
    return rat.Get<Rat>()->myState == Rat::Falling && (y >= Rat::targetPointPosY || Rat::Judge(y) != Rat::Falling);
}

bool IsRibbon(const Node& node)
{
    return node.name.starts_with("Banner_");
}

/// What a rat may lie under, and what may lie on a rat, in one frame of the game.
class FieldLook
{
public:
    /// Each kind of fault seen, with the second of play in which it was first seen.
    std::map<std::string, int> faults;
    /// What crossed a rat that can still be struck, to show that the look above has been put to the test.
    std::set<std::string> ribbonsUnderARat;
    std::set<std::string> wordsOverARat;

    explicit FieldLook(const TonutoBoukenController& rhythm) : rhythm(rhythm) {}

    /// Everything is drawn in the order of the walk, so whatever comes later lies on top.
    void Look()
    {
        struct Drawn
        {
            std::string what;
            Rect box;
            float strength = 1;
        };
        struct Covered
        {
            std::string words;
            Rect where;
            float strength;
        };
        std::vector<Rect> strikable;
        std::vector<Drawn> ribbons;
        std::vector<Drawn> banners; ///< In their rows.
        std::vector<Drawn> words;
        std::vector<Covered> covered;
        const std::set<std::string> readable = Readable();
        const auto fault = [&](const std::string& what) {
            faults.emplace(what, static_cast<int>(rhythm.tonutoBoukenTimeSec));
        };

        Gobj::Ins().panelTonutoPhase->ForEachShown([&](Node& node) {
            const Rect box = SeenBox(node);
            const float strength = Strength(node);
            if (node.tag == Rat::Tag) {
                if (CanStillBeStruck(node))
                    strikable.push_back(box);
                for (const Drawn& under : ribbons)
                    if (CanStillBeStruck(node) && Crosses(under.box, box))
                        ribbonsUnderARat.insert(under.what);
                for (const Drawn& under : words)
                    if (Crosses(under.box, box))
                        covered.push_back({under.what, under.box.Intersection(box), under.strength});
                return;
            }
            if (strength <= 0)
                return;
            const bool overARat = std::ranges::any_of(strikable, [&](const Rect& rat) { return Crosses(rat, box); });
            const auto* text = node.Get<engine::Text>();
            if (text && readable.contains(text->GetText())) {
                // Over a rat, words let it show through and still outweigh it.
                if (overARat) {
                    wordsOverARat.insert(text->PlainText());
                    if (strength >= 1)
                        fault(text->PlainText() + " hides a rat");
                }
                std::erase_if(covered, [&](const Covered& under) {
                    return under.words == text->GetText() && Crosses(under.where, box) &&
                           strength >= under.strength / 2;
                });
                words.push_back({text->GetText(), box, strength});
            } else if (IsRibbon(node) || std::ranges::find(rhythm.rtHitEffect, &node) != rhythm.rtHitEffect.end()) {
                if (overARat)
                    fault(node.name + " hides a rat");
                if (IsRibbon(node)) {
                    ribbons.push_back({node.name, box});
                    if (IsInItsRow(node)) {
                        for (const Drawn& other : banners)
                            if (Crosses(other.box, box))
                                fault(node.name + " lies on " + other.what);
                        banners.push_back({node.name, box});
                    }
                }
            }
        });
        for (const Covered& under : covered)
            fault("a rat lies on " + under.words);
    }

private:
    /// The words of the banners, the points and the lanes' judgments.
    std::set<std::string> Readable() const
    {
        std::set<std::string> texts{Gfun::Ins().localizeString(rhythm::SpeedUp)};
        for (const engine::Text* each : {rhythm.textShowComboPoint, rhythm.textTakaraGetDisp, rhythm.textLifeUpDisp,
                                         LocalizeController::Ins().TonutoPanel_KitakuMessage})
            if (!each->GetText().empty())
                texts.insert(each->GetText());
        for (int lane = 1; lane <= LaneCount; ++lane)
            if (!rhythm.textButton_State[lane]->GetText().empty())
                texts.insert(rhythm.textButton_State[lane]->GetText());
        return texts;
    }

    /// Not on its way up into its row or out of it.
    bool IsInItsRow(const Node& ribbon) const
    {
        return ribbon.name != "Banner_speed" || rhythm.rtSpeedUpDisp->position.y == TonutoBoukenController::textHoseiY;
    }

    const TonutoBoukenController& rhythm;
};

TEST_F(Rhythm, RatsStillToBeStruckAndTheWordsOfBannersAndPointsAllStayInSight)
{
    FieldLook field(rhythm);
    const auto playUntil = [&](const std::function<bool()>& isDone) {
        player.PlayUntil([&] {
            field.Look();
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
    // The next pass comes in under the last clear bonus.
    playUntil([&] { return game.IsShown("FinishButton") && rhythm.stageLevel == 2 && rhythm.gameTime > 0.9f; });
    EXPECT_THAT(field.faults, testing::IsEmpty());
    EXPECT_THAT(field.ribbonsUnderARat,
                testing::IsSupersetOf({"Banner_treasure", "Banner_life", "Banner_back", "Banner_speed"}));
    EXPECT_THAT(field.wordsOverARat,
                testing::IsSupersetOf({"Combo bonus!", "Rats bonus!", "Return to home", "Perfect!!"}));
    EXPECT_TRUE(std::ranges::any_of(
        field.wordsOverARat, [](const std::string& words) { return words.find(" combo!!\n") != std::string::npos; }));

    // The end of play has its caption to itself, even while a banner is up.
    const auto isBannerSeen = [&] {
        bool seen = false;
        Gobj::Ins().panelTonutoPhase->ForEachShown([&](Node& node) {
            const auto* text = node.Get<engine::Text>();
            seen |= IsSeen(node) && (IsRibbon(node) || (text && text->GetText() == "Speed Up!!"));
        });
        return seen;
    };
    ASSERT_TRUE(isBannerSeen());
    game.Tap("FinishButton");
    EXPECT_FALSE(isBannerSeen());
}

} // namespace
