/*
 * Builds the title panel with its logo, start button and row of language buttons, and binds them
 * to the controllers. The languages come from one table, whose member pointers tell the shared
 * button builder which StartScript method a click calls and which StartScript field receives the
 * cursor node. Unlike the main and story panels, this one is left active.
 */
#include "core/Gfun.h"
#include "core/Gobj.h"
#include "core/StartScript.h"
#include "home/LocalizeController.h"
#include "scene/Panels.h"
#include "ui/Widgets.h"

namespace scene {
namespace {

constexpr engine::TextStyle LogoText{.size = 112, .minSize = 72, .bold = true, .wraps = false};
constexpr engine::TextStyle StartText{.size = 62, .minSize = 44, .bold = true, .wraps = false};

/// Each language is named in its own script, whichever is chosen.
struct LanguageChoice
{
    const char* name;
    const char* caption;
    engine::Font font;
    void (StartScript::*choose)();
    engine::Node* StartScript::*cursor;
};

constexpr LanguageChoice Languages[] = {
    {"Japanese", "日本語", engine::Font::Japanese, &StartScript::OnClick_Japanese, &StartScript::CursorJapanese},
    {"English", "English", engine::Font::Japanese, &StartScript::OnClick_English, &StartScript::CursorEnglish},
    {"Vietnamese", "Tiếng Việt", engine::Font::Chinese, &StartScript::OnClick_Vietnamese,
     &StartScript::CursorVietnamese},
    {"Chinese", "简体中文", engine::Font::Chinese, &StartScript::OnClick_Chinese, &StartScript::CursorChinese},
};

void BuildLogo(engine::Node& panel)
{
    engine::Node& board = ui::Picture(panel, "Logo", {90, 270, 900, 340}, "title/logo_board").Owner();
    LocalizeController::Ins().StartPanel_Title =
        &ui::Label(board, "Title", board.Area().Inset(90, 70), theme::Outlined(LogoText, engine::White), theme::Brick);
}

void BuildLanguageButton(engine::Node& panel, const LanguageChoice& language, const engine::Rect& box)
{
    ui::Button button(panel, language.name, box);
    // Added before the caption, so that the glow lies under the words. It spans the whole face of
    // the button.
    engine::Node& cursor = button.Face().AddChild(std::string("Cursor") + language.name, button.Face().Area());
    ui::Card(cursor, "Glow", cursor.Area(), theme::Treasure.face);
    // Above the top right corner, clear of the longest name.
    ui::Picture(cursor, "Paw", {box.width - 40, -38, 60, 60}, "ui/paw");
    // Every button gets a cursor, so all of them start switched off; StartScript receives the
    // pointers through which one can be switched on.
    cursor.SetActive(false);
    StartScript::Ins().*language.cursor = &cursor;

    button.Caption(language.caption, {.size = 38, .bold = true, .wraps = false, .font = language.font})
        .OnClick(language.choose);
}

void BuildLanguageRow(engine::Node& panel)
{
    LocalizeController::Ins().StartPanel_Language =
        &ui::Label(panel, "Language", {240, 1632, 600, 72}, theme::Outlined(theme::ButtonText), theme::Panel);
    engine::Rect box{theme::Margin, 1728, 240, theme::ButtonHeight};
    for (const LanguageChoice& language : Languages) {
        BuildLanguageButton(panel, language, box);
        // Moves right by the button's width plus a margin, so the gaps between buttons equal the
        // margin at the left edge.
        box.x += box.width + theme::Margin;
    }
}

} // namespace

void BuildTitlePanel(engine::Node& parent)
{
    LocalizeController& labels = LocalizeController::Ins();
    engine::Node& panel = ui::Picture(parent, "StartPhase", engine::Canvas, "title/title").Owner();
    Gobj::Ins().panelStartPhase = &panel;

    BuildLogo(panel);
    ui::Button(panel, "StartButton", {168, 1428, 744, 168}, theme::Primary)
        .Label(labels.StartPanel_StartButton, StartText)
        .OnClick(&Gfun::OnClickStartButton);
    // Copied after the button is built, because its Label call above is what fills in this
    // pointer.
    Gobj::Ins().textStartButton = labels.StartPanel_StartButton;
    BuildLanguageRow(panel);

    // There are no accounts to link, so this label is never shown.
    labels.StartPanel_AccountButton = &ui::Label(panel, "Account", {});
    // Switched off rather than left out, so the pointer in LocalizeController still leads to a
    // label.
    labels.StartPanel_AccountButton->Owner().SetActive(false);
}

} // namespace scene
