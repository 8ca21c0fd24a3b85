/*
 * Writes the quest's log: the Print methods choose icon, colour, switch and text, PrintBoukenData
 * checks the room left, and WriteRecord fills the row and raises its switch. The dungeon number
 * and the floor fields are stamped on a row, so they must be set before it is printed. Rows held
 * back at the end go through PrintClosingRow.
 */
#include "quest/DanjonEventController.h"

#include "quest/QuestState.h"
#include "quest/text/JourneyLines.h"

using namespace quest;

namespace {

// The end of a log is kept free, so that even an endless walk in the fog loses neither its story nor its ending.
constexpr int MostClosingRows = 4 + (MaxItemId + 2) / 3; // collapse, loss, rescue, summary, the finds three to a row
constexpr int MostSwitchRows = 16;                       // the fortress of fire has ten
// Three limits in a row: ordinary rows stop first, rows with a switch may use 16 more, and closing
// rows go on to the end of the log.
constexpr int LastSwitchRow = MaxLogRows - MostClosingRows;
constexpr int LastOrdinaryRow = LastSwitchRow - MostSwitchRows;

// Leaves a switch that is not off as it is, except the true ending's, which goes back to
// SwitchRaised even from SwitchOn.
void RaiseSwitch(int gameSw)
{
    // The true ending can be earned again on another game level.
    if (IsOff(gameSw) || gameSw == SwTrueEnding)
        Player().gameSwitch[gameSw] = SwitchRaised;
}

} // namespace

void DanjonEventController::PrintBoukenData(int iconNum, int backColorNum, int showOnSw, std::string message, int flg)
{
    // The last row written is in turn, so the next one lands on the limit at most. A row past it
    // is dropped without notice, and its switch is not raised.
    if (turn < (showOnSw == NoSwitch ? LastOrdinaryRow : LastSwitchRow))
        WriteRecord(iconNum, backColorNum, showOnSw, std::move(message), flg);
}

void DanjonEventController::PrintClosingRow(int iconNum, int backColorNum, std::string message, int flg)
{
    if (turn < MaxLogRows)
        WriteRecord(iconNum, backColorNum, NoSwitch, std::move(message), flg);
}

void DanjonEventController::WriteRecord(int iconNum, int backColorNum, int showOnSw, std::string message, int flg)
{
    Pd& pd = Player();
    // Counted up before use, so the first row after turn 0 is row 1.
    Gdb::BoukenData& record = pd.arrayBD[1].boukenData[++turn];
    record.dnum = danjonNumber;
    record.danjonName = Gfun::Ins().GetDanjonName(danjonNumber);
    record.kaisou = nowKai;
    record.startKaisou = startKai;
    record.mokuhyouKaisou = endKai;
    record.message = std::move(message);
    record.iconNum = iconNum;
    record.backColorNum = backColorNum;
    record.showOnSw = showOnSw;
    record.flg = flg;
    // Status and gear go in as they stand now, so change them before printing the row that tells
    // of it.
    record.KelpoData = pd.tmpKelpoStatus;
    record.soubiData = pd.tmpSoubiData;
    RaiseSwitch(showOnSw);
}

void DanjonEventController::Print_Enter_Danjon(int gameSw)
{
    Print_Normal_Message(Localized(lines::journey::Enters, {{"dungeon", Gfun::Ins().GetDanjonName(danjonNumber)}}),
                         IconDanjonEmblem(danjonNumber), BackQuest, gameSw);
    // Treasure draws are counted per quest, so the counts start again here.
    nowBoukenGetItemNum.fill(0);
}

void DanjonEventController::Print_Came_Floor(int gameSw)
{
    const Gfun& gfun = Gfun::Ins();
    const Placeholders place = {{"dungeon", gfun.GetDanjonName(danjonNumber)},
                                {"floor", gfun.GetKaisouName(danjonNumber, nowKai)}};
    PrintBoukenData(IconFloor, BackQuest, gameSw, Localized(lines::journey::FloorBegins, place), FloorStart);
}

void DanjonEventController::Print_Wakaremichi(int gameSw)
{
    Print_Normal_Message(Localized(lines::journey::Fork), IconFork, BackPlain, gameSw);
}

void DanjonEventController::Print_Normal_Walk(int gameSw)
{
    Print_Normal_Message(Localized(lines::journey::Walks), IconWalk, BackPlain, gameSw);
}

void DanjonEventController::Print_Normal_Message(std::string message, int icon, int color, int gameSw)
{
    PrintBoukenData(icon, color, gameSw, std::move(message), NormalRow);
}

void DanjonEventController::Print_KeyEvent_Message(std::string message, int icon, int color, int gameSw)
{
    PrintBoukenData(icon, color, gameSw, std::move(message), KeyEventRow);
}

void DanjonEventController::Print_KeyEvent_Message_NoIcon(std::string message, int gameSw)
{
    // The row has the key event colour but keeps NormalRow as its flag, unlike one from
    // Print_KeyEvent_Message.
    Print_Normal_Message(std::move(message), IconNone, BackKeyEvent, gameSw);
}

void DanjonEventController::Print_NormalChamiEvent_Message(std::string message, int gameSw)
{
    Print_Normal_Message(std::move(message), IconCompanion, BackPlain, gameSw);
}

void DanjonEventController::Print_KeyChamiEvent_Message(std::string message, int gameSw)
{
    Print_Normal_Message(std::move(message), IconCompanion, BackKeyEvent, gameSw);
}

void DanjonEventController::Print_Blank(int num)
{
    for (int row = 0; row < num; ++row)
        Print_Normal_Message("", IconNone, BackPlain, NoSwitch);
}

void DanjonEventController::GameSwOn(int gameSw)
{
    // Takes effect even when the log is full, as no row is involved.
    Player().gameSwitch[gameSw] = SwitchOn;
}

void DanjonEventController::GameSwOff(int gameSw)
{
    Player().gameSwitch[gameSw] = SwitchOff;
}
