/*
 * Tells the climb of dragon mountain in ten floors, each with a narration about Kelpo and two
 * remarks from his companion, in four languages. The texts follow one upward path, from the wooded
 * foot through a cliff ledge and a layer of cloud to the glowing rocks near the summit. Along the
 * way they prepare the player for the steep road, the boss and the dragon, which have event texts
 * of their own elsewhere. The table stays local to this source file, and a read-only span makes it
 * available under a name in namespace lines.
 */
#include "quest/text/FloorTalk.h"

namespace {

// Floor n sits at index n - 1, so Floor 10 is Floors[9]. The hints depend on this order: floor 4
// advises boots with a good grip because floor 5 is the hardest stretch, and floor 10 explains how
// to greet the dragon before the summit. Floor 8 takes its narration from the shared constant
// lines::BossIsNear, so editing that text changes it wherever else it is used. As this table is
// constexpr, BossIsNear must itself be usable in constant expressions, or the table will not
// compile. Its two remarks, about tooth marks and tired legs, are written only for this mountain.
constexpr FloorTalk Floors[] = {
    // Floor 1
    {
        {
            "木もれ日の 山道が 上へ 上へと つづいている。 ケルポは 元気よく のぼりはじめた。",
            "A mountain path winds up and up through the trees. Kelpo set off at a cheerful trot.",
            "Đường mòn uốn lượn lên mãi dưới tán cây. Kelpo hăm hở bắt đầu leo.",
            "山路在树荫下弯弯曲曲地向上伸去。凯波精神十足地爬了起来。",
        },
        {
            "「この 山には 龍が 住んで いるって むかしから うわさ なんです」",
            "Everyone says a dragon lives on this mountain. My grandma said so too.",
            "Ai cũng đồn trên núi này có rồng. Bà em cũng kể thế.",
            "大家都说这座山上住着龙，我奶奶也这么说。",
        },
        {
            "「山のぼりは はじめが かんじんです。 ゆっくり 行きましょう」",
            "The secret of climbing is to start slowly. Kelpo? Slowly! Wait for me!",
            "Leo núi là phải đi từ từ. Anh Kelpo? Từ từ thôi! Đợi em với!",
            "爬山开头要慢慢来。凯波？慢点儿！等等我呀！",
        },
    },
    // Floor 2
    {
        {
            "さかが きゅうに なってきた。 松ぼっくりが ころころ おちていく。 ケルポは おいかけずに のぼった。",
            "The slope grows steeper. A pine cone went bouncing down it, and Kelpo bravely did not give chase.",
            "Dốc cao dần. Một quả thông lăn lông lốc xuống, và Kelpo đã anh dũng không đuổi theo.",
            "坡越来越陡。一颗松果骨碌碌滚了下去，凯波硬是忍住没去追。",
        },
        {
            "「龍印の 装備を つけて いると 龍を よびよせる そうですよ」",
            "They say that wearing dragon equipment calls the dragon to you.",
            "Người ta bảo mặc trang bị rồng thì sẽ gọi được rồng tới đấy.",
            "据说穿上龙装备，就能把龙引来哦。",
        },
        {
            "「龍は なにを 食べるんでしょう。 子ネコじゃ ないと いいんですけど」",
            "What do dragons eat, I wonder? Not kittens, I hope.",
            "Rồng ăn gì hả anh? Mong là không ăn mèo con.",
            "龙都吃些什么呢？但愿不是小猫。",
        },
    },
    // Floor 3
    {
        {
            "谷に 丸太の 橋が かかっている。 へいの 上より かんたんだ。 ケルポは すたすた わたった。",
            "A single log bridges the ravine. It is wider than Grandpa's fence, so Kelpo strolled across.",
            "Một khúc gỗ bắc qua khe núi. Còn rộng hơn hàng rào nhà ông, nên Kelpo ung dung đi qua.",
            "山谷上架着一根独木桥，比爷爷家的篱笆还宽呢。凯波大摇大摆地走了过去。",
        },
        {
            "「ゆ、 ゆらさないで くださいね。 ぜったいですよ！」",
            "P-please don't bounce on the bridge, Kelpo. I mean it!",
            "Anh... anh đừng nhún cầu nhé. Em nói thật đấy!",
            "别、别晃桥哦。我是认真的！",
        },
        {
            "「大きな ウロコが おちて います。 お魚の じゃ ないですよね？」",
            "Look at this enormous scale. It can't have come from a fish, can it?",
            "Cái vảy này to quá. Chắc không phải vảy cá đâu anh nhỉ?",
            "这儿有片好大的鳞。不会是鱼身上的吧？",
        },
    },
    // Floor 4
    {
        {
            "ふりかえると 森が ブロッコリーの ように 小さい。 ケルポは また 上を 向いて 歩きだした。",
            "From up here the forest looks like broccoli. Kelpo does not care for broccoli. He climbed on.",
            "Từ đây nhìn xuống, khu rừng bé như súp lơ. Kelpo chẳng ưa súp lơ, nên chú leo tiếp.",
            "回头一看，森林小得像西兰花。凯波不爱吃西兰花，于是继续往上爬。",
        },
        {
            "「この 先は とても けわしいんです。 すべらない クツが あると 安心ですね」",
            "It gets awfully steep after this. Boots with a good grip would really help.",
            "Đoạn sau dốc kinh khủng. Có đôi ủng bám chắc thì mới yên tâm.",
            "再往前可陡了，有双防滑的靴子才放心。",
        },
        {
            "「やっほー！ ・・・ わあ、 山にも チャミが います！」",
            "Mia-ow! Listen, there's another Chami on the next mountain!",
            "Meo-o! Anh nghe kìa, núi bên kia cũng có một Chami!",
            "喵——！你听，对面山上也有一个恰米！",
        },
    },
    // Floor 5
    {
        {
            "道は がけに はりついた ほそい すじに なった。 小石が 音も なく おちていく。 ケルポは いきを のんだ。",
            "The path shrinks to a ledge on the cliff. A pebble fell off and was never heard from again. Kelpo gulped.",
            "Đường chỉ còn là một gờ đá sát vách. Hòn sỏi rơi xuống mãi chẳng nghe tiếng. Kelpo nuốt nước bọt.",
            "山路变成了悬崖边的一道细线。小石子掉下去，半天没有回音。凯波咽了咽口水。",
        },
        {
            "「ここが いちばんの なんしょです。 ツメを しっかり 立てて ください」",
            "This is the worst part of the whole mountain. Claws out, Kelpo!",
            "Đây là đoạn khó nhất cả ngọn núi. Anh bấu móng cho chắc nhé!",
            "这是整座山最难走的一段。把爪子抓牢！",
        },
        {
            "「ネコは 高い ところから おちても へいきって ・・・ ためしたくは ないです」",
            "They say cats always land on their feet. I'd rather not check.",
            "Người ta bảo mèo rơi kiểu gì cũng đáp bằng chân. Em chẳng muốn thử đâu.",
            "都说猫从高处掉下去也没事...我可不想试。",
        },
    },
    // Floor 6
    {
        {
            "岩の あいだに 赤い 花が さいている。 ケルポは ふまない ように そっと よけて のぼった。",
            "Red flowers are growing out of the bare rock. Kelpo took care not to step on a single one.",
            "Những bông hoa đỏ mọc lên từ đá trọc. Kelpo cẩn thận không giẫm phải bông nào.",
            "光秃秃的岩石间开着红花。凯波小心地绕开，一朵也没踩着。",
        },
        {
            "「この 赤い 花は 龍が くしゃみを した ところに さくんですって」",
            "These red flowers are supposed to grow wherever the dragon has sneezed.",
            "Nghe nói rồng hắt hơi ở đâu thì hoa đỏ này mọc ở đó.",
            "听说龙在哪儿打喷嚏，哪儿就会开出这种红花。",
        },
        {
            "「はあ、 はあ ・・・。 ケルポさんの 一歩は わたしの 三歩 なんです」",
            "Puff, puff... Every step of yours is three of mine, you know.",
            "Hộc, hộc... Một bước của anh bằng ba bước của em đấy.",
            "呼哧，呼哧...你走一步，我得走三步呢。",
        },
    },
    // Floor 7
    {
        {
            "とうとう 雲の 上に 出た。 もう 木は 一本も ない。 ケルポは 白い いきを はいて 進んだ。",
            "Kelpo climbed right through a cloud and out of the top. No trees grow here. His breath went ahead in puffs.",
            "Kelpo leo xuyên qua mây rồi nhô đầu lên trên. Ở đây chẳng còn cây nào. Chú vừa đi vừa thở ra khói.",
            "凯波穿过云层，钻到了云上面。这里一棵树也没有。他呵着白气往前走。",
        },
        {
            "「空気が うすいですね。 すずの 音まで 小さく 聞こえます」",
            "The air is so thin up here. Even my bell sounds out of breath.",
            "Không khí loãng quá. Đến cái chuông của em cũng kêu hụt hơi.",
            "空气好稀薄，连我的铃铛都响得有气无力的。",
        },
        {
            "「ちょっとだけ 休みませんか。 ・・・ いえ、 すわったら もう 立てません」",
            "Could we rest a moment? No, better not. If I sit down, I'll end up living here.",
            "Mình nghỉ tí được không? À thôi, em mà ngồi xuống là ở đây luôn mất.",
            "歇一小会儿好吗？...算了，一坐下我就起不来了。",
        },
    },
    // Floor 8
    {
        lines::BossIsNear,
        {
            "「岩に 大きな ツメの あとが ・・・。 でも この 歯形は ネズミです」",
            "Those claw marks look like a dragon's. But those tooth marks are definitely a rat's.",
            "Vết móng trên đá thì giống của rồng. Nhưng vết răng này đúng là của chuột.",
            "岩石上的爪印像是龙的，可这牙印分明是老鼠的。",
        },
        {
            "「足は くたくた ですけど 気もちは まだまだ 元気です！」",
            "My legs are worn out, but the rest of me is ready for anything!",
            "Chân em mỏi nhừ rồi, nhưng tinh thần thì vẫn hăng lắm!",
            "我的腿已经累软了，可劲头还足着呢！",
        },
    },
    // Floor 9
    {
        {
            "風が やんだ。 鳥の 声も しない。 ケルポは じぶんの むねの 音を 聞きながら のぼった。",
            "The wind has stopped. No birds sing. Kelpo climbed on, listening to his own heart.",
            "Gió ngừng thổi. Chim ngừng hót. Kelpo leo tiếp, nghe rõ cả tiếng tim mình.",
            "风停了，鸟也不叫了。凯波听着自己的心跳往上爬。",
        },
        {
            "「ここまで のぼった ネコは ほとんど いないんですよ。 じまん できますね」",
            "Hardly any cat has ever climbed this high. Wait till I tell everyone!",
            "Hiếm có chú mèo nào leo cao tới đây lắm. Em phải kể cho mọi người mới được!",
            "几乎没有猫爬到过这么高。回去可有得炫耀啦！",
        },
        {
            "「なんだか 小さな 声で 話したく なる 場所ですね」",
            "This is the kind of place that makes you want to whisper.",
            "Ở đây tự nhiên em chỉ dám nói thầm thôi.",
            "到了这儿，不由得就想小声说话。",
        },
    },
    // Floor 10
    {
        {
            "ちょうじょうの 岩が しずかに 光っている。 おごそかな 空気に ケルポは 毛なみを ととのえた。",
            "The rocks near the summit glow softly. It felt so solemn that Kelpo stopped to wash his face first.",
            "Những tảng đá gần đỉnh tỏa sáng dìu dịu. Trang nghiêm quá, Kelpo phải dừng lại rửa mặt đã.",
            "山顶的岩石静静地发着光。这里太庄严了，凯波先停下来洗了把脸。",
        },
        {
            "「あたたかい 風が 行ったり 来たり ・・・。 これ、 だれかの いき でしょうか」",
            "This warm wind goes in and out, in and out. Kelpo, is it someone breathing?",
            "Làn gió ấm cứ thổi ra rồi hút vào... Anh Kelpo, có phải ai đang thở không?",
            "暖风一阵来、一阵去...凯波，这该不会是谁在呼吸吧？",
        },
        {
            "「龍に 会ったら まず ごあいさつ ですよ。 しっぽに じゃれては いけません」",
            "If we meet the dragon, say hello nicely. And do not pounce on its tail.",
            "Gặp rồng thì anh nhớ chào trước nhé. Và đừng có vồ đuôi ngài ấy.",
            "见到龙要先问好哦，可不许扑它的尾巴。",
        },
    },
};

} // namespace

// The length is deduced from the array, 10 here, and a reader can take it from size() instead of
// keeping a separate count of floors. The span is only a pointer and a length, so copying it is
// cheap and does not copy the texts. The copies stay valid for the whole run because Floors has
// static storage; a table local to a function would leave them dangling after the return. Floors
// is also the name of the arrays in the other talk files, and the unnamed namespace keeps each one
// separate, so this line binds to the ten floors above.
const std::span<const FloorTalk> lines::DragonMountainTalk = Floors;
