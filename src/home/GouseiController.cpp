// The synthesis menu, its confirmation and the synthesis itself.
#include "home/GouseiController.h"

#include "core/Gfun.h"
#include "core/SeController.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "home/Panel01Controller.h"
#include "talk/TalkCodes.h"

#include <algorithm>
#include <tuple>

namespace {

// The four texts stand in the order Japanese, English, Vietnamese, Chinese. The words in braces
// are keys that the caller hands to localizeString, so a key must be spelled alike here and there.
constexpr Text4 Soubi1Label = {"装備１: {name}", "Equi1: {name}", "thiết bị1: {name}", "装备1: {name}"};
constexpr Text4 Soubi2Label = {"装備２: {name}", "Equi2: {name}", "thiết bị2: {name}", "装备2: {name}"};
constexpr Text4 KousekiLabel = {"鉱石: {name}", "Ore: {name}", "Quặng: {name}", "矿石: {name}"};

constexpr Text4 AtItsStrongest = {"{name}は これ以上 強く できません。", "{name} cannot be stronger than this.",
                                  "{name} không thể mạnh hơn thế này.", "{name} 不可能比这更强。"};
constexpr Text4 ChooseItems = {"合成する アイテムを 選択して ください！", "Choose items to synthesize!",
                               "Chọn bài để tổng hợp!", "选择要合成的物品！"};
constexpr Text4 CannotCombine = {"{first}と\n{second}を\n{ore}で 合成 することは できません！",
                                 "{first} and {second} cannot be combined with {ore}!",
                                 "{first} và {second} không thể kết hợp với {ore}!",
                                 "{first} 和 {second} 不能与 {ore}组合！"};
// The result comes last in Japanese but first in the other languages, which is why the parts are
// filled in by name and not by position.
constexpr Text4 Completed = {"{first} と\n{second} を\n{ore} で合成して\n{result} が完成した！",
                             "{result} is completed by combining {first} and {second} with {ore}.",
                             "{result} được hoàn thành bằng cách kết hợp {first} và {second} với {ore}.",
                             "{result} 是由 {first} 和 {second} 与 {ore}结合完成的。"};

struct Ore
{
    int itemId;
    // When false, the second piece must have the same id as the first.
    bool joinsDifferentItems;
    // Added to the gain of each synthesis, on top of what the second piece brings.
    int extraBonus;
};

constexpr Ore Ores[] = {
    {ItemCopperOre, false, 0},  {ItemGoldOre, false, 1},  {ItemMithrilOre, true, 2},
    {ItemCopperOreSp, true, 0}, {ItemGoldOreSp, true, 0},
};

const Ore* FindOre(int itemId)
{
    // The search returns the end of the array for an id that is no ore; callers get null instead.
    const Ore* ore = std::ranges::find(Ores, itemId, &Ore::itemId);
    return ore == std::end(Ores) ? nullptr : ore;
}

std::string NameOf(const Gdb::ItemData& item)
{
    return Gfun::Ins().GetSoubiNameAddHosei(item, true);
}

std::string CountSuffix(int count)
{
    // One copy gets no suffix, three give " x3".
    return count >= 2 ? " x" + std::to_string(count) : "";
}

/// The list row that holds further copies of a picked item. Without one it is row 0, which holds nothing.
int RowOfSpares(const Gdb::ItemData& item)
{
    // A spare must match in both id and bonus, so a +2 piece is not counted as a copy of a plain
    // one.
    const Pd& pd = Gfun::Ins().pd;
    for (int row = 1; row <= pd.haveItemNum[item.sid]; ++row) {
        const Gdb::ItemData& listed = pd.arrayID[item.sid].haveItemData[row];
        if (listed.id == item.id && listed.hosei == item.hosei)
            return row;
    }
    return 0;
}

int CountSpares(const Gdb::ItemData& item)
{
    return Gfun::Ins().pd.arrayID[item.sid].haveItemData[RowOfSpares(item)].num;
}

void UseUpSpares(const Gdb::ItemData& item, int count)
{
    // The picked copy has already left the list, so a single synthesis arrives here with a count
    // of 0. The list must then stay untouched, as RowOfSpares may be 0.
    if (count > 0)
        Gfun::Ins().LostItemAtRenban(item.sid, RowOfSpares(item), count);
}

} // namespace

