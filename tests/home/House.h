#pragma once

#include "core/Gfun.h"
#include "home/MenuController.h"
#include "home/Panel01Controller.h"
#include "support/Game.h"

#include <gmock/gmock.h>

/// The house tab of an English game whose cat has been on one quest.
class House : public testing::Test
{
protected:
    void SetUp() override
    {
        game.EnterHome();
        pd().boukenKiroku[Cave].boukenNum = 1;
    }

    static Pd& pd() { return Gfun::Ins().pd; }
    static Panel01Controller& house() { return Panel01Controller::Ins(); }
    static bool IsLocked() { return Gdb::Ins().isEventing; }
    static int Held(int itemId) { return Gfun::Ins().Check_HaveItemNum(itemId, false); }

    static void Give(int itemId, int count = 1, int hosei = 0)
    {
        while (count-- > 0)
            ASSERT_TRUE(Gfun::Ins().GetItemAtItemId(itemId, hosei));
    }

    /// Adds rows of the item, each with a bonus of its own, until its list has that many.
    static void FillList(int itemId, int rows)
    {
        const int& used = pd().haveItemNum[Gdb::Ins().itemData[itemId].sid];
        for (int hosei = 1; hosei <= rows && used < rows; ++hosei)
            Give(itemId, 1, hosei);
    }

    void RedrawMenu()
    {
        MenuController::Ins().OnClickMenu01(true);
        game.Step();
    }

    void SwitchOnAndRedraw(int gameSw)
    {
        pd().gameSwitch[gameSw] = SwitchOn;
        RedrawMenu();
    }

    void SendCatAway()
    {
        pd().fBoukenchu = true;
        pd().BoukenDanjonNumber = Cave;
        pd().BoukenMokuhyouKaisou = 5;
        pd().tmpKelpoStatus = pd().KelpoStatus;
        pd().StartTime = game.clock.now;
        pd().EndTime = game.clock.now + std::chrono::minutes(30); // the length of that quest
        RedrawMenu();
    }

    void Tap(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            game.Tap(name);
    }

    /// Taps through the talk that is under way, and returns its lines.
    std::vector<std::string> HearOut()
    {
        const int talk = house().nowTonuTalkNum;
        std::vector<std::string> lines;
        do {
            if (house().nextStatus == Panel01Controller::LineTyping)
                game.Tap("TalkBox");
            game.RunUntil([&] { return game.IsShown("Next"); });
            lines.push_back(game.Texts("TalkBox").at(0));
            game.Tap("TalkBox");
            game.RunUntil([&] { return house().nextStatus != Panel01Controller::LineTapped; });
        } while (house().nowTonuTalkNum == talk && house().nowTonuTalkCnt > std::ssize(lines));
        return lines;
    }

    void ExpectRefusal(const std::string& message)
    {
        EXPECT_THAT(game.TextOf("Warning"), testing::HasSubstr(message));
        game.Tap("WarningOK");
    }

    Game game;
};
