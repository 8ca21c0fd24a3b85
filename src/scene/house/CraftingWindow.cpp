// The materials menu: the recipes on the left, what the picked one takes on the right.
#include "engine/VerticalLayout.h"
#include "home/LocalizeController.h"
#include "home/Panel01Controller.h"
#include "scene/home/Home.h"
#include "scene/house/HouseWindows.h"
#include "ui/Widgets.h"

namespace scene {
namespace {

using engine::Node;
using engine::Rect;
using House = Panel01Controller;

constexpr Rect RecipeWell{24, 24, 432, 1200};
constexpr Rect Sheet{480, 24, 528, 1200};
// Ten rows fill the well, as tall as they can be for two lines of a long name.
constexpr Rect Row{25, 0, 382, 114};
constexpr float RowSpacing = 4;
constexpr float IngredientHeight = 88;
constexpr float FooterTop = 1248;
constexpr std::string_view NamePadding = "\u3000"; ///< with which the controller lines the counts up

void BuildRecipeList(Node& card, House& house, LocalizeController& labels)
{
    // Two lines of a long name need more of the row than a button's label is given.
    constexpr engine::TextStyle Name{.size = theme::ListTextSize, .lineHeight = 1.1f, .bold = true, .balances = true};
    constexpr float NameInset = 6;
    Node& well = ui::Box(card, "Well", RecipeWell, theme::Sand, theme::CornerRadius).Owner();
    const Rect column = well.Area().Inset(0, theme::Margin / 2);
    Node& rows = well.AddChild("Recipes", column);
    rows.Add<engine::VerticalLayout>(RowSpacing);

    // The controller hangs its highlight by its left edge at the picked row, and the row shows itself chosen.
    engine::Image& highlight = ui::Box(well.AddChild("Highlights", column), "Highlight", Row, engine::Clear);
    highlight.Owner().pivot = {0, 0.5f - House::HighlightDrop / Row.height};
    house.imageSelectZairyoList = &highlight;

    std::vector<engine::Text*> names;
    for (int recipe = 1; recipe <= House::RecipeCount; ++recipe) {
        ui::Button row(rows, "Text_Item" + std::to_string(recipe), Row);
        row.Label(house.textZairyoItemList[recipe], Name);
        row.OnClick([pressed = &row.Root()] { House::Ins().OnClickZairyoItemList(*pressed); });
        row.ChosenWhile(
            [&house, &highlight, recipe] { return highlight.enabled && house.nowSelectZairyoListNum == recipe; });
        Node& label = house.textZairyoItemList[recipe]->Owner();
        const Rect box = label.Box();
        label.Place({box.x, NameInset, box.width, row.Face().size.y - 2 * NameInset});
        house.goZairyoItemList[recipe] = &row.Root();
        labels.MainPanel_1_Zairyo_Item[recipe - 1] = house.textZairyoItemList[recipe];
        names.push_back(house.textZairyoItemList[recipe]);
    }
    ui::OneSize(names);
}

/// The controller writes an ingredient as one line, its name padded to a width and then the counts. The line itself is
/// not drawn: its name and its counts are, each in a column of its own and in the line's color.
engine::Text& ShowInColumns(engine::Text& row)
{
    constexpr engine::TextStyle Name{
        .size = theme::ListTextSize, .lineHeight = 1.05f, .bold = true, .balances = true, .align = engine::Align::Left};
    constexpr engine::TextStyle Counts{
        .size = theme::ListTextSize, .bold = true, .wraps = false, .align = engine::Align::Right};
    row.enabled = false;
    constexpr float CountsWidth = 124; // "00/00"
    const float nameWidth = row.Owner().size.x - CountsWidth - 8;
    engine::Text& name = ui::Label(row.Owner(), "Name", {0, 4, nameWidth, IngredientHeight - 4}, Name);
    engine::Text& counts =
        ui::Label(row.Owner(), "Counts", {nameWidth + 8, 4, CountsWidth, IngredientHeight - 4}, Counts);
    ui::Follow(row.Owner(), [&row, &name, &counts] {
        std::string_view line = row.GetText();
        const std::size_t blank = line.rfind(' ');
        std::string_view left = line.substr(0, std::min(blank, line.size()));
        while (left.ends_with(NamePadding))
            left.remove_suffix(NamePadding.size());
        name.SetText(left);
        counts.SetText(blank == std::string_view::npos ? "" : line.substr(blank + 1));
        name.SetColor(row.GetColor());
        counts.SetColor(row.GetColor());
    });
    return name;
}

void BuildRecipeSheet(Node& card, House& house, LocalizeController& labels)
{
    Node& sheet = ui::Card(card, "Recipe", Sheet).Owner();
    constexpr engine::TextStyle Left{.size = 34, .align = engine::Align::Left};
    constexpr engine::TextStyle Right{.size = 34, .align = engine::Align::Right};
    house.textZairyouFix1 = labels.MainPanel_1_Zairyo_Fix1 =
        &ui::Label(sheet, "ProductHeading", {24, 32, Sheet.width - 48, 56}, theme::Caption, theme::FadedInk);
    house.textZairyouItemName = labels.MainPanel_1_Zairyo_Item_Name = &ui::Label(
        sheet, "Product", {24, 88, Sheet.width - 48, 140}, {.size = 52, .bold = true, .balances = true}, theme::Wood);
    house.textZairyouFix2 = labels.MainPanel_1_Zairyo_Fix2 =
        &ui::Label(sheet, "MaterialHeading", {32, 252, 200, 56}, Left, theme::FadedInk);
    house.textZairyouFix3 = labels.MainPanel_1_Zairyo_Fix3 =
        &ui::Label(sheet, "CountHeading", {240, 252, Sheet.width - 272, 56}, Right, theme::FadedInk);

    std::vector<engine::Text*> names;
    for (int k = 1; k <= House::MaxIngredients; ++k) {
        const Rect box{32, 312 + (k - 1) * IngredientHeight, Sheet.width - 64, IngredientHeight};
        engine::Text& row = ui::Label(sheet, "Ingredient" + std::to_string(k), box);
        ui::Box(row.Owner(), "Rule", {0, 0, box.width, 3}, theme::Sand);
        house.textZairyou[k] = labels.MainPanel_1_Zairyo_Zairyo[k - 1] = &row;
        names.push_back(&ShowInColumns(row));
    }
    ui::OneSize(names);
    ui::Picture(sheet, "Grandpa", {(Sheet.width - 400) / 2, 784, 400, 400}, "sprites/tonuto_stand");
}

} // namespace

void BuildCraftingWindow(Node& tab)
{
    House& house = House::Ins();
    LocalizeController& labels = LocalizeController::Ins();
    const ui::Dialog dialog = HomeWindow(tab, "Crafting", FullWindow);
    house.panelZairyoMain = &dialog.root;

    BuildRecipeList(dialog.card, house, labels);
    BuildRecipeSheet(dialog.card, house, labels);
    ui::Button(dialog.card, "CloseCrafting", {RecipeWell.x, FooterTop, RecipeWell.width, theme::ButtonHeight})
        .Label(labels.MainPanel_1_Zairyo_Btn_Close)
        .OnClick(&House::OnClick_CloseZairyoWatasuMenu, true);
    house.buttonZairyoMake =
        &ui::Button(dialog.card, "Make", {Sheet.x, FooterTop, Sheet.width, theme::ButtonHeight}, theme::Primary)
             .Label(labels.MainPanel_1_Zairyo_Btn_Make)
             .OnClick(&House::OnClickDouguMake)
             .Root();
}

} // namespace scene