void GouseiController::OnClickGouseiMenu()
{
    // The lock is held until OnClickGouseiYameru, so a second click cannot run Delete_All over
    // picks that are still out of the player record.
    if (Gdb::Ins().isEventing)
        return;
    Gdb::Ins().isEventing = true;
    isGouseiMode = true;
    SeController::Ins().Se_Play(SeDecide);
    Delete_All();
    panelGouseiMainMenu->SetActive(true);
    panelTalk->SetActive(false);
}

void GouseiController::OnClickGouseiYameru(bool se)
{
    if (se)
        SeController::Ins().Se_Play(SeCancel);
    // After a synthesis the picks are already blank with origin 0, so nothing is given back then.
    // On a plain exit this returns them.
    Release_All();
    Gdb::Ins().isEventing = false;
    isGouseiMode = false;
    panelGouseiMainMenu->SetActive(false);
    Panel01Controller::Ins().textTalk->SetText("");
    panelTalk->SetActive(true);
}

/// Forgets the picks without giving them back.
void GouseiController::Delete_All()
{
    tmpSoubi1 = tmpSoubi2 = tmpKouseki = Gdb::Ins().blankItemData;
    soubi1ItemPosNum = soubi2ItemPosNum = kousekiItemPosNum = 0;
    gouseiSid = SidNone;
    nowSelectGouseiItem = PickNothing;
    ShowPicks();
}

void GouseiController::ShowPicks()
{
    const auto show = [](engine::Text* text, engine::Node* release, const Text4& label, int origin,
                         const std::string& name) {
        // A piece that was being worn is marked with "E " before its name.
        text->SetText(Gfun::Ins().localizeString(label, {{"name", origin == equippedRow ? "E " + name : name}}));
        release->SetActive(origin != 0);
    };
    show(textSoubi1, button_Soubi1_Kaijo, Soubi1Label, soubi1ItemPosNum, NameOf(tmpSoubi1));
    show(textSoubi2, button_Soubi2_Kaijo, Soubi2Label, soubi2ItemPosNum, NameOf(tmpSoubi2));
    show(textKouseki, button_Kouseki_Kaijo, KousekiLabel, kousekiItemPosNum, tmpKouseki.name);
}

void GouseiController::OnClickGouseiJikkou(bool isAll)
{
    if (const std::string refusal = Refusal(); !refusal.empty()) {
        Gfun::Ins().ShowWarning(refusal);
        return;
    }
    // The number has to be set before ResultFits, because both the spares used and the
    // strengthened bonus are worked out from it.
    gouseiKaisuu = isAll ? CountPossibleSyntheses() : 1;
    if (!ResultFits()) {
        Panel01Controller::WarnCategoryFull(gouseiSid);
        return;
    }
    const std::string count = CountSuffix(gouseiKaisuu);
    // Only the second piece and the ore carry the count: however many syntheses are run, they all
    // go into one first piece.
    textGouseiWarningItem->SetText(textSoubi1->GetText() + "\n" + textSoubi2->GetText() + count + "\n" +
                                   textKouseki->GetText() + count);
    panelGouseiWarning->SetActive(true);
}

void GouseiController::OnClickGouseiWarningYes()
{
    panelGouseiWarning->SetActive(false);
    // The synthesis must come before the menu closes, since closing gives back any picks still
    // held. The talk afterwards reads the names that Action_Gousei has stored.
    Action_Gousei();
    OnClickGouseiYameru(false);
    Panel01Controller::Ins().Call_TonuTalk(TalkGouseiDone);
}

void GouseiController::OnClickGouseiWarningNo(bool se)
{
    if (se)
        SeController::Ins().Se_Play(SeCancel);
    panelGouseiWarning->SetActive(false);
}

std::string GouseiController::ResultMessage() const
{
    return Gfun::Ins().localizeString(
        Completed,
        {{"first", strBefore1Name}, {"second", strBefore2Name}, {"ore", strBefore3Name}, {"result", strAfterName}});
}

bool GouseiController::IsOre(int itemId)
{
    return FindOre(itemId) != nullptr;
}

