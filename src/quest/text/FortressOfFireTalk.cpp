/*
 * Holds what is said on the seven floors of the fire fortress and publishes it as a read-only
 * span. Nothing here runs or chooses: code that knows the floor picks the row, and the member it
 * reads decides whether the narrator or Chami speaks. Some rows give hints that meet the events in
 * FortressOfFireLines.h. Chami wishes for a flame-quenching tool on floor 3 and senses something
 * beyond the flames on floor 6, and the event lines have the [Fire Tool] and the [Piece of Fire].
 * Moving rows therefore changes when the player hears each hint.
 */
#include "quest/text/FloorTalk.h"

namespace {

// The unnamed namespace keeps this array local, so other dungeon files can use the name Floors too
// without a clash at link time. Floor 7 has its own narration instead of BossIsNear, so a change
// to that shared warning does not reach this table. The numbers in the floor comments have no
// effect; Floors[2] is floor 3 because of where it stands. A row inserted after floor 2 would push
// the advice about the flame tool from floor 3 to floor 4. Seaside Hideout on floor 2 is plain
// text, so a renamed dungeon has to be changed here by hand.
constexpr FloorTalk Floors[] = {
    // Floor 1
    {
        {
            "入口から むわっと あつい 風が ふいてくる。 ケルポは 目を ほそめて 入っていった。",
            "Hot air rolls out of the entrance like an oven door opening. Kelpo narrowed his eyes and went in.",
            "Hơi nóng phả ra từ cổng như vừa mở cửa lò. Kelpo nheo mắt bước vào.",
            "热风从入口扑面而来，像打开了烤炉。凯波眯起眼睛走了进去。",
        },
        {
            "「こんな たてもの、 前は ありませんでした。 ここは 原っぱ だったのに」",
            "This building wasn't here before. It used to be a meadow!",
            "Trước đây làm gì có tòa nhà này. Chỗ này vốn là đồng cỏ mà!",
            "以前可没有这座房子，这里本来是一片草地呀！",
        },
        {
            "「あたたかいのは すきですけど これは やりすぎです」",
            "I do like a warm spot, but this is overdoing it.",
            "Em thích chỗ ấm thật, nhưng thế này thì quá đáng.",
            "我是喜欢暖和的地方，可这也太过头了。",
        },
    },
    // Floor 2
    {
        {
            "ゆかが やけるように あつい。 あち、 あち。 ケルポは おどる ような 足どりで 進んだ。",
            "The floor is scorching. Ouch, ouch, ouch! Kelpo crossed it in a kind of dance.",
            "Sàn nóng bỏng. Ái, ái, ái! Kelpo vừa đi vừa nhảy như múa.",
            "地板烫得要命。烫、烫、烫！凯波像跳舞一样蹦了过去。",
        },
        {
            "「海辺のアジトの 水の 装備なら この あつさを やわらげて くれそうです」",
            "The water equipment from the Seaside Hideout should help against this heat.",
            "Trang bị nước ở Nơi ẩn náu bên bờ biển chắc sẽ giúp mình đỡ nóng đấy.",
            "海边藏身处的水装备，应该能挡一挡这股热气。",
        },
        {
            "「肉球が ホットケーキに なりそうです ・・・」",
            "My paws are turning into pancakes...",
            "Đệm chân em sắp thành bánh rán mất rồi...",
            "我的肉垫快要变成煎饼了...",
        },
    },
    // Floor 3
    {
        {
            "カベの たいまつが ごうごう もえている。 大きな かげを おともに ケルポは 進んだ。",
            "Torches roar along the walls. They gave Kelpo a shadow as big as a lion, and he took it with him.",
            "Đuốc cháy phừng phừng dọc vách. Bóng Kelpo to như sư tử, và chú dắt nó theo cùng.",
            "墙上的火把呼呼地烧着，把凯波的影子照得像狮子一样大。他带着影子往前走。",
        },
        {
            "「きっと 炎が 大すきな ネズミが たてたんですね。 まどが ひとつも ありません」",
            "A rat who loves flames must have built this place. He forgot the windows.",
            "Chắc một con chuột mê lửa đã xây chỗ này. Nó quên làm cửa sổ rồi.",
            "这儿准是一只爱玩火的老鼠盖的，连一扇窗户都没有。",
        },
        {
            "「あの 炎を 消せる 道具、 おじいさんなら 作れるんじゃ ないでしょうか」",
            "A tool for putting out flames would be handy here. It's just the kind of thing Grandpa makes.",
            "Ở đây mà có dụng cụ dập lửa thì hay quá. Mấy thứ đó ông làm giỏi lắm.",
            "这里要有个灭火的工具就好了。这种东西爷爷最会做了。",
        },
    },
    // Floor 4
    {
        {
            "みぞの 中を マグマが どろりと ながれている。 ケルポは しっぽを 高く あげて またいだ。",
            "Magma oozes along a gutter in the floor. Kelpo lifted his tail well clear and stepped over.",
            "Dung nham đặc quánh chảy trong rãnh. Kelpo vểnh đuôi thật cao rồi bước qua.",
            "岩浆在沟里慢吞吞地流着。凯波把尾巴翘得高高的，跨了过去。",
        },
        {
            "「トマトスープ みたいですけど ぜったいに なめちゃ だめですよ」",
            "It may look like tomato soup, Kelpo, but you can't have even one lick.",
            "Trông như súp cà chua, nhưng anh tuyệt đối không được liếm đâu đấy.",
            "看着像番茄汤，可你千万不能舔哦。",
        },
        {
            "「なんだか こげくさい ・・・。 あっ、 わたしの ヒゲが くるくるに！」",
            "Can you smell burning? Oh no, my whiskers have gone curly!",
            "Có mùi khét anh ạ... Ôi không, ria em xoăn tít rồi!",
            "好像有股焦味...啊，我的胡子烫卷了！",
        },
    },
    // Floor 5
    {
        {
            "しゅーっ！ 岩の すきまから ゆげが ふきだした。 ケルポも しゃーっと 言いかえして 進んだ。",
            "Hiss! Steam shot out of a crack in the rock. Kelpo hissed right back and carried on.",
            "Xììì! Hơi nước phụt ra từ khe đá. Kelpo khè lại một tiếng rồi đi tiếp.",
            "嘶——石缝里喷出一股蒸汽。凯波也冲它哈了一口气，继续前进。",
        },
        {
            "「ゆげで 毛が ふわっふわに なりました。 ケルポさん、 ２ばいに 見えます」",
            "The steam has fluffed us up. You look twice the size, Kelpo!",
            "Hơi nước làm lông xù hết cả. Trông anh Kelpo to gấp đôi!",
            "蒸汽把毛都蒸蓬了。凯波，你看起来大了一倍！",
        },
        {
            "「ここに お魚を おいたら すぐに むしあがりますね」",
            "If we had a fish, we could steam it here in no time.",
            "Có con cá mà đặt ở đây thì loáng cái là hấp chín.",
            "要是把鱼放在这儿，一会儿就蒸熟了。",
        },
    },
    // Floor 6
    {
        {
            "火の粉が 雪の ように まっている。 ケルポは とびつきたいのを がまんして 通りぬけた。",
            "Sparks drift down like orange snow. Kelpo longed to pounce on one, but thought better of it.",
            "Tàn lửa bay lả tả như tuyết màu cam. Kelpo thèm vồ một cái lắm, nhưng nghĩ lại thì thôi.",
            "火星像橘色的雪花一样飘着。凯波真想扑一个，想了想还是算了。",
        },
        {
            "「炎の むこうから ふしぎな 力を 感じます。 なにか まつって あるのかも」",
            "I can feel something strange beyond those flames. Something precious, I think.",
            "Em cảm thấy sau đám lửa kia có sức mạnh lạ lắm. Chắc là một thứ rất quý.",
            "火焰后面有一股奇妙的力量，也许供着什么宝贝。",
        },
        {
            "「つめたい ものの ことを 考えましょう。 雪、 こおり、 朝の ゆか ・・・」",
            "Let's think cool thoughts. Snow. Icicles. The kitchen floor in the morning...",
            "Mình nghĩ tới đồ mát đi anh. Tuyết này, nước đá này, sàn bếp buổi sáng này...",
            "我们想点儿凉快的吧。雪、冰块、清早的地板...",
        },
    },
    // Floor 7
    {
        {
            "あつさで 空気が ゆらゆら ゆれている。 ようさいの いちばん おくだ。 ケルポは ぐっと 前を 見た。",
            "This is the heart of the fortress, so hot that the air wobbles. Kelpo fixed his eyes ahead and pressed on.",
            "Đây là nơi sâu nhất pháo đài, nóng đến mức không khí rung rinh. Kelpo nhìn thẳng, bước tới.",
            "这里是堡垒的最深处，热得空气都在晃。凯波盯着前方，迈步向前。",
        },
        {
            "「高わらいが 聞こえます。 こんなに あついのに 元気な ネズミですね」",
            "I can hear someone laughing. How can any rat be so cheerful in this heat?",
            "Em nghe có tiếng cười ha hả. Nóng thế này mà con chuột ấy vẫn khỏe ghê.",
            "我听见有谁在哈哈大笑。这么热还这么精神，真服了那只老鼠。",
        },
        {
            "「もう ひといきです。 帰ったら つめたい お水を いっぱい のみましょう」",
            "Nearly there, Kelpo. When we get home, let's have a whole bowl of cold water each.",
            "Sắp tới rồi anh. Về nhà mình uống mỗi đứa một bát nước mát nhé.",
            "就差一点儿了。回家以后，我们痛痛快快喝一碗凉水吧。",
        },
    },
};

} // namespace

// Floors is looked up as if this line stood inside namespace lines, and then in the global scope,
// where the unnamed namespace makes the array visible. A variable called Floors declared in lines
// would therefore be found first and take the table's place. The span keeps the array's address
// and its length of 7, so no text is copied. Floor n is read as index n - 1, which makes floor 7
// index 6. Index 7 lies past the end, and using operator[] with it is undefined behaviour, so the
// caller has to compare the floor with size() first.
const std::span<const FloorTalk> lines::FortressOfFireTalk = Floors;
