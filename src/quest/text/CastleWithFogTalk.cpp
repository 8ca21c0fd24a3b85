/*
 * Holds what is told on the six floors of a foggy castle and hands it out as a read-only view. A
 * floor consists of three texts: first a narration of what Kelpo does, then two remarks that a
 * companion makes to him. Each text is written four times, in Japanese, English, Vietnamese and
 * Chinese. The table is private to this source file, and other code reaches it through the span
 * defined at the end. Nothing here runs or changes during play; picking the floor, the text and
 * the language is left to whoever reads the span.
 */
#include "quest/text/FloorTalk.h"

namespace {

// A floor's place in the array is its number less one: Floor 1 is Floors[0] and Floor 6 is
// Floors[5]. The floor labels are plain comments, so only the order counts. That order also
// carries the story: the mist is thin on floor 1, thicker on 2, hides Kelpo's own tail on 5, and
// floor 6 names the throne room ahead as its source. Moving a floor would break this thread. Floor
// 6 also calls itself the top floor, so a floor added after it would make that text untrue.
constexpr FloorTalk Floors[] = {
    // Floor 1
    {
        {
            "お城の 門を くぐると うすい キリが 足に まとわりついた。 ケルポは ゆっくり 中へ 入った。",
            "Inside the castle gate, a thin mist wound itself around Kelpo's legs. He stepped slowly in.",
            "Vừa qua cổng lâu đài, làn sương mỏng đã quấn lấy chân Kelpo. Chú chậm rãi bước vào.",
            "一进城门，薄雾就绕住了凯波的腿。他慢慢走了进去。",
        },
        {
            "「この お城には ネコの 王さまが 住んで いたんです。 その ころは キリなんて ありませんでした」",
            "The king cat used to live in this castle. There wasn't a wisp of fog in those days.",
            "Lâu đài này từng là nhà của vua mèo. Hồi ấy chẳng có chút sương nào đâu.",
            "这座城堡里从前住着猫国王。那时候一点儿雾也没有。",
        },
        {
            "「お城に 入る ときは 足を ふく きまり なんですよ。 はい、 ４本とも」",
            "It's a rule: you wipe your paws before you go into a castle, Kelpo. Yes, all four.",
            "Vào lâu đài là phải chùi chân đấy anh Kelpo. Vâng, cả bốn chân ạ.",
            "进城堡要先擦脚，这是规矩。对，四只都要擦。",
        },
    },
    // Floor 2
    {
        {
            "キリが 少し こく なった。 ろうかの 先が ミルク色だ。 ケルポは カベぞいに 進んだ。",
            "The fog is a little thicker. The end of the corridor looks like milk. Kelpo kept close to the wall.",
            "Sương dày thêm một chút. Cuối hành lang trắng như sữa. Kelpo men theo tường mà đi.",
            "雾浓了一些，走廊尽头白得像牛奶。凯波贴着墙往前走。",
        },
        {
            "「この キリも ネズミたちの しわざ なんでしょうか。 少し チーズの においが します」",
            "Could the rats be making this fog? It does smell a little of cheese.",
            "Sương này có phải do lũ chuột làm ra không nhỉ? Em ngửi thấy thoảng mùi phô mai.",
            "这雾会不会是老鼠搞的鬼？闻着有点儿奶酪味。",
        },
        {
            "「明かりが あれば キリの 中の おとしものも 見つかりそうですね」",
            "With a good light, we might spot things that were dropped in this fog.",
            "Có đèn sáng thì biết đâu mình tìm được đồ rơi trong sương đấy.",
            "要是有盏灯，说不定能找到掉在雾里的东西。",
        },
    },
    // Floor 3
    {
        {
            "カベに りっぱな ネコの 絵が かかっている。 ケルポは 同じ ポーズを して みてから 先へ 進んだ。",
            "On the wall hangs a portrait of a very grand cat. Kelpo tried the same pose, then walked on.",
            "Trên tường treo bức chân dung một ngài mèo oai vệ. Kelpo thử làm dáng y hệt rồi đi tiếp.",
            "墙上挂着一幅气派的猫咪画像。凯波学着摆了个同样的姿势，才接着走。",
        },
        {
            "「王さまの 絵です。 ほんものは もう 少し まるかったですよ」",
            "That's the king. He was a little rounder in real life.",
            "Đức vua đấy ạ. Ngoài đời ngài tròn hơn trong tranh một chút.",
            "那是国王的画像。他本人还要再圆一点儿。",
        },
        {
            "「へいたいネコさんたちの 武器が お城の どこかに かくして ある そうです」",
            "I heard the soldier cats hid their arms and armor somewhere in this castle.",
            "Nghe nói các chú mèo lính đã giấu vũ khí ở đâu đó trong lâu đài.",
            "听说士兵猫们把武器藏在了城堡的某个地方。",
        },
    },
    // Floor 4
    {
        {
            "ごうかな 客間が ならんでいる。 ふかふかの ソファで ツメを とぎたいのを こらえて ケルポは 進んだ。",
            "Fine guest rooms, with velvet sofas just right for claws. Kelpo was very good, and walked past.",
            "Những phòng khách sang trọng, ghế nhung êm cào móng thì phải biết. Kelpo cố nhịn mà đi qua.",
            "一间间华丽的客房里摆着天鹅绒沙发，正适合磨爪子。凯波忍住了，走了过去。",
        },
        {
            "「わたしも 装備を つけて みたいです。 でも ボウシに すっぽり 入っちゃうんです」",
            "I wish I could wear equipment too. But when I tried a cap, all of me fit inside.",
            "Em cũng muốn mặc trang bị lắm. Nhưng đội mũ vào là em lọt thỏm cả người.",
            "我也想穿装备。可一戴帽子，整个身子都被罩住了。",
        },
        {
            "「お客さまには 銀の おさらで ミルクが 出たんですって。 いいなあ」",
            "Guests here had their milk served in silver saucers. Imagine that!",
            "Khách ở đây ngày xưa được uống sữa bằng đĩa bạc cơ. Thích thật!",
            "听说这里的客人都用银碟子喝牛奶。真好呀！",
        },
    },
    // Floor 5
    {
        {
            "キリが こくて じぶんの しっぽも 見えない。 ケルポは ヒゲを たよりに 進んだ。",
            "The fog is so thick that Kelpo cannot see his own tail. He let his whiskers lead the way.",
            "Sương đặc đến nỗi Kelpo chẳng thấy nổi đuôi mình. Chú đành nhờ bộ ria dẫn lối.",
            "雾浓得连自己的尾巴都看不见。凯波靠胡子探着路走。",
        },
        {
            "「はぐれたら わたしの すずの 音を さがして くださいね」",
            "If we get separated, Kelpo, just listen for my bell.",
            "Lỡ mà lạc nhau, anh cứ nghe tiếng chuông của em nhé.",
            "要是走散了，你就听我的铃铛声哦。",
        },
        {
            "「ケルポさん、 ずいぶん かたく なりましたね。 ・・・ あ、 はしら でした」",
            "Kelpo, you've gone all cold and hard! Oh. I've been talking to a pillar.",
            "Anh Kelpo, sao anh cứng đơ thế? Ơ... hóa ra là cái cột.",
            "凯波，你怎么变得硬邦邦的？...啊，原来是根柱子。",
        },
    },
    // Floor 6
    {
        {
            "最上階は 金の はしらが ならぶ 大広間だ。 ケルポは 赤い じゅうたんの まん中を 歩いた。",
            "The top floor is one great hall of golden pillars. Kelpo walked right down the middle of the red carpet.",
            "Tầng trên cùng là một đại sảnh toàn cột vàng. Kelpo đường hoàng đi giữa tấm thảm đỏ.",
            "顶层是一座立满金柱的大厅。凯波昂着头，走在红地毯的正中间。",
        },
        {
            "「この 先が 王さまの へやです。 キリは あそこから ながれて きます」",
            "The throne room is just ahead. That's where all the fog is coming from.",
            "Phía trước là phòng ngai vàng. Sương tuôn ra từ chính chỗ đó.",
            "前面就是国王的房间，雾都是从那儿飘出来的。",
        },
        {
            "「晴れた 日には ここから 海まで 見えたんです。 また 見たいなあ」",
            "On a clear day you could see the sea from here. I'd love to show you.",
            "Ngày trời quang, đứng đây nhìn ra tận biển đấy. Em muốn anh được thấy quá.",
            "晴天的时候，从这儿能望见大海。真想让你也看看。",
        },
    },
};

} // namespace

// The span takes its length from the array, 6 here, so adding a floor needs no count changed on
// this line. It owns nothing and merely points at Floors, which works because the array has static
// storage and lasts as long as the program. An index must stay below size(): floor 6 is index 5,
// and index 6 is already past the end. The qualified name needs an earlier declaration inside
// namespace lines, so the include at the top must come first and the name and type must agree with
// it.
const std::span<const FloorTalk> lines::CastleWithFogTalk = Floors;
