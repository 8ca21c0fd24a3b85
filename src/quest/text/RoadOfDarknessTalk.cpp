/*
 * Supplies the talk for the fifteen floors of the road of darkness as a constant table. An entry
 * holds three texts, first the narration and then two remarks by Chami, and each text is written
 * in Japanese, English, Vietnamese and Chinese. The entries follow the walk down, and Chami's
 * voice fades on the way: from floor 11 she sounds far off, and from floor 12 two shared texts
 * begin to stand in for her remarks. The table is private to this source file, so other code
 * reaches it through the span defined at the end.
 */
#include "quest/text/FloorTalk.h"

namespace {

// Shared by floors 12 and 14, where it fills the first of Chami's two places. A change here
// therefore shows on both floors. It has to be constexpr and to stand before Floors, because that
// table is constexpr too and its initialiser reads this value. The Japanese text keeps the 「」
// marks used for Chami's speech throughout the table, while the other three languages have neither
// quotation marks nor her name, so the words alone don't tell a reader who is speaking.
constexpr Text4 ChamiCalls = {"「・・・ケルポさんですか？」", "... Kelpo?", "... Kelpo?", "... 凯波？"};
// Stands for Chami saying nothing, and does so with a row of dots instead of an empty text, so the
// place in the entry is still filled with something visible. It is used five times: for both
// remarks on floor 13, for the second one on floor 14, and for both on floor 15. Floor 14 thus has
// one last call from her between two silent floors. The Japanese row is made of middle dots inside
// 「」, and the other languages use plain full stops.
constexpr Text4 ChamiIsSilent = {"「・・・・・・・・・・・・」", ".............", ".............", "............."};

// The order of entries is the floor order, so floor n is at index n - 1: Floors[11] is floor 12,
// with the cold and hungry voices, then ChamiCalls, then a bare "Kelpo...". The texts in an entry
// are matched by position, and swapping two of them would still compile but give Chami's words to
// the narrator. Some entries also depend on their place: the narration on floors 5, 10 and 15
// announces something strong nearby. Plain double quotes inside a text need a backslash, as on
// floors 4, 12 and 14.
constexpr FloorTalk Floors[] = {
    // Floor 1
    {
        {
            "まっ暗な 道が 口を あけている。 ネコの 目でも なにも 見えない。 ケルポは 一歩 ふみだした。",
            "The road ahead is so black that even a cat cannot see. Kelpo put one paw into it, then another.",
            "Con đường phía trước tối đến mắt mèo cũng chịu. Kelpo đặt một chân vào, rồi chân nữa.",
            "前面的路黑得连猫眼都看不见。凯波迈进一只爪子，又迈进一只。",
        },
        {
            "「まっ暗ですね ・・・。 闇を てらす 道具が あれば いいんですけど」",
            "It's awfully dark. If only we had something to light the way.",
            "Tối quá anh ơi... Giá mà có thứ gì soi đường.",
            "好黑呀...要是有能照亮的工具就好了。",
        },
        {
            "「こんな 道、 地図には ありませんでした。 はなれないで くださいね」",
            "This road isn't on any map I know. Please stay close, Kelpo.",
            "Con đường này chẳng có trên bản đồ nào cả. Anh đừng đi xa em nhé.",
            "地图上根本没有这条路。别离我太远哦。",
        },
    },
    // Floor 2
    {
        {
            "ふりかえると 入口の 光は もう 米つぶほどだ。 ケルポは 前を 向いた。",
            "Behind him, the light of the entrance has shrunk to a grain of rice. Kelpo turned back to the dark.",
            "Ngoảnh lại, ánh sáng lối vào chỉ còn bé như hạt gạo. Kelpo quay mặt về phía bóng tối.",
            "回头看，入口的光只剩米粒那么大了。凯波转过头，走向黑暗。",
        },
        {
            "「キリの お城で 使った ヘッドライト、 ここでも 役に 立ちそうです」",
            "That Head Light from the foggy castle would be just the thing here.",
            "Chiếc Đèn pha hồi ở lâu đài sương mù chắc dùng được ở đây đấy.",
            "在雾城堡用过的头灯，在这儿应该也派得上用场。",
        },
        {
            "「ケルポさん、 いますよね？ ・・・ はい、 聞いて みた だけです」",
            "You are there, aren't you, Kelpo? Good. Just asking.",
            "Anh Kelpo còn đó chứ? Vâng, em hỏi thế thôi.",
            "凯波，你在吧？...嗯，我就问问。",
        },
    },
    // Floor 3
    {
        {
            "闇の 中で なにか かたい ものに 足が ふれた。 ケルポは においを かいで から 進んだ。",
            "Kelpo's paw touched something hard in the blackness. He gave it a careful sniff and moved on.",
            "Trong bóng tối, chân Kelpo chạm phải vật gì cưng cứng. Chú hít hít rồi đi tiếp.",
            "黑暗里，爪子碰到一个硬邦邦的东西。凯波闻了闻，接着往前走。",
        },
        {
            "「いたっ。 なにかの 角に ぶつかりました。 宝箱 でしょうか」",
            "Ow! I've bumped into a corner. It felt a lot like a treasure chest.",
            "Ui da! Em va phải góc cái gì ấy. Hình như là rương báu.",
            "哎哟！撞到一个角。会不会是宝箱呀？",
        },
        {
            "「いま ふんだの、 ケルポさんの しっぽ ですよね？ そうだと 言って ください」",
            "That was your tail I just stepped on, wasn't it? Please say it was.",
            "Em vừa giẫm phải đuôi anh đúng không? Anh bảo là đúng đi.",
            "我刚才踩到的是你的尾巴吧？快说是呀。",
        },
    },
    // Floor 4
    {
        {
            "目を あけても とじても 同じ 黒だ。 ケルポは いちおう あけたまま 歩いた。",
            "Eyes open or eyes shut, it is the very same black. Kelpo kept them open, just in case.",
            "Mở mắt hay nhắm mắt cũng đen như nhau. Kelpo vẫn mở, cho chắc.",
            "睁眼闭眼都是一样黑。为了保险，凯波还是睁着眼走。",
        },
        {
            "「しりとりを しましょう。 お魚。 ・・・ ケルポさん、 ニャー ばっかりです」",
            "Let's play I Spy. I spy with my little eye... No. No, I don't.",
            "Mình chơi nối chữ đi. Con cá. ...Anh Kelpo, lần nào anh cũng chỉ nói \"meo\".",
            "我们来玩接龙吧。小鱼。...凯波，你怎么每次都接喵呀。",
        },
        {
            "「ときどき ニャーって 言って ください。 いるって わかりますから」",
            "Would you meow now and then? Just so I know you're still there.",
            "Thỉnh thoảng anh kêu meo một tiếng nhé, để em biết anh còn ở đó.",
            "你隔一会儿就喵一声好吗？这样我才知道你还在。",
        },
    },
    // Floor 5
    {
        {
            "闇の おくに つよい 気配が する。 ケルポは そっと ツメを 出した。",
            "Something strong is waiting in the dark ahead. Kelpo quietly slid out his claws.",
            "Có thứ gì rất mạnh đang chờ trong bóng tối. Kelpo lặng lẽ giương móng.",
            "黑暗深处有个强大的家伙。凯波悄悄亮出了爪子。",
        },
        {
            "「足音が ひとつ 多い 気が します ・・・」",
            "I keep counting our footsteps, and there are too many.",
            "Em đếm tiếng bước chân, thấy cứ thừa ra...",
            "我数了数脚步声，好像多出来一个...",
        },
        {
            "「すずが ならない ように おさえて おきますね」",
            "I'll hold my bell, so that it doesn't give us away.",
            "Để em giữ chặt cái chuông, kẻo nó kêu.",
            "我把铃铛捂住，别让它响。",
        },
    },
    // Floor 6
    {
        {
            "どれだけ 歩いたのだろう。 百歩の ようにも 一万歩の ようにも 思える。 ケルポは 暗い 道を 進んだ。",
            "How far has he come? It might be a hundred steps, or ten thousand. Kelpo added one more.",
            "Đã đi bao xa rồi nhỉ? Có thể trăm bước, có thể vạn bước. Kelpo bước thêm một bước nữa.",
            "走了多远了？像是一百步，又像是一万步。凯波在黑暗中又添了一步。",
        },
        {
            "「小さな ろうそくでも いいから 明かりが ほしいです」",
            "I wish we had more light. Even one birthday candle would do.",
            "Em ước có thêm chút ánh sáng. Một cây nến sinh nhật thôi cũng được.",
            "真想再亮一点儿，哪怕一根小蜡烛也好。",
        },
        {
            "「わたしたち、 ちゃんと 前に 進んで いるんでしょうか」",
            "Kelpo, are you sure we're still going forward?",
            "Anh Kelpo, mình có đang đi về phía trước thật không?",
            "凯波，我们真的是在往前走吗？",
        },
    },
    // Floor 7
    {
        {
            "いまが 昼か 夜かも わからない。 たよりの はら時計まで だまっている。 ケルポは 歩きつづけた。",
            "Is it day or night? Even Kelpo's tummy, which always knows the time, has no idea. He kept walking.",
            "Giờ là ngày hay đêm? Đến cái bụng vốn rất đúng giờ của Kelpo cũng chịu. Chú cứ thế đi.",
            "现在是白天还是黑夜？连一向准时的肚子也不知道了。凯波不停地走着。",
        },
        {
            "「ケルポさん、 まだ そこに いますか？ ・・・ よかった」",
            "Are you still there, Kelpo? ...Oh, good.",
            "Anh Kelpo vẫn ở đó chứ? ...May quá.",
            "凯波，你还在吗？...太好了。",
        },
        {
            "「お日さまって どんな 色 でしたっけ」",
            "What color is the sun again? I'm starting to forget.",
            "Mặt trời màu gì ấy anh nhỉ? Em sắp quên mất rồi.",
            "太阳是什么颜色的来着？我都快忘了。",
        },
    },
    // Floor 8
    {
        {
            "闇の 中で ケルポは おじいさんの ひざを 思いだした。 少しだけ 足が あたたかく なった。",
            "In the dark, Kelpo thought of Grandpa's lap. His paws felt a little warmer, and he went on.",
            "Trong bóng tối, Kelpo nhớ tới lòng ông. Bốn chân ấm lên một chút, và chú đi tiếp.",
            "黑暗中，凯波想起了爷爷的膝头。爪子暖和了一点儿，他又走了起来。",
        },
        {
            "「おじいさん、 いまごろ お茶を のんで いるでしょうね」",
            "I bet Grandpa is having a cup of tea right about now.",
            "Giờ này chắc ông đang uống trà anh nhỉ.",
            "这会儿爷爷大概正在喝茶吧。",
        },
        {
            "「デビルネは ずっと こんな ところに ひとりで いたんでしょうか」",
            "Has Devilne been down here all this time, all by himself?",
            "Chẳng lẽ Devilne cứ ở một mình chỗ này suốt bấy lâu?",
            "德布尼难道一直孤零零地待在这种地方吗？",
        },
    },
    // Floor 9
    {
        {
            "どこからか ひそひそ 声が する。 耳を 向けると やむ。 ケルポは 暗い 道を いそいだ。",
            "Voices are whispering in the dark. They stop whenever Kelpo turns an ear. He walked a bit faster.",
            "Có tiếng thì thào trong bóng tối. Kelpo xoay tai nghe thì lại im. Chú rảo bước nhanh hơn.",
            "黑暗里传来窃窃私语，耳朵一转过去就停了。凯波加快了脚步。",
        },
        {
            "「いま なにか 言いましたか？ ・・・ わたしでも ないです」",
            "Did you say something? ...No. Neither did I.",
            "Anh vừa nói gì à? ...Em cũng không.",
            "你刚才说话了吗？...我也没说。",
        },
        {
            "「しっぽを はなさないで いても いいですか。 ずっと です」",
            "Can I keep holding your tail? For the whole way, I mean.",
            "Em nắm đuôi anh được không? Nắm suốt đường luôn ấy.",
            "我可以一直抓着你的尾巴吗？一直一直。",
        },
    },
    // Floor 10
    {
        {
            "闇が おもたく なった。 つよい なにかが こちらを 見ている。 ケルポは にらみかえした。",
            "The dark has grown heavy. Something strong is staring at Kelpo. He stared right back.",
            "Bóng tối nặng trĩu. Một thứ gì rất mạnh đang nhìn Kelpo chằm chằm. Chú trừng mắt nhìn lại.",
            "黑暗变得沉甸甸的。有个强大的东西正盯着凯波，他也瞪了回去。",
        },
        {
            "「こわく ないです。 こわく ないです。 ・・・ ケルポさん、 いますか？」",
            "I'm not scared. I'm not scared. Kelpo, are you there?",
            "Em không sợ. Em không sợ. Anh Kelpo, anh còn đó không?",
            "我不怕，我不怕。...凯波，你在吗？",
        },
        {
            "「となりに いるの、 ほんとうに ケルポさん ですよね？」",
            "It is really you next to me, isn't it?",
            "Đi cạnh em đúng là anh thật chứ?",
            "走在我旁边的，真的是凯波吧？",
        },
    },
    // Floor 11
    {
        {
            "闇の むこうで カン、 カン、 と 音が した 気が した。 おじいさんの 金づちに にている。 ケルポは 顔を あげた。",
            "Far off in the blackness, Kelpo thought he heard Grandpa's hammer. Tap, tap. He lifted his head and walked on.",
            "Xa xa trong màn đen, Kelpo tưởng như nghe tiếng búa của ông. Cốc, cốc. Chú ngẩng đầu đi tiếp.",
            "黑暗那头仿佛传来叮、叮的声音，像是爷爷的锤子。凯波抬起了头。",
        },
        {
            "「ケルポさん ・・・ 声が 遠く 聞こえます」",
            "Kelpo... you sound so far away.",
            "Anh Kelpo... tiếng anh nghe xa quá.",
            "凯波...你的声音听起来好远。",
        },
        {
            "「ケルポさん ・・・ まだ、 います ・・・ よね」",
            "Kelpo... you're still... there?",
            "Anh Kelpo... anh vẫn... ở đó chứ?",
            "凯波...你还...在吧？",
        },
    },
    // Floor 12
    {
        {
            "さむい、 ひもじい、 と 小さな 声が 闇に ただよう。 ネズミの 声の ようだ。 ケルポは だまって 歩いた。",
            "\"Cold,\" sigh some small voices in the dark. \"Hungry.\" They sound like rats. Kelpo walked on, thinking.",
            "\"Lạnh quá... đói quá...\" Những giọng nói nhỏ trôi trong bóng tối, nghe như tiếng chuột. Kelpo lặng lẽ đi.",
            "“好冷...好饿...”细小的声音在黑暗里飘着，像是老鼠的。凯波默默地走着。",
        },
        ChamiCalls,
        {
            "「ケルポさん ・・・」",
            "Kelpo...",
            "Anh Kelpo...",
            "凯波...",
        },
    },
    // Floor 13
    {
        {
            "上も 下も わからない ほどの 闇だ。 ケルポは 足の うらの 地面だけを しんじて 進んだ。",
            "It is too dark now to tell up from down. Kelpo trusted the ground under his paws, and nothing else.",
            "Tối đến mức chẳng biết đâu là trên, đâu là dưới. Kelpo chỉ còn tin vào mặt đất dưới chân.",
            "黑得分不清上下了。凯波只相信脚底下的地面，一步步往前。",
        },
        ChamiIsSilent,
        ChamiIsSilent,
    },
    // Floor 14
    {
        {
            "まっ暗な 中で ちりん、 と すずが なった。 ケルポは ニャーと こたえて 歩きつづけた。",
            "Somewhere in the pitch dark, a little bell went ting. \"Meow,\" said Kelpo, and kept on walking.",
            "Giữa bóng tối mịt mùng, một chiếc chuông nhỏ kêu leng keng. Kelpo đáp \"meo\" rồi đi tiếp.",
            "一片漆黑中，小铃铛叮地响了一声。凯波喵地应了一声，继续往前走。",
        },
        ChamiCalls,
        ChamiIsSilent,
    },
    // Floor 15
    {
        {
            "闇の いちばん そこに とても つよい 気配が ある。 ケルポは まっすぐ そこへ 向かった。",
            "At the very bottom of the dark waits something stronger than all the rest. Kelpo walked straight toward it.",
            "Nơi tận cùng bóng tối có một thứ mạnh hơn tất cả. Kelpo đi thẳng về phía nó.",
            "黑暗的最深处，有一股无比强大的气息。凯波径直朝它走去。",
        },
        ChamiIsSilent,
        ChamiIsSilent,
    },
};

} // namespace

// Gives other code a read-only view of the table. The qualified name means that this defines a
// variable already declared in namespace lines, so the name and type must match that declaration.
// The span takes its length from the array, which makes it 15 here, and adding a floor above needs
// no change on this line. It holds a pointer and a length but no texts of its own, which is sound
// because Floors lives as long as the program. Indexing isn't bounds-checked by the standard:
// floor 15 is at [14], and [15] would lie past the end.
const std::span<const FloorTalk> lines::RoadOfDarknessTalk = Floors;
