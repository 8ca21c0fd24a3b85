/*
 * Supplies the talk for the six floors of the seaside hideout as a constant table. An entry starts
 * with the narration of Kelpo's walk and goes on with two remarks by Chami, and each of these
 * texts is written in Japanese, English, Vietnamese and Chinese. The data is fixed at compile time
 * and nothing here picks a floor, a remark or a language; that is left to the code that reads the
 * table. Such code uses the span at the end, as the array itself can't be named from another
 * source file.
 */
#include "quest/text/FloorTalk.h"

namespace {

// Floor n is at index n - 1, so the napping room of floor 3 is Floors[2]. The inner braces carry
// no member names, which makes the order of the three texts, and of the four languages inside
// them, the only thing that gives them meaning. Keep it when adding or moving text, as the
// compiler can't notice a swap. Two remarks prepare for events told elsewhere: the bubbles in the
// deep puddle on floor 3 hint at something below the water, and the large footprints on floor 6
// point to the boss.
constexpr FloorTalk Floors[] = {
    // Floor 1
    {
        {
            "すなはまから 地下へ 道が つづいている。 なみの 音を せなかに ケルポは おりていった。",
            "A road leads down under the beach. Kelpo followed it, with the waves shushing behind him.",
            "Một con đường dẫn xuống dưới bãi cát. Kelpo men theo, sau lưng sóng vẫn rì rào.",
            "一条路从沙滩通往地下。凯波听着身后的海浪声，走了下去。",
        },
        {
            "「ネズミが 来る 前は ここは ネコたちの リゾート だったんですよ」",
            "Before the rats came, this was where we cats spent our vacations.",
            "Hồi lũ chuột chưa tới, đây là khu nghỉ mát của họ nhà mèo đấy.",
            "老鼠没来的时候，这里可是猫咪们的度假胜地呢。",
        },
        {
            "「むかしは 入口で やきたての お魚を 売って いたんです ・・・ じゅるり」",
            "There used to be a grilled fish stall by the entrance. Oh no, I'm drooling.",
            "Ngày xưa ngay cổng có hàng cá nướng... Ôi, em chảy nước miếng rồi.",
            "以前入口那儿有个烤鱼摊...哎呀，口水流出来了。",
        },
    },
    // Floor 2
    {
        {
            "すきとおった 池が ある。 のぞくと 灰色の ネコが こっちを 見ていた。 ケルポは あいさつを して 進んだ。",
            "Kelpo looked into a clear pond, and a handsome gray cat looked back. They nodded and went their ways.",
            "Kelpo nhìn xuống hồ nước trong, thấy một chú mèo xám đẹp trai nhìn lên. Hai bên gật đầu chào rồi đi.",
            "凯波往清澈的池塘里一瞧，一只帅气的灰猫也在瞧他。他打了个招呼，接着走。",
        },
        {
            "「ケルポさん、 その 水は のんじゃ だめです！ おなかを こわしますよ」",
            "Don't drink that, Kelpo! It will give you a terrible tummy ache.",
            "Anh Kelpo đừng uống nước đó! Đau bụng đấy!",
            "凯波，那水不能喝！会肚子疼的。",
        },
        {
            "「この 池で はじめて お魚を とったんです。 すぐ にげられましたけど」",
            "I caught my very first fish in this pond. Well, nearly caught.",
            "Con cá đầu tiên của em là bắt ở hồ này. À... suýt bắt được thôi.",
            "我的第一条鱼就是在这个池塘抓的。嗯...差一点儿就抓到了。",
        },
    },
    // Floor 3
    {
        {
            "わらの ベッドが ならんでいる。 ネコが ねていた まるい くぼみが まだ のこっている。 ケルポは そっと 通りすぎた。",
            "Straw beds stand in a row, each with a round hollow where a cat once slept. Kelpo passed them softly.",
            "Những ổ rơm xếp thành hàng, ổ nào cũng còn vết lõm tròn nơi mèo từng ngủ. Kelpo khẽ bước qua.",
            "一排稻草床上，还留着猫咪睡过的圆窝窝。凯波轻轻地走了过去。",
        },
        {
            "「ここは おひるねの へやでした。 みんな どこへ 行って しまったんでしょう」",
            "This was the napping room. I wonder where everyone is sleeping now.",
            "Đây từng là phòng ngủ trưa. Không biết giờ mọi người ngủ ở đâu nhỉ.",
            "这里以前是午睡房。不知道大家现在都睡在哪儿。",
        },
        {
            "「ふかい 水たまりの そこから あわが ・・・。 下に なにか あるんでしょうか」",
            "Bubbles are coming up from that deep puddle. Could there be something down there?",
            "Vũng nước sâu kia sủi bọt kìa. Hay là dưới đó có gì hả anh?",
            "那个深水洼在冒泡泡。下面会不会有什么东西？",
        },
    },
    // Floor 4
    {
        {
            "行き止まりだ。 ケルポは はじめから 知っていた という 顔で ひきかえした。",
            "A dead end. Kelpo turned around, looking as if he had meant to do that all along.",
            "Ngõ cụt. Kelpo quay lại, làm bộ như mình đã biết từ đầu.",
            "是条死路。凯波装出早就知道的样子，掉头往回走。",
        },
        {
            "「あれ？ 前は ここを 通れたのに。 ネズミたちが 道を かえたんですね」",
            "That's odd. This used to go straight through. The rats have changed the roads!",
            "Ơ? Trước đây lối này thông mà. Lũ chuột đào lại đường mất rồi!",
            "咦？以前这里走得通的。老鼠把路都改了！",
        },
        {
            "「この かんばん、 かじられて 読めません。 たぶん 右です。 ・・・ 左かも」",
            "The rats have nibbled the signpost. I think it says right. Or possibly left.",
            "Biển chỉ đường bị gặm mất rồi. Chắc là rẽ phải. Hay là rẽ trái nhỉ...",
            "路牌被啃坏了。应该是往右。...也可能是往左。",
        },
    },
    // Floor 5
    {
        {
            "天井から ぽたり。 しずくが はなに あたった。 ケルポは くしゃみを して ぬれた 道を 進んだ。",
            "Drip! A drop fell from the roof, right on Kelpo's nose. He sneezed and padded on over the wet ground.",
            "Tách! Một giọt nước rơi trúng mũi Kelpo. Chú hắt xì rồi đi tiếp trên nền đất ướt.",
            "滴答！一滴水正好落在鼻尖上。凯波打了个喷嚏，踩着湿地继续走。",
        },
        {
            "「足もとが すべりますから 気を つけ ・・・ きゃっ！」",
            "It's very slippery here, so do be care... Whoops!",
            "Chỗ này trơn lắm, anh đi cẩn thậ... Ối!",
            "这里很滑，你可要小心...哎哟！",
        },
        {
            "「この 上は もう 海なんですって。 お魚が ふって きたら いいのに」",
            "They say the sea is right above our heads. If only it dripped fish!",
            "Nghe nói ngay trên đầu mình là biển. Giá mà nó dột ra cá nhỉ!",
            "听说我们头顶上就是大海。要是能漏几条鱼下来就好了！",
        },
    },
    // Floor 6
    {
        {
            "地面が どろどろだ。 じまんの 白い 足が 茶色に なった。 ケルポは 足を ふりふり 進んだ。",
            "Mud everywhere! Kelpo's fine white socks have turned brown. He went on, shaking a paw at every step.",
            "Bùn nhão nhoét! Bốn bàn chân trắng của Kelpo hóa nâu cả. Chú vừa đi vừa vẩy chân.",
            "满地都是泥！凯波漂亮的白爪子变成了棕色。他走一步，甩一下脚。",
        },
        {
            "「どろに 大きな 足あとが あります。 きっと ここの おやぶんです」",
            "Look at the size of these footprints. They must be the boss's.",
            "Dấu chân trên bùn to chưa kìa. Chắc là của con đầu đàn rồi.",
            "泥里有好大的脚印，一定是这里的头领留下的。",
        },
        {
            "「帰ったら おふろ ですね。 ・・・ ケルポさん、 そんな 顔 しないで ください」",
            "It's bath time when we get home. Oh, Kelpo, don't make that face.",
            "Về nhà là phải tắm thôi. Kìa anh Kelpo, đừng nhăn mặt thế chứ.",
            "回家得洗澡了。...凯波，别摆出那种表情嘛。",
        },
    },
};

} // namespace

// The span points into Floors and copies no text, so it stays valid for the whole run of the
// program. Its length comes from the array, 6 at present, and a seventh entry would raise it
// without an edit here. Valid indices are 0 to 5, with floor 6 at [5]. The elements are const, so
// readers can't alter the texts. The anonymous namespace lets other source files call their own
// tables Floors too, while this name is the one they share.
const std::span<const FloorTalk> lines::SeasideHideoutTalk = Floors;
