/*
 * Assembles the main screen: the banner strip and title line, the tab bar, the four tabs and the
 * windows above them, under one panel that starts switched off. BuildHomePanel sets the order,
 * which decides what lies over what. The nodes that are needed later are left in Gobj and
 * LocalizeController, and taps on the tab bar go to MenuController.
 */
#include "core/Gobj.h"
#include "home/LocalizeController.h"
#include "home/MenuController.h"
#include "scene/Panels.h"
#include "scene/home/Home.h"
#include "services/NativeShareController.h"

namespace scene {
namespace {

void BuildTitleLine(engine::Node& panel)
{
    // Seen until the banner has loaded.
    engine::Node& strip = ui::Box(panel, "BannerStrip", theme::BannerStrip, theme::Wooden.lip).Owner();
    LocalizeController::Ins().MainPanel_Top_Title =
        &ui::Label(strip, "Name", strip.Area(), theme::Heading, theme::Gold);

    engine::Node& line = ui::Box(panel, "TitleLine", theme::TitleLine, theme::Wood).Owner();
    ui::Box(line, "Rule", {0, line.size.y - 6, line.size.x, 6}, theme::Outline);
    constexpr engine::TextStyle Style{.size = 34, .bold = true, .wraps = false, .align = engine::Align::Right};
    // Starts at 564 because the tab's own title, on the same line, runs from 36 to 556, and ends
    // at 924, short of the share button at 948.
    LocalizeController::Ins().MainPanel_Bottom_Title =
        &ui::Label(line, "Name", {564, 0, 360, line.size.y}, Style, theme::Treasure.face);
    ui::Button(line, "Share", {948, 7, 108, 102}, theme::Wooden)
        .Symbol("ui/share")
        .OnClick(&NativeShareController::RequestShare);

    Gobj::Ins().panelAdMob = &strip;
    Gobj::Ins().panelTop = &line;
}

engine::Image& BuildTabButton(engine::Node& bar, int tab, const char* name, const char* sprite,
                              std::function<void()> onClick)
{
    // The number of the last tab serves as the count of tabs. This holds while TabHouse is 1 and
    // the numbers have no gaps: a bar 1080 wide then gives four buttons of 270, the last at 810.
    const float width = bar.size.x / TabSettings;
    ui::Button button = ui::Button::Area(bar, name, {(tab - TabHouse) * width, 6, width, bar.size.y - 6}, true);
    engine::Node& face = button.OnClick(std::move(onClick)).Face();
    ui::Card(face, "Tile", face.Area().Inset(12, 14), theme::Plain.lip);
    // Has the same box as the tile before it, so it hides the tile while it is shown, and the icon
    // that is added next stays on top of both.
    engine::Image& mark = ui::Card(face, "Chosen", face.Area().Inset(12, 14), theme::Panel);
    engine::Image& icon =
        ui::Picture(face, "Icon", face.Area().Inset((width - 136) / 2, (face.size.y - 136) / 2), sprite);
    MarkWhenChosen(mark, icon);
    return icon;
}

void BuildTabBar(engine::Node& panel, Gobj& objects)
{
    engine::Node& bar = ui::Box(panel, "TabBar", theme::TabBar, theme::Wood).Owner();
    ui::Box(bar, "Rule", {0, 0, bar.size.x, 6}, theme::Outline);
    // A pointer, so that the handlers below copy it and don't depend on a local of this function
    // after it has returned.
    MenuController* menu = &MenuController::Ins();
    objects.panelMenu = &bar;
    objects.imagePanel01 =
        &BuildTabButton(bar, TabHouse, "HouseTab", "ui/tab_house", [=] { menu->OnClickMenu01(false); });
    objects.imagePanel02 = &BuildTabButton(bar, TabQuest, "QuestTab", "ui/tab_quest", [=] { menu->OnClickMenu02(); });
    objects.imagePanel03 = &BuildTabButton(bar, TabLog, "LogTab", "ui/tab_log", [=] { menu->OnClickMenu03(); });
    objects.imagePanel04 =
        &BuildTabButton(bar, TabSettings, "SettingsTab", "ui/tab_settings", [=] { menu->OnClickMenu04(); });
}

engine::Node* AddTab(engine::Node& contents, const char* name, void (*build)(engine::Node&))
{
    engine::Node& tab = contents.AddChild(name, contents.Area());
    // Each tab fills the same area, so two active ones would cover each other. All start switched
    // off, and none is switched on here.
    tab.SetActive(false);
    build(tab);
    return &tab;
}

} // namespace

void BuildHomePanel(engine::Node& parent)
{
    Gobj& objects = Gobj::Ins();
    engine::Node& panel = ui::Backdrop(parent, "MainPhase", engine::Canvas, theme::Paper).Owner();
    panel.SetActive(false);
    // Stored before the parts are built, as are the contents below, so the builders can already
    // find them in Gobj.
    objects.panelMainPhase = &panel;

    BuildTitleLine(panel);
    // The tab bar comes before the tabs, so that a window that a tab opens dims it too.
    BuildTabBar(panel, objects);
    engine::Node& contents = panel.AddChild("Contents", theme::TabArea);
    objects.panelContents = &contents;
    objects.Panel01 = AddTab(contents, "House", BuildHouseTab);
    objects.Panel02 = AddTab(contents, "QuestPanel", BuildQuestTab);
    objects.Panel03 = AddTab(contents, "Log", BuildLogTab);
    objects.Panel04 = AddTab(contents, "Settings", BuildSettingsTab);

    // Added last, so that the windows lie over the tab bar and all the tabs.
    engine::Node& windows = panel.AddChild("Windows", theme::BelowBanner);
    BuildEquipmentWindow(windows);
    BuildDestinationWindow(windows);
}

} // namespace scene
