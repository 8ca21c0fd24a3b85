// The materials menu, where Grandpa makes gear and tools and extracts ore.
#include "home/Panel01Controller.h"

#include "core/Gfun.h"
#include "core/SeController.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "quest/DanjonEventController.h"

namespace {

constexpr float HighlightX = 25;
constexpr size_t IngredientNameWidth = 8; // characters
constexpr engine::Color EnoughColor = engine::Color::FromBytes(50, 50, 50);
constexpr engine::Color ShortColor = engine::Color::FromBytes(128, 128, 128);

constexpr Text4 Ore = {"鉱石", "Ore", "Quặng", "矿石"};
constexpr Text4 NotEnough = {"材料が 足りません！", "Not enough ingredients!", "Không đủ thành phần!", "配料不够！"};
constexpr Text4 CategoryFull = {"{category}アイテムが いっぱい です！", "{category} Full of items!",
                                "{category} Đầy đủ các mặt hàng!", "{category} 物品满满！"};
// Indexed by the category code, so the order must follow the codes; the blank entry fills index 0.
constexpr Text4 CategoryNames[] = {
    {},
    {"あたま", "Head", "Đầu", "头部"},
    {"からだ", "Body", "Thân thể", "身体"},
    {"まえ足", "Foreleg", "Chân trước", "前腿"},
    {"後ろ足", "Hind leg", "Chân sau", "后腿"},
    {"道具", "Tool", "Công cụ", "工具"},
    {"材料", "Material", "Vật liệu", "材料"},
    {"貴重品", "Rare", "Quý", "稀有"},
};

struct Product
{
    int itemId;
    int talk;
};

// The order must match OreWeights, and the first entry is also the one DrawOre falls back on.
constexpr Product kousekiTalks[] = {
    {ItemCopperOre, TalkCopperOre}, {ItemGoldOre, TalkGoldOre}, {ItemMithrilOre, TalkMithrilOre}};
// The weights add up to 100, so the draw itself gives copper 90 times in 100, gold 9 times and
// mithril once. DrawOre then turns some of the rare results into copper.
constexpr int OreWeights[] = {90, 9, 1};

/// A rare ore comes only to those who already hold one, and have room for another.
Product DrawOre()
{
    // The draw counts from 1, hence the subtraction: a result of 1 is copper at index 0.
    const Product drawn = kousekiTalks[DanjonEventController::rnds(OreWeights) - 1];
    const int held = Gfun::Ins().Check_HaveItemNum(drawn.itemId, false);
    return held > 0 && held < MaxStack ? drawn : kousekiTalks[0];
}

bool HasRoomFor(int itemId, int sid)
{
    const Pd& pd = Gfun::Ins().pd;
    // A worn piece takes up a place in its category: 29 rows held and one worn make 30, which is
    // the limit. The test for gear comes first so that categories without a worn slot are not
    // looked up there.
    const bool isWorn = IsGearSid(sid) && pd.soubiItemData[sid].id != ItemNone;
    if (pd.haveItemNum[sid] + isWorn >= MaxItemRows)
        return false;
    // One full stack of the same item with hosei 0 is enough to refuse. Rows with another hosei do
    // not count against it.
    return std::ranges::none_of(pd.arrayID[sid].haveItemData, [&](const Gdb::ItemData& row) {
        return row.id == itemId && row.hosei == 0 && row.num >= MaxStack;
    });
}

std::string ProductName(int recipe)
{
    const Gfun& gfun = Gfun::Ins();
    // The ore recipe goes by a general name because the kind of ore is drawn only when it is made.
    return recipe == OreRecipe ? gfun.localizeString(Ore) : gfun.localizeItemName(Recipes[recipe].itemId);
}

std::string TwoDigits(int number)
{
    // 7 becomes "07" and 12 stays "12"; numbers of three digits are not cut.
    return (number < 10 ? "0" : "") + std::to_string(number);
}

std::string IngredientRow(int itemId, int held, int needed)
{
    std::string row = Gfun::Ins().localizeItemName(itemId);
    // Counts characters and not bytes, since a Japanese character takes several bytes in UTF-8. A
    // name of three characters gets five full-width spaces, which lines up the counts; a name of
    // eight or more gets none.
    for (size_t length = engine::Utf8::Length(row); length < IngredientNameWidth; ++length)
        row += "　";
    return row + " " + TwoDigits(held) + "/" + TwoDigits(needed);
}

} // namespace

void Panel01Controller::OnClick_ZairyouWatasuMenu()
{
    if (!TryOpenWindow())
        return;
    Init_ZairyoMakeData();
    InitZairyoPanel();
    panelZairyoMain->SetActive(true);
}

void Panel01Controller::OnClick_CloseZairyoWatasuMenu(bool se)
{
    panelZairyoMain->SetActive(false);
    if (se)
        SeController::Ins().Se_Play(SeCancel);
    Event_Flag_OFF(false);
}

void Panel01Controller::Init_ZairyoMakeData()
{
    for (int recipe = 1; recipe <= RecipeCount; ++recipe) {
        itemIdZairyoMake[recipe] = Recipes[recipe].itemId;
        sidMakeDougu[recipe] = Gdb::Ins().itemData[Recipes[recipe].itemId].sid;
        int& kinds = needsZairyoKinds[recipe];
        // kinds refers to the field, which keeps its value between openings. Without the reset a
        // second opening would count on from the first and write past the recipe's own places.
        kinds = 0;
        for (const Ingredient& ingredient : Recipes[recipe].ingredients) {
            // The first empty entry ends the recipe, so ingredients in the table must stand
            // without gaps.
            if (ingredient.itemId == ItemNone)
                break;
            ++kinds;
            needsItemID[recipe][kinds] = ingredient.itemId;
            needsItemCount[recipe][kinds] = ingredient.count;
        }
    }
}

