// What Grandpa says at his workbench: crafting, ore extraction and strengthening.
#include "core/SoundCodes.h"
#include "talk/Talks.h"

namespace {

// Each Text4 is ordered Japanese, English, Vietnamese, Chinese, and the table is filled by that
// index, so two swapped strings would appear under the wrong language. Every talk in the list
// below uses this line: second in all of them except TalkGouseiDone, where it comes first.
constexpr Text4 Hammering = {"カンカンカンーーー", "Clang, Clang, Clang ...", "Clang, Clang, Clang ...",
                             "叮叮，叮叮，叮叮..."};

// Last line for the Head Light and the Divine Cap. It does not name the item, which lets one text
// end several talks. The English speaks of a single object, unlike the leg texts below, which say
// "them" for claws and boots.
constexpr Text4 InHeadBag = {
    "あたま 装備の ふくろに 入れて おいたから、 いるときに 使うんじゃよ。",
    "I've put it in the bag of the Head equipment, for whenever you need it.",
    "Ông đã để nó vào chỗ đồ đội đầu của cháu, khi nào cần thì dùng nhé.",
    "已经放进[头部]的袋子里了，需要的时候就用吧。",
};

// Ends the talks of the Wing's Poncho and the Divine Poncho. The bag is picked by hand in each
// Crafted call and nothing here compares it with the item's kind, so a new garment needs this text
// passed explicitly.
constexpr Text4 InBodyBag = {
    "からだ 装備の ふくろに 入れて おいたから、 いるときに 使うんじゃよ。",
    "I've put it in the bag of the Body equipment, for whenever you need it.",
    "Ông đã để nó vào chỗ đồ mặc trên thân của cháu, khi nào cần thì dùng nhé.",
    "已经放进[身体]的袋子里了，需要的时候就用吧。",
};

// Used by the Divine Claws alone. It is separate from the hind leg text because this line tells
// the player which bag to look in.
constexpr Text4 InForelegBag = {
    "まえ足 装備の ふくろに 入れて おいたから、 いるときに 使うんじゃよ。",
    "I've put them in the bag of the Foreleg equipment, for whenever you need them.",
    "Ông đã để nó vào chỗ đồ đeo chân của cháu, khi nào cần thì dùng nhé.",
    "已经放进[前腿]的袋子里了，需要的时候就用吧。",
};

// The Divine Boots use this text whole. The Climbing Boots take only its ja, vi and zh members and
// bring an English sentence of their own, so a change to the English here leaves that talk as it
// was, while a change to the other three reaches both.
constexpr Text4 InHindLegBag = {
    "後ろ足 装備の ふくろに 入れて おいたから、 いるときに 使うんじゃよ。",
    "I've put them in the bag of the Hind leg equipment, for whenever you need them.",
    "Ông đã để nó vào chỗ trang bị chân sau của cháu, khi nào cần thì dùng nhé.",
    "已经放进[后腿]的袋子里了，需要的时候就用吧。",
};

// Ends the talks of the Fire Tool and the Dive Tool, which go into the tool bag and not into one
// for a part of the body.
constexpr Text4 InToolBag = {
    "道具の ふくろに 入れて おいたから、 いるときに 使うんじゃよ。",
    "I've put it in the bag of the Tool, for whenever you need it.",
    "Cháu cất nó vào bụng chú cú giữ công cụ nhé, khi nào cần thì lấy ra dùng.",
    "已经放进[工具]的袋子里了，需要的时候就用吧。",
};

// Opens the three ore talks in place of an item's own start text. It names no ore, so the same
// words fit copper, gold and mithril, and the outcome is told only later: in the third line for
// copper and gold, in the fourth for mithril.
constexpr Text4 TryExtracting = {
    "ケルポや、 材料を 集めて くれて ありがとうよ。 どれ、 鉱石が とれるか ためして みよう。",
    "Thank you for gathering the materials, Kelpo. Let's see if there's any ore to be had from them.",
    "Cảm ơn Kelpo đã gom vật liệu nhé. Nào, để ông thử xem có tách được quặng không.",
    "凯波，谢谢你收集材料。来，看看能不能提炼出矿石。",
};

// Closes the three ore talks. It is line four for copper and gold but line five for mithril, whose
// talk has one line more.
constexpr Text4 InMaterialBag = {
    "材料の ふくろに 入れて おくから、 いるときに 使うんじゃよ。",
    "Into the materials bag it goes. Use it when you need it.",
    "Ông bỏ nó vào túi vật liệu đây, khi nào cần thì cháu dùng nhé.",
    "爷爷把它放进[材料]袋里，需要的时候就用吧。",
};

// He sets to work, hammers away, shows what he has made and puts it away.
Talk Crafted(int number, Text4 start, Text4 result, Text4 putAway)
{
    // Sounds pair with lines by position: start gets SeNone, Hammering SeCraftHammer and result
    // SeCrafted, while putAway has no sound listed. For the Fire Tool, the table thus gets a line
    // count of 4 and SeCrafted in slot 3, where the finished tool is shown. The leading SeNone
    // must stay, since without it the hammer would go with the thanks. A line inserted here needs
    // its sound at the same position.
    return {number, {start, Hammering, result, putAway}, {SeNone, SeCraftHammer, SeCrafted}};
}

} // namespace

