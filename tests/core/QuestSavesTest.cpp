#include "core/Gfun.h"
#include "core/save/CheckRecord.h"
#include "quest/QuestFixture.h"

// A record that the game itself makes must never be mistaken for a damaged one.
TEST_F(QuestTest, WhatEveryDungeonWritesPassesTheChecksOfLoading)
{
    for (int dnum = 1; dnum <= DanjonCount; ++dnum) {
        for (const int hosei : {0, MaxHosei}) {
            Enter(dnum);
            UseSeed(dnum);
            PrepareAtHome(std::max(hosei, 1), {ItemLightCap, ItemWingPoncho, ItemLightClaws, ItemClimbingBoots}, hosei);
            pd.BoukenDanjonNumber = dnum;
            pd.BoukenMokuhyouKaisou = Gdb::Ins().DanjonMaxKaisou[dnum];
            Script(dnum).CreateBoukenData(pd.BoukenMokuhyouKaisou);
            ASSERT_GT(pd.rirekiTurn[1], 0);
            EXPECT_NO_THROW(CheckRecord(pd)) << "dungeon " << dnum << ", bonus " << hosei;
        }
    }
}