void Panel01Controller::InitZairyoPanel()
{
    for (int recipe = 1; recipe <= RecipeCount; ++recipe) {
        const bool isKnown = Gfun::Ins().pd.gameSwitch[Recipes[recipe].gameSw] == SwitchOn;
        textZairyoItemList[recipe]->SetText(isKnown ? ProductName(recipe) : "");
        goZairyoItemList[recipe]->SetActive(isKnown);
    }
    // 0 means that no recipe is picked. The make button is hidden along with the recipe, so it
    // cannot be pressed in this state.
    nowSelectZairyoListNum = 0;
    imageSelectZairyoList->enabled = false;
    SetRecipeWindow(false, 0);
}

void Panel01Controller::OnClickZairyoItemList(const engine::Node& pressed)
{
    // Compares whole names, so "Text_Item1" does not also match "Text_Item10". A name that matches
    // no row leaves the earlier choice in place.
    for (int recipe = 1; recipe <= RecipeCount; ++recipe)
        if (pressed.name == "Text_Item" + std::to_string(recipe))
            nowSelectZairyoListNum = recipe;
    imageSelectZairyoList->Owner().position = {HighlightX, pressed.position.y - HighlightDrop};
    imageSelectZairyoList->enabled = true;
    SeController::Ins().Se_Play(SeCursor);
    ShowRecipe(nowSelectZairyoListNum);
}

void Panel01Controller::ShowRecipe(int listNum)
{
    // Called here for the rows it writes; its answer is not needed until the make button is
    // pressed.
    Check_ZairyoMakeDougu(listNum);
    ShowZairyoRightWindowContents(needsZairyoKinds[listNum]);
}

/// Writes the ingredient rows, and says whether there is enough of everything. Strengthened gear is never counted.
bool Panel01Controller::Check_ZairyoMakeDougu(int listNum)
{
    bool hasAll = true;
    for (int k = 1; k <= needsZairyoKinds[listNum]; ++k) {
        haveItemCount[k] = Gfun::Ins().Check_HaveItemNum(needsItemID[listNum][k], true);
        const bool isEnough = haveItemCount[k] >= needsItemCount[listNum][k];
        textZairyou[k]->SetText(IngredientRow(needsItemID[listNum][k], haveItemCount[k], needsItemCount[listNum][k]));
        textZairyou[k]->SetColor(isEnough ? EnoughColor : ShortColor);
        // Gathers the answer without leaving the loop early, so the rows after a missing
        // ingredient are written too.
        hasAll = hasAll && isEnough;
    }
    return hasAll;
}

void Panel01Controller::ShowZairyoRightWindowContents(int ingredientCount)
{
    textZairyouItemName->SetText(ProductName(nowSelectZairyoListNum));
    SetRecipeWindow(true, ingredientCount);
}

void Panel01Controller::SetRecipeWindow(bool isShown, int ingredientCount)
{
    for (const engine::Text* text : {textZairyouFix1, textZairyouFix2, textZairyouFix3, textZairyouItemName})
        text->Owner().SetActive(isShown);
    // Rows beyond the recipe's count are hidden: with a count of 2, rows 1 and 2 are shown. This
    // keeps an earlier, longer recipe from leaving rows behind.
    for (int k = 1; k <= MaxIngredients; ++k)
        textZairyou[k]->Owner().SetActive(k <= ingredientCount);
    buttonZairyoMake->SetActive(isShown);
}

void Panel01Controller::OnClickDouguMake()
{
    Gfun& gfun = Gfun::Ins();
    const int recipe = nowSelectZairyoListNum;
    if (!Check_ZairyoMakeDougu(recipe)) {
        gfun.ShowWarning(gfun.localizeString(NotEnough));
        return;
    }
    // Both refusals come before anything is taken, so a refused attempt costs no ingredients and
    // leaves the window open.
    if (!HasRoomFor(itemIdZairyoMake[recipe], sidMakeDougu[recipe])) {
        WarnCategoryFull(sidMakeDougu[recipe]);
        return;
    }

    // Passes the same true as the count in Check_ZairyoMakeDougu, so strengthened gear is neither
    // counted nor used up.
    for (int k = 1; k <= needsZairyoKinds[recipe]; ++k)
        gfun.LostItemAtItemId(needsItemID[recipe][k], needsItemCount[recipe][k], true);
    // Closing releases the window's lock, so it has to come before the talk, which needs the lock
    // for itself.
    OnClick_CloseZairyoWatasuMenu(false);

    // Item and talk travel together, so Grandpa speaks of the ore that was really drawn.
    const Product product = recipe == OreRecipe ? DrawOre() : Product{itemIdZairyoMake[recipe], Recipes[recipe].talk};
    Call_TonuTalk(product.talk);
    gfun.GetItemAtItemId(product.itemId, 0);
}

void Panel01Controller::WarnCategoryFull(int sid)
{
    Gfun& gfun = Gfun::Ins();
    // The category's name is put into the same language before it fills the placeholder; for tools
    // the English text becomes "Tool Full of items!".
    gfun.ShowWarning(gfun.localizeString(CategoryFull, {{"category", gfun.localizeString(CategoryNames[sid])}}));
}
