/*
 * Fills the talk table: Init numbers the rows, then calls each chapter and has Enter copy its
 * talks over the rows that they name.
 */
#include "talk/TonuTalkController.h"

#include "talk/Talks.h"

namespace {

void Enter(TonuTalkController& table, const Talk& talk)
{
    Gdb::TonuTalkData& row = table.tonuTalkData[talk.number];
    row.getItemNum = talk.itemId;
    row.strCnt = static_cast<int>(talk.lines.size());
    // Lines count from 1 in the table but from 0 in the Talk, so slot 0 keeps its initial value.
    for (int line = 1; line <= row.strCnt; ++line) {
        table.seTonuTalk[talk.number][line] = talk.sounds[line - 1];
        for (int language = 0; language < LanguageCount; ++language)
            table.localizeTonuTalk[language][talk.number][line] = talk.lines[line - 1][language];
    }
}

} // namespace

void TonuTalkController::Init()
{
    for (int number = 1; number < TalkTableSize; ++number)
        tonuTalkData[number] = {.onGsw = number};

    for (const auto chapter : {HomecomingTalks, AwayTalks, ChamiTalks, WorkbenchTalks})
        for (const Talk& talk : chapter())
            Enter(*this, talk);
}
