/*
 * Supplies the talk for the twenty steps of the staircase of light as a constant table, with one
 * text per entry in Japanese, English, Vietnamese and Chinese. The entries name the member they
 * fill and leave the others at their defaults, so code that reads the table has to expect places
 * without a written text. The place of some entries matters: on floor 15 Chami says that divine
 * gear is needed for the next step, and floor 16 is told as lying above the gate, so these two
 * must stay on either side of it. Floors 18 to 20 lead up to the altar.
 */
#include "quest/text/FloorTalk.h"

namespace {

// Chami speaks on the odd steps and the narrator on the even ones.
constexpr FloorTalk Floors[] = {
    // Floor 1
    {
        .chamiFirst =
            {
                "「わあ ・・・！ 光で できて いるのに ちゃんと のれるんですね」",
                "Oh! The stairs are made of light, and yet they hold us up!",
                "Ôi! Cầu thang làm bằng ánh sáng mà đứng lên được thật này!",
                "哇！明明是光做的，居然站得住！",
            },
    },
    // Floor 2
    {
        .narration =
            {
                "まばゆい 光の 中、 大きな 階段が 空の はてまで つづいている。 ケルポは よいしょと よじのぼった。",
                "A giant staircase climbs into the dazzling sky. Each step is taller than Kelpo. Up he scrambled.",
                "Cầu thang khổng lồ vươn lên bầu trời chói lọi. Bậc nào cũng cao hơn Kelpo. Chú hì hục trèo lên.",
                "巨大的阶梯伸向耀眼的天空，每一级都比凯波还高。他嘿哟一声爬了上去。",
            },
    },
    // Floor 3
    {
        .chamiFirst =
            {
                "「小さな 精霊たちが わたしの すずを ならして にげて いきました」",
                "Some little spirits just rang my bell and ran away!",
                "Mấy tinh linh tí hon vừa rung chuông của em rồi bỏ chạy!",
                "小精灵们摇了一下我的铃铛就跑了！",
            },
    },
    // Floor 4
    {
        .narration =
            {
                "どの 段も 日なたの えんがわの ように あたたかい。 ケルポは まるく なりたいのを こらえた。",
                "Every step is as warm as a sunny windowsill. Not curling up on one was the hardest thing Kelpo ever did.",
                "Bậc nào cũng ấm như bậu cửa ngày nắng. Kelpo phải cố lắm mới không cuộn tròn lại ngủ.",
                "每一级台阶都像晒着太阳的窗台一样暖。凯波好不容易才忍住没蜷成一团。",
            },
    },
    // Floor 5
    {
        .chamiFirst =
            {
                "「ここの ネズミたち、 おこって いませんね。 あそんで ほしい だけ みたいです」",
                "The spirit rats aren't angry at all. I think they only want to play. A little roughly.",
                "Chuột ở đây chẳng giận dữ gì cả. Hình như chúng chỉ muốn chơi thôi, hơi mạnh tay tí.",
                "这里的老鼠一点儿也不生气，好像只是想和我们玩。",
            },
    },
    // Floor 6
    {
        .narration =
            {
                "金色の 雲が 足もとを ながれていく。 ケルポは 毛先まで 金色に そまって のぼった。",
                "Golden clouds roll past below. Kelpo climbed on, gilded to the tips of his ears.",
                "Mây vàng trôi dưới chân. Kelpo leo tiếp, óng ánh tới tận chóp tai.",
                "金色的云从脚下飘过。凯波连耳朵尖都染成了金色，继续向上。",
            },
    },
    // Floor 7
    {
        .chamiFirst =
            {
                "「ぽかぽか しますね。 世界じゅうが こんなに あたたかかったら いいのに」",
                "It's so nice and warm. I wish the whole world could feel like this.",
                "Ấm áp quá anh ạ. Ước gì cả thế giới đều ấm thế này.",
                "暖洋洋的。要是全世界都这么暖和就好了。",
            },
    },
    // Floor 8
    {
        .narration =
            {
                "こんなに のぼったのに ちっとも つかれない。 ケルポは わた毛の ように かるく 進んだ。",
                "So many steps, and not a bit tired! Kelpo bounced up the next one as lightly as thistledown.",
                "Leo bao nhiêu bậc mà chẳng mệt chút nào! Kelpo nhún lên bậc kế tiếp, nhẹ như bông.",
                "爬了这么多级，竟然一点儿也不累！凯波轻得像蒲公英，又跳上一级。",
            },
    },
    // Floor 9
    {
        .chamiFirst =
            {
                "「あっ、 精霊が ケルポさんの あたまで おひるね して います。 うごかないで！」",
                "Don't move, Kelpo. A spirit has fallen asleep between your ears.",
                "Anh Kelpo đừng động đậy. Có một tinh linh ngủ quên giữa hai tai anh kìa.",
                "别动，凯波。有个小精灵在你两只耳朵中间睡着了。",
            },
    },
    // Floor 10
    {
        .narration =
            {
                "段を ふむたびに ぽろん、 と きれいな 音が する。 ケルポは 一曲 ひきながら のぼった。",
                "Each stair rings a pretty note under his paw. Kelpo played a whole tune on the way up.",
                "Mỗi bậc thang ngân lên một nốt nhạc. Kelpo vừa leo vừa dạo được cả một bài.",
                "每踩一级，台阶就叮咚响一声。凯波一边爬，一边弹出了一支小曲。",
            },
    },
    // Floor 11
    {
        .chamiFirst =
            {
                "「ネズミたちも あたたかい ねどこが ほしかった だけ なのかも しれませんね」",
                "Perhaps all the rats ever wanted was somewhere warm to sleep. Just like us.",
                "Có lẽ lũ chuột cũng chỉ muốn một chỗ ngủ ấm thôi. Giống hệt mình.",
                "也许老鼠们也只是想要一个暖和的窝，就和我们一样。",
            },
    },
    // Floor 12
    {
        .narration =
            {
                "雲の きれ間に とうだいが 見えた。 ニボシより 小さい。 ケルポは さらに 上を めざした。",
                "Through a gap in the clouds Kelpo saw the lighthouse, no bigger than a sardine. He aimed higher still.",
                "Qua kẽ mây, Kelpo thấy ngọn hải đăng bé bằng con cá cơm. Chú lại hướng lên cao hơn.",
                "云缝里露出了灯塔，比小鱼干还小。凯波朝更高的地方爬去。",
            },
    },
    // Floor 13
    {
        .chamiFirst =
            {
                "「ネコと ネズミが ならんで おひるね できる 世界、 あると 思いますか？ わたしは あると 思います」",
                "Could there be a world where cats and rats nap side by side? I think there could.",
                "Liệu có thế giới nào mèo với chuột nằm ngủ cạnh nhau không anh? Em tin là có.",
                "会有一个猫和老鼠挨着睡午觉的世界吗？我觉得会有。",
            },
    },
    // Floor 14
    {
        .narration =
            {
                "光が 四方から さして かげが なくなった。 ケルポは 少し さがしてから 先へ 進んだ。",
                "The light comes from every side now, and Kelpo's shadow has gone. He had a quick look for it, then went on.",
                "Ánh sáng rọi từ mọi phía, bóng của Kelpo biến mất. Chú tìm quanh một lát rồi đi tiếp.",
                "光从四面八方照来，影子不见了。凯波找了一小会儿，又上路了。",
            },
    },
    // Floor 15
    {
        .chamiFirst =
            {
                "「精霊たちが この 先は 神の 装備で おめかし してねって 言って います」",
                "The spirits say we must dress up for the next step. Divine gear, from head to paws!",
                "Các tinh linh bảo lên bậc sau phải ăn mặc chỉnh tề. Đủ bộ thần thánh từ đầu tới chân!",
                "小精灵说，再往上要盛装打扮，得穿齐神的装备才行！",
            },
    },
    // Floor 16
    {
        .narration =
            {
                "ここから 上の 光は すきとおって いて しずかだ。 ケルポは 足音を たてずに のぼった。",
                "Above the gate, the light is clear and very still. Kelpo climbed without making a sound.",
                "Phía trên cánh cổng, ánh sáng trong veo và tĩnh lặng. Kelpo leo không một tiếng động.",
                "过了光之门，光变得清澈又安静。凯波悄无声息地向上走。",
            },
    },
    // Floor 17
    {
        .chamiFirst =
            {
                "「ケルポさん、 なんだか 神さま みたいです。 ・・・ 口に カリカリが ついてますけど」",
                "You look almost like a god, Kelpo. Except for the crumb on your chin.",
                "Trông anh Kelpo cứ như một vị thần. Mỗi tội mép còn dính vụn cá.",
                "凯波，你看起来就像神一样。...就是嘴边还沾着猫粮。",
            },
    },
    // Floor 18
    {
        .narration =
            {
                "ついに 階段の おわりが 見えてきた。 ケルポの 足が ひとりでに はやく なった。",
                "At last, the end of the stairs is in sight! Kelpo's paws began to hurry all by themselves.",
                "Cuối cùng cũng thấy bậc thang cuối! Bốn chân Kelpo tự nhiên rảo nhanh hơn.",
                "终于望见阶梯的尽头了！凯波的脚步不由自主地快了起来。",
            },
    },
    // Floor 19
    {
        .chamiFirst =
            {
                "「上に さいだんが 見えます。 とうだいの さいだんに そっくりです！」",
                "I can see an altar up there. It's just like the one in the lighthouse!",
                "Em thấy trên kia có bệ thờ. Giống hệt cái ở hải đăng!",
                "我看见上面有座祭坛，和灯塔里的一模一样！",
            },
    },
    // Floor 20
    {
        .narration =
            {
                "行く手で さいだんが 朝日の ように かがやいている。 ケルポは さいごの 一段に 足を かけた。",
                "The altar shines ahead like the rising sun. Kelpo set his paw on the very last step.",
                "Phía trước, bệ thờ rực rỡ như mặt trời mọc. Kelpo đặt chân lên bậc cuối cùng.",
                "前方的祭坛像朝阳一样闪耀。凯波踏上了最后一级台阶。",
            },
    },
};

} // namespace

// Offers the table to other code as a read-only view of 20 entries, the length being taken from
// the array. Floor n is at index n - 1, which turns the parity around: odd floors are at even
// indices. Floor 7, for example, is at [6] and has chamiFirst filled, while floor 8 is at [7] and
// has narration filled. Putting in a single entry in the middle would shift all later floors by
// one and break this alternation, as well as the link between floors 15 and 16 and the gate. The
// view owns no text and relies on Floors, which lasts as long as the program.
const std::span<const FloorTalk> lines::StaircaseOfLightTalk = Floors;