// Builds a new list on each call. Every talk goes into the table row of its number, so the order
// of the entries does not matter, but each number must be at least 1 and below TalkTableSize, and
// of two talks with one number the later overwrites the row. A talk may have at most MaxTalkLines
// lines. The table keeps string_views, so the texts must outlive this vector, as string literals
// do.
std::vector<Talk> WorkbenchTalks()
{
    // Eleven of the thirteen entries fit the four lines of Crafted; the last two are written out.
    // Mithril adds a stammered line after the hammering, and its extra SeNone holds SeCrafted back
    // until line four, where the ore is named. TalkGouseiDone has no opening words: Hammering
    // comes with SeHammer, the next line with SeShine, and SeComplete falls on the third, which is
    // the same marker in all four languages. The spoken result follows as line four.
    return {
        Crafted(TalkMadeHeadLight,
                {"ケルポや、 材料を ありがとうよ。 これで 【ヘッドライト】が 作れるぞい。 ちょっと まって おれ。",
                 "Thank you for the materials, Kelpo! Now I can make the [Head Light]. Wait just a moment.",
                 "Kelpo và vật liệu đều có mặt đông đủ rồi! Giờ ông làm được [đầu nhẹ] đây. Cháu đợi một lát nhé.",
                 "凯波，谢谢你找来材料！这下能做[头灯]了，稍等一会儿。"},
                {"ほれ、 【ヘッドライト】の できあがりじゃ！ これが あれば うす暗い 道でも はっきり 見えるぞい。",
                 "There, the [Head Light]! With this, even the murkiest road is as clear as day.",
                 "Xong rồi, [đèn đầu] đây! Có nó thì đường mờ tối đến mấy cũng nhìn rõ mồn một.",
                 "瞧，[头灯]做好啦！有了它，再昏暗的路也看得清清楚楚。"},
                InHeadBag),

        Crafted(
            TalkMadeFireTool,
            {"ケルポや、 材料を ありがとうよ。 これで 【消火そうち】が 作れるぞい。 ちょっと まって おれ。",
             "Thank you for the materials, Kelpo! Now I can make the [Fire Tool]. Wait just a moment.",
             "Kelpo và vật liệu đều có mặt đông đủ rồi! Giờ ông làm được [công cụ chữa cháy] đây. Cháu đợi một lát nhé.",
             "凯波，谢谢你找来材料！这下能做[消火工具]了，稍等一会儿。"},
            {"ほれ、 【消火そうち】の できあがりじゃ！ 装備 すれば もえさかる 炎を けして 先へ すすめるぞい。",
             "There, the [Fire Tool]! Equip it and you can put out roaring flames and stroll right on.",
             "Xong rồi, [Công cụ chữa cháy] đây! Trang bị nó là cháu dập được lửa cháy rừng rực mà đi tiếp.",
             "瞧，[消火工具]做好啦！装备上它，就能扑灭熊熊大火继续前进。"},
            InToolBag),

        Crafted(
            TalkMadeWingPoncho,
            {"ケルポや、 材料を ありがとうよ。 これで 【ウィングポンチョ】が 作れるぞい。 ちょっと まって おれ。",
             "Thank you for the materials, Kelpo! Now I can make the [Wing's Poncho]. Wait just a moment.",
             "Kelpo và vật liệu đều có mặt đông đủ rồi! Giờ ông làm được [poncho của cánh] đây. Cháu đợi một lát nhé.",
             "凯波，谢谢你找来材料！这下能做[翅膀]了，稍等一会儿。"},
            {"ほれ、 【ウィングポンチョ】の できあがりじゃ！ 装備 すれば ジャンプ力が ぐーんと 上がるぞい。",
             "There, the [Wing's Poncho]! Put it on, and my, how high you'll jump!",
             "Xong rồi, [poncho của Wing] đây! Mặc nó vào là cháu nhảy cao vút lên cho xem.",
             "瞧，[翅膀]做好啦！穿上它，你就能跳得老高老高啦！"},
            InBodyBag),

        Crafted(
            TalkMadeClimbingBoots,
            {"ケルポや、 材料を ありがとうよ。 これで 【やまのぼりクツ】が 作れるぞい。 ちょっと まって おれ。",
             "Thank you for the materials, Kelpo! Now I can make the [Climbing Boots]. Wait just a moment.",
             "Kelpo và vật liệu đều có mặt đông đủ rồi! Giờ ông làm được [Mount Boots] đây. Cháu đợi một lát nhé.",
             "凯波，谢谢你找来材料！这下能做[攀登靴]了，稍等一会儿。"},
            {"ほれ、 【やまのぼりクツ】の できあがりじゃ！ 装備 すれば 山道が くずれても もう おちる ことは ないぞい。",
             "There, the [Climbing Boots]! Wear them and you won't fall, even where the mountain path crumbles.",
             "Xong rồi, [Mount Boots] đây! Đi đôi này thì đường núi có lở cháu cũng không ngã nữa.",
             "瞧，[攀登靴]做好啦！穿上它，山路塌了也不会再摔下去。"},
            {InHindLegBag.ja, "I've put them in the bag of the Hind Leg equipment, for whenever you need them.",
             InHindLegBag.vi, InHindLegBag.zh}),

        Crafted(TalkMadeDiveTool,
                {"ケルポや、 材料を ありがとうよ。 これで 【潜水そうち】が 作れるぞい。 ちょっと まって おれ。",
                 "Thank you for the materials, Kelpo! Now I can make the [Dive Tool]. Wait just a moment.",
                 "Kelpo và vật liệu đều có mặt đông đủ rồi! Giờ ông làm được [công cụ lặn] đây. Cháu đợi một lát nhé.",
                 "凯波，谢谢你找来材料！这下能做[潜水工具]了，稍等一会儿。"},
                {"ほれ、 【潜水そうち】の できあがりじゃ！ 装備 すれば しばらく 水の 中を およげるぞい。",
                 "There, the [Dive Tool]! Equip it and you can swim under water for a good while.",
                 "Xong rồi, [công cụ lặn] đây! Trang bị nó là cháu bơi được dưới nước một lúc lâu.",
                 "瞧，[潜水工具]做好啦！装备上它，就能在水下游上一阵子。"},
                InToolBag),

        Crafted(
            TalkMadeDivineCap,
            {"ケルポや、 材料を ありがとうよ。 これで 【神のボウシ】が 作れるぞい。 ちょっと まって おれ。",
             "Thank you for the materials, Kelpo! Now I can make the [Divine Cap]. Wait just a moment.",
             "Kelpo và vật liệu đều có mặt đông đủ rồi! Giờ ông làm được [nắp thần thánh] đây. Cháu đợi một lát nhé.",
             "凯波，谢谢你找来材料！这下能做[神的帽]了，稍等一会儿。"},
            {"ほれ、 【神のボウシ】の できあがりじゃ！ まぶしい ほどの かがやき、 ケルポに ぴったりじゃ。",
             "There, the [Divine Cap]! It shines like the sunrise, Kelpo, and it sits just right between your ears.",
             "Xong rồi, [Thần thánh] đây! Sáng chói cả mắt, Kelpo đội vào thì hợp phải biết.",
             "瞧，[神的帽]做好啦！光芒耀眼，凯波戴上正合适。"},
            InHeadBag),

        Crafted(
            TalkMadeDivinePoncho,
            {"ケルポや、 材料を ありがとうよ。 これで 【神のポンチョ】が 作れるぞい。 ちょっと まって おれ。",
             "Thank you for the materials, Kelpo! Now I can make the [Divine Poncho]. Wait just a moment.",
             "Kelpo và vật liệu đều có mặt đông đủ rồi! Giờ ông làm được [Poncho thần thánh] đây. Cháu đợi một lát nhé.",
             "凯波，谢谢你找来材料！这下能做[神的衣服]了，稍等一会儿。"},
            {"ほれ、 【神のポンチョ】の できあがりじゃ！ きらきら まぶしくて、 ケルポに よう にあうぞい。",
             "There, the [Divine Poncho]! It's dazzling from collar to hem, Kelpo, and it suits you perfectly.",
             "Xong rồi, [poncho thần thánh] đây! Lấp lánh từ cổ tới gấu, Kelpo mặc vào thì đẹp hết ý.",
             "瞧，[神的衣服]做好啦！从领口亮到衣角，凯波穿上再合适不过。"},
            InBodyBag),

        Crafted(
            TalkMadeDivineClaws,
            {"ケルポや、 材料を ありがとうよ。 これで 【神のツメ】が 作れるぞい。 ちょっと まって おれ。",
             "Thank you for the materials, Kelpo! Now I can make the [Divine Claws]. Wait just a moment.",
             "Kelpo và vật liệu đều có mặt đông đủ rồi! Giờ ông làm được [Móng vuốt thần thánh] đây. Cháu đợi một lát nhé.",
             "凯波，谢谢你找来材料！这下能做[神的爪]了，稍等一会儿。"},
            {"ほれ、 【神のツメ】の できあがりじゃ！ 目が くらむ ほど 光って おる、 まさに ケルポの ための ツメじゃ。",
             "There, the [Divine Claws]! They flash so brightly that I have to squint, Kelpo, and they're just your style.",
             "Xong rồi, [Móng vuốt thần thánh] đây! Lóe sáng như tia chớp, đúng là sinh ra để dành cho Kelpo.",
             "瞧，[神的爪]做好啦！亮得人睁不开眼，简直是为凯波量身打造的。"},
            InForelegBag),

        Crafted(
            TalkMadeDivineBoots,
            {"ケルポや、 材料を ありがとうよ。 これで 【神のブーツ】が 作れるぞい。 ちょっと まって おれ。",
             "Thank you for the materials, Kelpo! Now I can make the [Divine Boots]. Wait just a moment.",
             "Kelpo và vật liệu đều có mặt đông đủ rồi! Giờ ông làm được [Boots thần thánh] đây. Cháu đợi một lát nhé.",
             "凯波，谢谢你找来材料！这下能做[神的靴]了，稍等一会儿。"},
            {"ほれ、 【神のブーツ】の できあがりじゃ！ 星の ように まばゆくて、 ケルポの 足に ぴったりじゃ。",
             "There, the [Divine Boots]! They blaze like two stars, Kelpo, and they're a perfect fit for you.",
             "Xong rồi, [Boots thần thánh] đây! Rực rỡ như hai vì sao, lại vừa khít chân Kelpo.",
             "瞧，[神的靴]做好啦！像星星一样闪耀，和凯波般配极了。"},
            InHindLegBag),

        Crafted(TalkCopperOre, TryExtracting,
                {"よしよし、 うまく いったぞい。 【銅鉱石】が とれた。",
                 "That went nicely. Out came some [Copper ore]!",
                 "Tốt lắm, trót lọt rồi. Ông tách được [quặng đồng] đây!", "不错不错，很顺利。提炼出[铜矿石]啦！"},
                InMaterialBag),

        Crafted(TalkGoldOre, TryExtracting,
                {"おおっ、 これは めずらしい！ 【金鉱石】が とれたぞい。", "Oho, here's a rare thing! It's [gold ore]!",
                 "Ồ, của hiếm đây! Ông tách được [quặng vàng] này!", "哟，这可真少见！提炼出[金矿石]啦！"},
                InMaterialBag),

        {TalkMithrilOre,
         {TryExtracting,
          Hammering,
          {"こ、 こ、 これは ・・・ まさか ・・・！", "W-w-what's this...? It c-can't be...!",
           "C-c-cái gì thế này...? Kh-không lẽ nào...!", "这，这，这是...难道说...！"},
          {"たまげたわい！ なんと 【ミスリル鉱石】が とれたぞい！",
           "Well, I'll be! My spectacles nearly jumped off my nose! It's real [Mithril ore]!",
           "Trời đất ơi, rơi cả kính! Ông tách được [quặng mithril] thật này!",
           "我的天，眼镜都吓掉了！竟然提炼出了[Mithril矿石]！"},
          InMaterialBag},
         {SeNone, SeCraftHammer, SeNone, SeCrafted}},

        {TalkGouseiDone,
         {Hammering,
          {"キーン！！", "Ting!!", "Ting!!", "锵！！"},
          {gouseiDoneMarker, gouseiDoneMarker, gouseiDoneMarker, gouseiDoneMarker},
          {"うむ、 装備が きたえられて 前より 強く なったぞい。 持ち物で たしかめて ごらん。",
           "There! It's been strengthened, and it's tougher than ever. Go and admire it in your belongings.",
           "Được rồi! Món đồ đã được cường hóa, mạnh hơn trước đấy. Cháu mở túi đồ ra ngắm thử xem.",
           "好嘞，装备强化完毕，比以前更厉害了。去物品清单里瞧瞧吧。"}},
         {SeHammer, SeShine, SeComplete}},
    };
}
