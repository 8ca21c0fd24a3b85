/*
 * Keeps the narration and the companion's chatter for the five floors of the cave, in four
 * languages, and publishes them as one read-only span. The texts lie in a fixed nesting of floor,
 * then text, then language, and each level is told apart by position alone. Code outside reads
 * them through the span, since the table's own name is not visible there. The chatter belongs to a
 * time after the Rage Rat's story in the cave, so it depends on events that this table does not
 * check.
 */
#include "quest/text/FloorTalk.h"

namespace {

// Floor 5's two remarks say that the strong rat is gone and that the speaker met Kelpo on this
// very spot. Shown before the rescue, they would contradict RageRatHoldsKitten, where the rat
// still stands in the way. Floor 1's remark about the big door gives a hint as well: it opens only
// for someone from the speaker's world. Keep these facts in step with the cave's event texts when
// either side changes.
constexpr FloorTalk Floors[] = {
    // Floor 1
    {
        {
            "うす暗い ほらあなに ひとすじ 日が さしている。 ケルポは ねころびたいのを がまんして 先へ 進んだ。",
            "One thin sunbeam slips into the dim cave. Kelpo very nearly lay down in it, but he went on.",
            "Một vệt nắng mỏng lọt vào hang tối. Kelpo suýt nữa đã nằm ườn ra sưởi, nhưng chú vẫn đi tiếp.",
            "一缕阳光溜进了昏暗的洞穴。凯波差点儿就躺下晒太阳了，但还是继续往前走。",
        },
        {
            "「この ほらあなは わたしの 世界と ケルポさんの 世界を つないで いる みたいです」",
            "I think this cave joins my world to yours, Kelpo. That makes us neighbors!",
            "Hình như cái hang này nối thế giới của em với thế giới của anh Kelpo. Vậy mình là hàng xóm rồi!",
            "凯波，这个洞穴好像把我的世界和你的世界连在了一起。那我们就是邻居啦！",
        },
        {
            "「あの 大きな トビラは わたしの 世界の 者に しか 開けられないんですよ」",
            "That big door only opens for someone from my world. Luckily, you know one!",
            "Cánh cửa lớn kia chỉ mở cho ai đến từ thế giới của em thôi. May mà anh có em!",
            "那扇大门只有我们世界的居民才打得开。幸好有我在！",
        },
    },
    // Floor 2
    {
        {
            "ごつごつした 岩だらけだ。 ケルポは たいらな ところを えらんで そろそろと 歩いた。",
            "The rocks here are all knobs and edges. Kelpo picked out the flat ones and stepped along them.",
            "Đá ở đây lởm chởm quá. Kelpo lựa từng hòn phẳng mà đặt chân.",
            "到处是坑坑洼洼的石头。凯波专挑平的踩，慢慢往前走。",
        },
        {
            "「くんくん ・・・ この 草、 ふるさとと 同じ においが します」",
            "Sniff, sniff... This grass smells just like the grass at home.",
            "Hít hà... Cỏ này thơm y như cỏ quê em.",
            "闻一闻...这草的味道，和我家乡的一模一样。",
        },
        {
            "「ケルポさんの 足あとの 上を 歩くと いたく ないんです」",
            "If I step just where you step, Kelpo, the stones don't hurt at all.",
            "Cứ bước đúng dấu chân anh Kelpo là em chẳng đau tí nào.",
            "凯波，踩着你的脚印走，脚一点儿也不疼。",
        },
    },
    // Floor 3
    {
        {
            "カベに 小さな あなが いくつも あいている。 ケルポは 手を 入れて みたが なにも なかった。",
            "The wall is full of little holes. Kelpo put a paw in every one, found nothing, and moved on.",
            "Vách hang đầy những lỗ nhỏ. Kelpo thò chân vào từng lỗ, chẳng được gì, rồi đi tiếp.",
            "墙上有好多小洞。凯波挨个儿掏了一遍，什么也没掏着，又上路了。",
        },
        {
            "「ひゃっ！ いま なにか 足の いっぱい ある ものが 通りました！」",
            "Eek! Something just ran past, and it had far too many legs!",
            "Á! Có con gì vừa chạy qua, nhiều chân ơi là nhiều!",
            "呀！刚才跑过去一个东西，腿多得数不清！",
        },
        {
            "「虫は にがて なんです ・・・。 ケルポさん、 おみやげに しないで くださいね」",
            "I really don't like bugs. Please don't catch one for me as a present, Kelpo.",
            "Em sợ côn trùng lắm. Anh Kelpo đừng bắt con nào làm quà cho em nhé.",
            "我最怕虫子了。凯波，可别抓来当礼物送我哦。",
        },
    },
    // Floor 4
    {
        {
            "道が だんだん せまく なってきた。 ヒゲが 通れば だいじょうぶ。 ケルポは するりと ぬけた。",
            "The way grows narrower and narrower. But where whiskers fit, a cat fits. Kelpo slid through.",
            "Lối đi hẹp dần. Nhưng ria lọt thì mèo lọt. Kelpo lách qua ngon ơ.",
            "路越来越窄。不过胡子过得去，猫就过得去。凯波一下就钻了过去。",
        },
        {
            "「せまい ところは とくいです。 おなかが つかえたら おして あげますね」",
            "I'm good at tight places. If your tummy gets stuck, I'll push!",
            "Chui chỗ hẹp là nghề của em. Bụng anh mà kẹt thì em đẩy cho!",
            "钻窄道我最拿手。你的肚子要是卡住了，我来推！",
        },
        {
            "「あの ときは 赤の宝石を かかえて この 道を むちゅうで 走ったんです」",
            "I ran down this very tunnel with the Red Gem, as fast as my legs would go.",
            "Hôm ấy em ôm viên đá quý đỏ, cắm đầu chạy đúng con đường này đấy.",
            "那天我抱着红色宝石，就是从这条路拼命跑过去的。",
        },
    },
    // Floor 5
    {
        {
            "空気が じめじめして 毛が ぺったり する。 ケルポは ぶるっと ふるえて おくへ 向かった。",
            "The air is so damp that Kelpo's fur lies flat. He gave himself a shake and headed deeper.",
            "Không khí ẩm đến nỗi lông Kelpo bết cả lại. Chú rũ mình một cái rồi đi sâu vào trong.",
            "空气湿漉漉的，毛都贴在了身上。凯波抖了抖身子，朝深处走去。",
        },
        {
            "「あの つよい ネズミは もう いない みたいですね。 ほっと しました」",
            "That big rat really has gone. Phew! I was holding my breath.",
            "Gã chuột to đi thật rồi. Phù! Nãy giờ em nín thở đấy.",
            "那只大老鼠真的不在了。呼——我一直憋着气呢。",
        },
        {
            "「ここで ケルポさんに 会えたんですよね。 もう こわい 場所じゃ ありません」",
            "This is where I met you, Kelpo. So it isn't a scary place anymore.",
            "Em gặp anh Kelpo ở chính chỗ này. Nên giờ em hết sợ nó rồi.",
            "凯波，我就是在这儿遇见你的，所以这里再也不可怕了。",
        },
    },
};

} // namespace

// Built from the array itself, so size() is 5 and follows the table when floors are added or
// removed. Both the array and the span's constructor are constexpr, so the span is set up before
// any dynamic initialization runs, and static objects in other source files can read it in their
// own constructors. Readers get const elements and cannot alter the texts through it.
const std::span<const FloorTalk> lines::CaveTalk = Floors;