bool GouseiController::CanBeSoubi2(const Gdb::ItemData& item) const
{
    // While no ore is picked, only a piece with the first one's id qualifies. With mithril ore any
    // real item does, and with gold ore again only the same id.
    const Ore* ore = FindOre(tmpKouseki.id);
    return item.id == tmpSoubi1.id || (item.id != ItemNone && ore && ore->joinsDifferentItems);
}

/// Why the picks cannot be synthesized, or nothing when they can.
std::string GouseiController::Refusal() const
{
    const Gfun& gfun = Gfun::Ins();
    // Tested before the missing picks, so the player learns of it without having to choose the
    // rest.
    if (tmpSoubi1.hosei >= MaxHosei)
        return gfun.localizeString(AtItsStrongest, {{"name", NameOf(tmpSoubi1)}});
    if (soubi1ItemPosNum == 0 || soubi2ItemPosNum == 0 || kousekiItemPosNum == 0)
        return gfun.localizeString(ChooseItems);
    // The ore can be changed or given back after the second piece was picked, so the pairing is
    // tested again here.
    if (!CanBeSoubi2(tmpSoubi2))
        return gfun.localizeString(
            CannotCombine,
            {{"first", textSoubi1->GetText()}, {"second", textSoubi2->GetText()}, {"ore", textKouseki->GetText()}});
    return "";
}

int GouseiController::CountPossibleSyntheses() const
{
    // A second piece taken from the equipment slot allows one synthesis only, whatever copies the
    // list holds.
    const int spareGear = soubi2ItemPosNum == equippedRow ? 0 : CountSpares(tmpSoubi2);
    // The 1 stands for the picked copies, which are no longer in the list. With 3 spare pieces and
    // 2 spare ores this gives 1 + 2 = 3.
    return 1 + std::min(spareGear, CountSpares(tmpKouseki));
}

Gdb::ItemData GouseiController::Strengthened() const
{
    // A plain second piece counts as 1. A +3 piece with mithril ore gains 3 + 2 = 5 each time, so
    // two syntheses add 10 before the cap at MaxHosei. The ore must be one of Ores, as the lookup
    // is used without a null check.
    const int gain = (tmpSoubi2.hosei != 0 ? tmpSoubi2.hosei : 1) + FindOre(tmpKouseki.id)->extraBonus;
    Gdb::ItemData result = tmpSoubi1;
    result.hosei = std::min(result.hosei + gain * gouseiKaisuu, MaxHosei);
    return result;
}

/// The spare gear goes first, as that may free the row that the result needs. False when the result has no place.
bool GouseiController::ExchangeGearForResult() const
{
    // One fewer than the syntheses, because the picked copy was taken out when it was chosen.
    UseUpSpares(tmpSoubi2, gouseiKaisuu - 1);
    if (soubi1ItemPosNum != equippedRow)
        return Gfun::Ins().GetItem(Strengthened(), 0);
    // A first piece that was worn returns to its slot, so it needs no row in the list.
    Gfun::Ins().pd.soubiItemData[gouseiSid] = Strengthened();
    return true;
}

/// Tries the exchange, and puts the list and the slot back as they were.
bool GouseiController::ResultFits() const
{
    Pd& pd = Gfun::Ins().pd;
    // The tie holds references, so assigning to it writes straight into the player record, while
    // the tuple below holds copies. Both pieces share gouseiSid, hence one category is enough. The
    // ore is used up outside the exchange and needs no copy.
    auto belongings = std::tie(pd.arrayID[gouseiSid], pd.haveItemNum[gouseiSid], pd.soubiItemData[gouseiSid]);
    const std::tuple<Gdb::ArrayItemData, int, Gdb::ItemData> before = belongings;
    const bool fits = ExchangeGearForResult();
    belongings = before;
    return fits;
}

void GouseiController::Action_Gousei()
{
    // The names are built first, as Delete_All blanks the picks they come from.
    strBefore1Name = NameOf(tmpSoubi1);
    strBefore2Name = NameOf(tmpSoubi2) + CountSuffix(gouseiKaisuu);
    strBefore3Name = NameOf(tmpKouseki) + CountSuffix(gouseiKaisuu);
    strAfterName = NameOf(Strengthened());
    ExchangeGearForResult();
    UseUpSpares(tmpKouseki, gouseiKaisuu - 1);
    // The picks are used up now, so they are forgotten rather than released, which would hand them
    // back.
    Delete_All();
}
