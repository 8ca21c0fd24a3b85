/*
 * Builds the settings tab as a stack of cards for text speed, volumes, game level and the replays
 * of the endings. The helpers create a widget, let LocalizeController keep its text and return
 * what Panel04Controller needs, so both refer to the same objects. Clicks call the settings
 * controller, except for the replays, which go straight to EndingController. The look of a chosen
 * option is derived from its text style and not stored separately.
 */
#include "home/LocalizeController.h"
#include "home/Panel04Controller.h"
#include "scene/home/Home.h"
#include "story/EndingController.h"
#include "story/ScenarioController.h"
#include "story/StoryPictures.h"

namespace scene {
namespace {

using Settings = Panel04Controller;

// The change made by one press, passed with a minus sign to the button that lowers the volume.
constexpr float VolumeStep = 0.1f;

// Places item 1, 2 or 3 in a row below the card's heading. Number 3 starts at 24 + 2 * 336 = 696
// and ends at 1008, with gaps of 24 between neighbours. A number of 0 would fall outside the card
// on the left.
engine::Rect ThirdOfRow(int number, float height)
{
    return {24.0f + (number - 1) * 336, 80, 312, height};
}

engine::Text* AddOption(engine::Node& card, const std::string& group, int number, engine::Text*& label,
                        void (Settings::*onClick)())
{
    ui::Button button(card, group + std::to_string(number), ThirdOfRow(number, theme::ButtonHeight));
    // Label fills the referenced pointer, so it must run before the lambda below copies label and
    // before the function returns it.
    button.Label(label, {.size = Settings::Ins().noSelectTextFontSize, .wraps = false}).OnClick(onClick);
    // The controller sets the chosen option in bold.
    ui::Follow(button.Face(), [&fill = button.Fill(), text = label] {
        // Boldness is the single sign of the choice: once the controller changes the style, the
        // fill follows without a further call.
        fill.SetColor(text->style.bold ? theme::Treasure.face : theme::Plain.face);
    });
    return label;
}

void BuildTextSpeed(engine::Node& card, Settings& settings, LocalizeController& labels)
{
    labels.MainPanel_4_Kaiwa_Menu = &CardHeading(card);
    // Options are numbered from 1 to match the handlers, and index 0 is not filled here.
    auto& options = labels.MainPanel_4_Kaiwa_Cont;
    settings.textTalkSpped1 = AddOption(card, "Speed", 1, options[1], &Settings::OnClick_textTalkSpeed1);
    settings.textTalkSpped2 = AddOption(card, "Speed", 2, options[2], &Settings::OnClick_textTalkSpeed2);
    settings.textTalkSpped3 = AddOption(card, "Speed", 3, options[3], &Settings::OnClick_textTalkSpeed3);
}

// Builds one line with a caption, a button to lower, a well with the value and a button to raise.
// The same member function serves both buttons and tells them apart by the sign of its argument.
// The returned label is the one that shows the value.
engine::Text* AddVolume(engine::Node& card, const std::string& name, float top, engine::Text*& caption,
                        void (Settings::*change)(float))
{
    // The heading gets a node of its own, 360 wide, so that it lies beside the buttons and two
    // captions fit into one card.
    engine::Node& captionRow = card.AddChild(name, {0, top + 12, 360, 84});
    caption = &CardHeading(captionRow);
    ui::Button(card, name + "Down", {360, top, 168, 108}).Symbol("ui/volume_down").OnClick(change, -VolumeStep);
    ui::Button(card, name + "Up", {840, top, 168, 108}).Symbol("ui/volume_up").OnClick(change, VolumeStep);
    engine::Node& well = Well(card, {552, top, 264, 108});
    return &ui::Label(well, name + "Volume", well.Area(), theme::Heading);
}

void BuildVolumes(engine::Node& card, Settings& settings, LocalizeController& labels)
{
    settings.textBgmVolume = labels.MainPanel_4_BGM_Cont =
        AddVolume(card, "Music", 20, labels.MainPanel_4_BGM_Menu, &Settings::OnClick_ChangeBgmVolume);
    settings.textSeVolume = labels.MainPanel_4_SE_Cont =
        AddVolume(card, "Effects", 144, labels.MainPanel_4_SE_Menu, &Settings::OnClick_ChangeSeVolume);
}

void BuildLevel(engine::Node& card, Settings& settings, LocalizeController& labels)
{
    labels.MainPanel_4_Level_Menu = &CardHeading(card);
    auto& options = labels.MainPanel_4_Level_Cont;
    settings.textGameLevel1 = AddOption(card, "Level", 1, options[1], &Settings::OnClick_textGameLevel1);
    settings.textGameLevel2 = AddOption(card, "Level", 2, options[2], &Settings::OnClick_textGameLevel2);
    settings.textGameLevel3 = AddOption(card, "Level", 3, options[3], &Settings::OnClick_textGameLevel3);

    engine::Node& well = Well(card, {24, 216, 984, 312});
    // Creates the description of one level, leaves its text in LocalizeController and returns the
    // node, which is what the settings controller switches.
    const auto describe = [&](int level) {
        constexpr engine::TextStyle Style{.size = 40, .lineHeight = 1.25f, .align = engine::Align::Left};
        labels.MainPanel_4_Setsu_Cont[level] = &ui::Label(well, "Description", well.Area().Inset(20, 8), Style);
        engine::Node& description = labels.MainPanel_4_Setsu_Cont[level]->Owner();
        // All three descriptions occupy the same area of the well, so they start hidden. Whoever
        // shows one must hide the others, or their texts overlap.
        description.SetActive(false);
        return &description;
    };
    settings.textGameLevelSetsumei1 = describe(LevelYasashii);
    settings.textGameLevelSetsumei2 = describe(LevelFutsuu);
    settings.textGameLevelSetsumei3 = describe(LevelMuzui);
    const auto& descriptions = labels.MainPanel_4_Setsu_Cont;
    // A common size for the three keeps the text from changing size when another level is chosen.
    // It needs all three labels, so it comes after the calls to describe.
    ui::OneSize({descriptions[LevelYasashii], descriptions[LevelFutsuu], descriptions[LevelMuzui]});
}

/// Each ending is known by its last picture.
ui::Button AddReplay(engine::Node& area, int number, int picture, void (EndingController::*replay)())
{
    // The picture is looked up in scenarioSprite while the tab is being built, so the sprites have
    // to be there before BuildSettingsTab runs.
    ui::Button button(area, "Replay" + std::to_string(number), ThirdOfRow(number, 180), theme::Wooden);
    ui::Picture(button.Face(), "Picture", {20, 19, 176, 132}, ScenarioController::Ins().scenarioSprite[picture]);
    ui::Picture(button.Face(), "Play", {216, 49, 72, 72}, "ui/play", theme::Panel);
    return button.OnClick(replay);
}

void BuildReplays(engine::Node& area, Settings& settings, LocalizeController& labels)
{
    // The card lies beside the replay buttons under area, not around them. Card and buttons are
    // handed to the controller separately, so each can be shown or hidden without the others.
    engine::Node& card = ui::Card(area, "Card", area.Area()).Owner();
    settings.goTextSubMenu5 = &card;
    labels.MainPanel_4_ShowEnding = &CardHeading(card);
    settings.goReplayNormalEnding =
        &AddReplay(area, 1, NormalEndPicture, &EndingController::Replay_Normal_Ending).Root();
    settings.goReplayTrueEnding = &AddReplay(area, 2, TrueEndPicture, &EndingController::Replay_True_Ending).Root();
    // Kept in a variable because two parts of it are needed: the root for the controller, and the
    // face on which the crown is placed. The crown's top of -28 lets it stick out above the
    // button.
    const ui::Button hard = AddReplay(area, 3, MuzuiEndPicture, &EndingController::Replay_MuzuiTrue_Ending);
    settings.goReplayMuzuiTrueEnding1 = &hard.Root();
    settings.goReplayMuzuiTrueEnding2 = &ui::Picture(hard.Face(), "Crown", {252, -28, 72, 72}, "ui/hard_clear").Owner();
}

} // namespace

void BuildSettingsTab(engine::Node& tab)
{
    Settings& settings = Settings::Ins();
    LocalizeController& labels = LocalizeController::Ins();
    labels.MainPanel_4_Title = &TabTitle(tab);
    BuildTextSpeed(ui::Card(tab, "TextSpeed", {24, 24, 1032, 220}).Owner(), settings, labels);
    BuildVolumes(ui::Card(tab, "Volumes", {24, 264, 1032, 272}).Owner(), settings, labels);
    BuildLevel(ui::Card(tab, "GameLevel", {24, 556, 1032, 552}).Owner(), settings, labels);
    // The replays get a plain node instead of a card, since BuildReplays adds the card itself. The
    // four blocks stand 20 apart, the third ending at 556 + 552 = 1108 and this one starting at
    // 1128.
    BuildReplays(tab.AddChild("Replays", {24, 1128, 1032, 284}), settings, labels);
}

} // namespace scene
