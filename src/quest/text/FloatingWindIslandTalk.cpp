/*
 * Supplies what is said on the seven floors of the floating island, as constant data with no code
 * that runs. A private table holds one row per floor, and the span at the end of the file is the
 * name through which other code reaches it. A reader takes the row for a floor, then the member
 * for the speaker, then one of four languages in the order Japanese, English, Vietnamese, Chinese.
 * Position in the table is the sole link between a row and its floor, so the rows have to stay in
 * floor order.
 */
#include "quest/text/FloorTalk.h"

namespace {

// Floor 1 is index 0 and floor 7 is index 6, so a reader subtracts one from the floor number. A
// row runs narration, Chami's first line, Chami's second; all three have the same type, so swapped
// entries still compile and give the words to the wrong speaker. Chami's Japanese lines carry
// their own 「」 marks, the other languages none. Some lines depend on their row: floor 6 calls the
// next gap the widest, which ties it to the row before the last. Floor 7 takes its narration from
// BossIsNear, so an edit in FloorTalk.h shows up here too.
constexpr FloorTalk Floors[] = {
    // Floor 1
    {
        {
            "空に うかぶ 島に 花が いちめん さいている。 ケルポは はなに 花ふんを つけたまま 歩きだした。",
            "The island floats in the sky, covered in flowers. Kelpo set off with pollen on his nose.",
            "Hòn đảo lơ lửng giữa trời, hoa nở khắp nơi. Kelpo lên đường với cái mũi dính đầy phấn hoa.",
            "浮在天上的小岛开满了花。凯波顶着一鼻子花粉出发了。",
        },
        {
            "「島から 島へは ジャンプで わたります。 先へ 行くほど 間が ひろく なりますよ」",
            "We have to jump from island to island, and the gaps get wider as we go.",
            "Mình phải nhảy từ đảo này sang đảo khác. Càng đi xa, khoảng cách càng rộng đấy anh.",
            "岛和岛之间要跳过去，越往后隔得越远哦。",
        },
        {
            "「どうして 島が うかんで いるのか だれも 知らないんです。 島も 知らないと 思います」",
            "Nobody knows why the islands float. I don't think the islands know either.",
            "Chẳng ai biết vì sao đảo lại bay được. Em nghĩ chính mấy hòn đảo cũng không biết.",
            "谁也不知道岛为什么会飘着。我猜岛自己也不知道。",
        },
    },
    // Floor 2
    {
        {
            "そよ風が 草を なでていく。 わた毛を おいかけて いるうちに ケルポは 島の はしまで 来ていた。",
            "A breeze strokes the grass. Kelpo chased a dandelion seed and found he had crossed half the island.",
            "Gió nhẹ vuốt ve bãi cỏ. Mải đuổi một cánh bồ công anh, Kelpo đã qua nửa hòn đảo lúc nào không hay.",
            "微风抚过草地。凯波追着一朵蒲公英，不知不觉跑过了半座岛。",
        },
        {
            "「ジャンプ力の 上がる 装備が あれば 遠くの 島にも とどきますよ」",
            "Equipment that raises your jump will carry you to the farther islands, Kelpo.",
            "Có trang bị tăng sức nhảy là anh Kelpo sang được cả những đảo xa đấy.",
            "有了提高跳跃力的装备，再远的岛也跳得过去。",
        },
        {
            "「とぶ ときは せなかに のせて くださいね。 ツメは 立てませんから」",
            "May I ride on your back when you jump? I promise to keep my claws in.",
            "Lúc nhảy anh cõng em nhé. Em hứa không bấu móng đâu.",
            "跳的时候背着我好吗？我保证不伸爪子。",
        },
    },
    // Floor 3
    {
        {
            "雲が すぐ よこを ながれていく。 ケルポは ひと口 かじって みたが 味は しなかった。",
            "A cloud sailed by, close enough to touch. Kelpo took a bite. It tasted of nothing, so on he went.",
            "Một đám mây trôi ngang ngay bên cạnh. Kelpo cắn thử một miếng. Nhạt thếch, nên chú đi tiếp.",
            "一朵云从身边飘过。凯波咬了一口，什么味儿也没有，只好接着走。",
        },
        {
            "「あの 木の 下が わたしの お気に入りの おひるね場所 なんです」",
            "Under that tree is my favorite napping place in the whole world.",
            "Dưới gốc cây kia là chỗ ngủ trưa em thích nhất trên đời.",
            "那棵树底下，是我最最喜欢的午睡宝地。",
        },
        {
            "「まん中の 小島、 高いですね。 よっぽど とべないと とどきません」",
            "That little islet is way up high. It would take a really amazing jump.",
            "Hòn đảo nhỏ kia cao quá. Phải nhảy cừ lắm mới tới được.",
            "中间那座小岛好高呀，得特别会跳才上得去。",
        },
    },
    // Floor 4
    {
        {
            "小川が 島の はしから 空へ こぼれて 虹を つくっている。 ケルポは その 下を くぐった。",
            "A stream spills off the edge of the island and turns into a rainbow. Kelpo trotted underneath.",
            "Con suối tràn qua mép đảo, rơi xuống hóa thành cầu vồng. Kelpo lon ton chui qua.",
            "小溪从岛边洒进半空，变成了一道彩虹。凯波从下面钻了过去。",
        },
        {
            "「下を 見ちゃ だめですよ。 わたしは いま 見て しまいました ・・・」",
            "Don't look down, Kelpo. I just did, and I'm very sorry about it.",
            "Anh đừng nhìn xuống nhé. Em vừa lỡ nhìn rồi, hối hận quá...",
            "千万别往下看。我刚刚看了一眼，后悔死了...",
        },
        {
            "「ハネの ついた ポンチョが あったら 鳥みたいに とべそうですね」",
            "In a poncho with wings, you could glide around here like a bird.",
            "Có chiếc poncho gắn cánh thì anh lượn được như chim ấy nhỉ.",
            "要是有件带翅膀的披风，就能像小鸟一样飞啦。",
        },
    },
    // Floor 5
    {
        {
            "古い 風車が からから まわっている。 見ていたら 目が まわり ケルポは ふらふら 進んだ。",
            "An old windmill turned round and round, and so did Kelpo's head as he watched it. He wobbled onward.",
            "Chiếc cối xay gió cũ quay tít. Kelpo nhìn theo đến chóng cả mặt, rồi loạng choạng đi tiếp.",
            "老风车吱呀吱呀地转。凯波看得头都晕了，摇摇晃晃地往前走。",
        },
        {
            "「風が お日さまの においを はこんで きます。 ふああ ・・・ ねて いませんよ」",
            "The wind smells of sunshine. Yaaawn... I wasn't asleep!",
            "Gió thơm mùi nắng quá. Oáp... Em có ngủ đâu!",
            "风里有太阳的味道。啊——呜...我可没睡着！",
        },
        {
            "「あの 雲、 お魚の 形です！ あっちのも！ ・・・ おなかが すきました」",
            "That cloud looks like a fish! So does that one! I think I may be hungry.",
            "Đám mây kia giống con cá! Đám kia cũng thế! Chắc tại em đói rồi.",
            "那朵云像条鱼！那朵也像！...我大概是饿了。",
        },
    },
    // Floor 6
    {
        {
            "風が つよく なり 耳が うらがえった。 ケルポは 体を ひくくして 一歩ずつ 進んだ。",
            "The wind grew so strong that it blew Kelpo's ears inside out. He crouched low and crept on.",
            "Gió mạnh đến nỗi lật ngược cả tai Kelpo. Chú rạp mình xuống, nhích từng bước.",
            "风大得把耳朵都吹翻了。凯波压低身子，一步一步往前挪。",
        },
        {
            "「つぎが いちばん 遠い ジャンプです。 思いきり いきましょう！」",
            "The next gap is the widest of all. Give it everything you've got, Kelpo!",
            "Cú nhảy sắp tới là xa nhất đấy. Anh Kelpo cố hết sức nhé!",
            "下一跳是最远的。凯波，使出全身力气吧！",
        },
        {
            "「とばされそうです！ しっぽに つかまっても いいですか？」",
            "I'm about to blow away! Can I hold on to your tail, please?",
            "Em sắp bị thổi bay rồi! Cho em bám đuôi anh với!",
            "我快被吹跑了！可以抓着你的尾巴吗？",
        },
    },
    // Floor 7
    {
        lines::BossIsNear,
        {
            "「ここの 風は らんぼうです。 だれかが わざと ふかせて いるんです」",
            "The wind here is so rude. Someone is making it blow on purpose.",
            "Gió ở đây hung quá. Có kẻ nào cố tình thổi đấy anh ạ.",
            "这里的风好粗鲁，一定是有谁故意吹的。",
        },
        {
            "「ネズミを おいはらったら この 島で いっしょに おひるね しましょうね」",
            "When the rats have gone, let's come back here and have a long nap together.",
            "Đuổi được lũ chuột rồi, anh em mình ra đây ngủ trưa một giấc nhé.",
            "等赶走了老鼠，我们一起来这座岛上睡午觉吧。",
        },
    },
};

} // namespace

// The qualified name defines the variable declared in FloorTalk.h, so the include is required.
// That earlier extern also gives the span external linkage, which a const at namespace scope would
// otherwise lack, and lets other source files link to it. The span stores a pointer and a length,
// not the text; it stays valid because the array has static storage and lives as long as the
// program. The length comes from the array, so an added row is counted with no edit here: seven
// rows give size() 7, eight would give 8.
const std::span<const FloorTalk> lines::FloatingWindIslandTalk = Floors;
