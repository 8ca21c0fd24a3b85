/*
 * Fills the log tab's side panel from the shown log and tints it by Kelpo's health.
 * UpdateRirekiDisplay runs the four writers in turn, and each of them looks up its own row through
 * ShownRow, so pd.showKirokuNumber and pd.showTurnNumber must be set before the call. The title
 * comes from row 1 of the log, while status and equipment come from the row at showTurnNumber.
 * ShowHealth stands apart: its caller hands it the status.
 */
#include "home/Panel03Controller.h"

#include "core/Gfun.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "home/StatusLabels.h"

namespace {

using namespace StatusLabels;
using engine::Color;

// ShowHealth tells a collapsed Kelpo by comparing with this colour, so it must differ from the
// other three.
constexpr Color Collapsed = Color::FromBytes(255, 180, 168, 240);
constexpr Color InDanger = Color::FromBytes(255, 228, 168, 240);
constexpr Color Hurt = Color::FromBytes(255, 255, 168, 240);
constexpr Color Well = Color::FromBytes(216, 216, 216, 240);

constexpr Text4 Tool1 = {"道具1: ", "Tool1: ", "Công cụ1: ", "工具1: "};
constexpr Text4 Tool2 = {"道具2: ", "Tool2: ", "Công cụ2: ", "工具2: "};

// The bounds belong to the worse state: of 50 health, 0 is Collapsed, 10 is InDanger, 25 is Hurt
// and 26 is Well.
Color HealthColor(const Gdb::MyStatus& status)
{
    const auto hp = static_cast<float>(status.hp);
    const auto max = static_cast<float>(status.TotalMaxHP());
    // Tested before hp, since a status with no maximum and hp 0 would otherwise count as
    // collapsed.
    if (max == 0)
        return Well;
    if (hp <= 0)
        return Collapsed;
    if (hp <= max * 0.2f)
        return InDanger;
    return hp <= max * 0.5f ? Hurt : Well;
}

void ShowLine(engine::Text* text, const Text4& label, const std::string& value)
{
    text->SetText(Gfun::Ins().localizeString(label) + value);
}

} // namespace

void Panel03Controller::UpdateRirekiDisplay()
{
    UpdateRirekiTitle();
    UpdateRirekiDanjonName();
    UpdateRirekiKelpoStatus();
    UpdateRirekiSoubi();
}

// Empties every text that UpdateRirekiDisplay writes, labels included, so that nothing of an
// earlier log stays. Colours and pictures keep their state.
void Panel03Controller::UpdateBoukenNashiRireki()
{
    for (engine::Text* text :
         {textKirokuName, textKirokuDanjonName, texKirokuLv, texKirokuExp, texKirokuLvUP, texKirokuHP, texKirokuATK,
          texKirokuDEF, texKirokuSPD, texKirokuJUMP, texKirokuLUCK, textAtamaSoubi, textKaradaSoubi, textMaeashiSoubi,
          textUshiroashiSoubi, textDougu1Soubi, textDougu2Soubi})
        text->SetText("");
}

void Panel03Controller::UpdateRirekiTitle()
{
    Pd& pd = Gfun::Ins().pd;
    const int entry = pd.showKirokuNumber;
    const Gdb::BoukenData& first = ShownRow(1);
    // Parsed anew from the stored text at each display; text that does not parse gives a default
    // DateTime, so the title still gets a time.
    pd.rirekiStartTime[entry] = engine::DateTime::Parse(pd.strRirekiStartTime[entry]).value_or(engine::DateTime());
    // Entry 3 reads "No.03" and entry 12 "No.12". The floor named here is the quest's target, not
    // the one reached.
    textKirokuName->SetText(std::string("No.") + (entry < 10 ? "0" : "") + std::to_string(entry) + "  " +
                            pd.rirekiStartTime[entry].ToMinuteString() + "\n" + first.danjonName + " " +
                            Gfun::Ins().GetKaisouName(first.dnum, first.mokuhyouKaisou));
}

void Panel03Controller::UpdateRirekiDanjonName()
{
    const Gdb::BoukenData& row = ShownRow(Gfun::Ins().pd.showTurnNumber);
    // The name is taken from row 1, but the floor from the top row, so it changes as the list
    // moves.
    textKirokuDanjonName->SetText(ShownRow(1).danjonName + " " + Gfun::Ins().GetKaisouName(row.dnum, row.kaisou));
}

void Panel03Controller::UpdateRirekiKelpoStatus()
{
    const Gfun& game = Gfun::Ins();
    const Gdb::MyStatus& status = ShownRow(game.pd.showTurnNumber).KelpoData;
    ShowLine(texKirokuLv, Level, std::to_string(status.lv));
    ShowLine(texKirokuExp, Experience, std::to_string(status.exp));
    ShowLine(texKirokuLvUP, NextLevel, game.GetNextLvExp(status));
    ShowLine(texKirokuHP, Health, std::to_string(status.hp));
    ShowLine(texKirokuATK, Attack, std::to_string(status.TotalATK()));
    ShowLine(texKirokuDEF, Defence, std::to_string(status.TotalDEF()));
    ShowLine(texKirokuSPD, JapaneseOr("速: ", "SPD : "), StarsWithPlaces(status.spd));
    ShowLine(texKirokuJUMP, JapaneseOr("跳: ", "JUMP: "), StarsWithPlaces(status.jump));
    ShowLine(texKirokuLUCK, JapaneseOr("運: ", "LUCK: "), StarsWithPlaces(status.luck));
}

void Panel03Controller::UpdateRirekiSoubi()
{
    const Gfun& game = Gfun::Ins();
    const Gdb::SoubiData& worn = ShownRow(game.pd.showTurnNumber).soubiData;
    ShowLine(textAtamaSoubi, Head, game.GetSoubiNameAddHosei(worn.Atama, true));
    ShowLine(textKaradaSoubi, Body, game.GetSoubiNameAddHosei(worn.Karada, true));
    ShowLine(textMaeashiSoubi, Foreleg, game.GetSoubiNameAddHosei(worn.Maeashi, true));
    ShowLine(textUshiroashiSoubi, HindLeg, game.GetSoubiNameAddHosei(worn.Ushiroashi, true));
    ShowLine(textDougu1Soubi, Tool1, game.GetSoubiNameAddHosei(worn.Dougu1, true));
    ShowLine(textDougu2Soubi, Tool2, game.GetSoubiNameAddHosei(worn.Dougu2, true));
}

void Panel03Controller::ShowHealth(const Gdb::MyStatus& status)
{
    const Color color = HealthColor(status);
    imagePanelStatus->SetColor(color);
    imagePanelDanjon->SetColor(color);
    // Exactly one of the two pictures is active after this.
    imageKelpoDown->SetActive(color == Collapsed);
    imageKelpoWalk->SetActive(color != Collapsed);
}
