/*
 * Builds the later part of the story as plain data: six chapters, from the forging of the jewel
 * through the normal ending to the true one. JewelChapters decides nothing and keeps no state;
 * each call fills a fresh vector and gives it to the caller. A chapter is a list of scenes in
 * telling order, and a scene is a number, one text in four languages and, in three cases, a sound.
 * Four chapters close with the shared Farewell scene, while the two endings close with words of
 * their own. No scene carries its own scene number, so the ranges noted beside the chapters follow
 * from position alone.
 */
#include "story/Scenes.h"

// clang-format off
std::vector<StoryChapter> JewelChapters()
{
    // Farewell counts as a scene too: it is scene 33, 42, 46 and 49. The ranges add up from 30, so
    // the gate of light starts at 30 + 4 + 5 + 4 + 4 = 47, and a scene added or removed shifts
    // every later range. The number that leads a scene is no key, since it repeats: 22 leads one
    // scene of the normal ending and two of Devilne's wish. Texts go by position: Japanese,
    // English, Vietnamese, Chinese. A lost comma between two would join them into one literal and
    // move the rest up a slot.
    return {
        // The jewel is forged: scenes 30 to 33
        {
            {19, {
                "トン、 カン、 トン、 カン。\n\nおじいさんは ひとばん中 つちを ふるいました。 七つの 宝石と 二つの カケラは、 やがて 光る 一つの 玉に なりました。",
                "Clink, clank, clink, clank.\nAll night long Grandpa's hammer rose and fell. The fire hissed, the water sang, and the seven gems ran together into one glowing ball.",
                "Keng, cách, keng, cách.\nSuốt đêm, tiếng búa của ông không ngớt. Lửa reo, nước xèo, bảy viên đá dần quyện lại thành một quả cầu rực sáng.",
                "叮，当，叮，当。\n爷爷的锤子响了整整一夜。七颗宝石和两块碎片，渐渐融成了一个发光的圆球。",
            }, SeHammer},
            {20, {
                "チャミ「虹の宝玉です！ 前より きれいかも しれません。 これを とうだいの てっぺんに もどせば、 世界は もとどおりです」\n\nおじいさん「ついでに みがいて おいたぞい」",
                "Chami: The Rainbow Jewel! I think it's even brighter than before.\nGrandpa: I gave it a little polish.\nChami: Now we must carry it back to where it belongs, at the very top of the lighthouse.",
                "Chami: Viên ngọc cầu vồng đây rồi! Hình như còn sáng hơn cả ngày trước.\nÔng nội: Tiện tay ông đánh bóng luôn đấy.\nChami: Giờ mình phải đưa nó về chỗ cũ, trên đỉnh hải đăng ạ.",
                "恰米：是彩虹珠宝！好像比从前还亮呢。\n爷爷：我顺手擦了擦。\n恰米：现在，要把它送回灯塔的最顶上。",
            }},
            {21, {
                "チャミ「とうだいは 世界の まんなかに 立って います。 いまは ネズミと ワナで いっぱいで、 デビルネも きっと まって います。 宝玉を わすれずに もって いきましょう」",
                "Chami: The lighthouse stands in the very middle of the world. Now there's a rat on every stair and a trap under every rat, and Devilne will be waiting at the top.\nChami: Whatever you do, don't forget the jewel.",
                "Chami: Ngọn hải đăng đứng ngay chính giữa thế giới. Bây giờ bậc nào cũng có chuột, góc nào cũng có bẫy, còn Devilne chắc đang đợi trên đỉnh. Anh nhớ mang theo viên ngọc nhé.",
                "恰米：灯塔立在世界的正中央，如今里面全是老鼠和陷阱。\n恰米：德布尼一定在塔顶等着。别忘了带上珠宝呀。",
            }},
            Farewell,
        },
        // The normal ending: scenes 34 to 38
        {
            {22, {
                "デビルネ「お、 おぼえて いろ！」\n\nデビルネは マントを ひきずって、 闇の 中へ にげて いきました。 ケルポは 虹の宝玉を、 そっと 台座に のせました。",
                "Devilne: Y-you haven't seen the last of me!\nHe gathered up what was left of his cloak and scuttled off into the dark. Kelpo nudged the Rainbow Jewel onto its pedestal, very gently, with his nose.",
                "Devilne: Ng-ngươi cứ đợi đấy!\nHắn vơ vội tấm áo choàng rách, lủi vào bóng tối. Kelpo lấy mũi khẽ đẩy Viên ngọc cầu vồng lên bệ.",
                "德布尼：你、你给我等着！\n他拖着破斗篷，灰溜溜地逃进了黑暗。凯波用鼻尖把彩虹珠宝轻轻推上了底座。",
            }},
            {23, {
                "すると、 七色の 光が あふれだしました。 光は 海を こえ、 山を こえ、 世界の すみずみへ。\n\nネズミたちは まぶしくて、 大あわてで にげて いきます。",
                "Out poured seven colors of light, over the sea, over the mountains and into every last cupboard in the world.\nThe rats put their paws over their eyes and ran.",
                "Bảy sắc ánh sáng ùa ra, vượt biển, vượt núi, rọi tới tận từng gầm chạn trên khắp thế gian.\nLũ chuột chói mắt, ôm đầu chạy tán loạn.",
                "七色光芒一下子涌了出来，越过大海，越过高山，照进世界的每个角落。\n老鼠们捂着眼睛，四散逃跑。",
            }},
            {24, {
                "かくれて いた ネコたちが とびだして、 ケルポを どうあげ しました。\n\nチャミ「ケルポさんは、 わたしたちの 勇者です！」\n\nケルポ「ニャーン！」",
                "Cats came tumbling out of every hiding place and tossed Kelpo high in the air.\nChami: Three cheers for Kelpo! You're our hero!\nKelpo: Meow!",
                "Mèo từ khắp các chỗ nấp ùa ra, tung Kelpo lên thật cao.\nChami: Hoan hô anh Kelpo! Anh là người hùng của xứ mèo!\nKelpo: Meo meo!",
                "躲起来的猫儿们全跑了出来，把凯波高高抛向空中。\n恰米：凯波，你是我们的英雄！\n凯波：喵！",
            }, SeMeow},
            {24, {
                "ネコの 世界に、 へいわが もどりました。 おまつりは 三日も つづきましたが、 ケルポは おじいさんの ひざが こいしく なりました。\n\nみんなに 見おくられて、 ほらあなの トビラを くぐります。",
                "Peace had come back to the world of cats. The party lasted three days, and there was fish at every meal.\nBut Kelpo was beginning to miss a certain lap. He waved his tail to them all and slipped home through the door in the cave.",
                "Xứ mèo lại được bình yên. Hội mở suốt ba ngày, bữa nào cũng có cá.\nNhưng Kelpo bắt đầu nhớ lòng ông. Chú vẫy đuôi chào mọi người rồi bước qua cánh cửa trong hang, trở về nhà.",
                "猫的世界恢复了和平。庆典开了三天，顿顿都有鱼。\n可是凯波想念爷爷的膝头了。他摇摇尾巴告别大家，穿过洞里的大门回了家。",
            }},
            {1, {
                "おじいさん「おかえり。 よく がんばったのう」\n\nケルポは 大きな あくびを して、 おじいさんの となりで まるく なりました。\n\nおしまい",
                "Grandpa: There you are. Well done, my boy.\nThe hero of the world of cats gave an enormous yawn, turned around twice and fell asleep.\n\nThe End",
                "Ông nội: Về rồi đấy à. Cháu ông giỏi lắm.\nNgười hùng của xứ mèo ngáp một cái rõ to, xoay hai vòng rồi cuộn tròn ngủ bên ông.\n\nHết",
                "爷爷：回来啦。干得真不错。\n大英雄打了个大大的哈欠，在爷爷身边蜷成一团，睡着了。\n\n完",
            }},
        },
        // The rats return: scenes 39 to 42
        {
            {1, {
                "それから しばらく たった、 ある 日。 ケルポが おひるねを して いると、 すずの 音が ちかづいて きました。\n\nチャミ「ケルポさーん！ おきて ください、 たいへんです！」",
                "Some time later, in the middle of a particularly good nap, Kelpo heard a little bell. It was coming closer, and fast.\nChami: Kelpo! Kelpo, wake up! Something dreadful has happened!",
                "Ít lâu sau, đang giữa giấc trưa ngon lành, Kelpo nghe tiếng chuông leng keng mỗi lúc một gần.\nChami: Anh Kelpo! Dậy đi anh ơi, nguy to rồi!",
                "过了些日子，凯波午觉睡得正香，一阵铃铛声越来越近。\n恰米：凯波！快醒醒，不好啦！",
            }},
            {4, {
                "チャミ「ネズミたちが もどって きたんです。 宝玉の 光も とどかない 闇の道の おくで、 デビルネが また 何か たくらんで います」",
                "Chami: The rats are back. They come creeping out of a road so dark that even the jewel can't light it. Devilne is at the far end, and he is up to something.",
                "Chami: Lũ chuột quay lại rồi ạ. Chúng bò ra từ một con đường tối đến mức ánh ngọc cũng không rọi tới. Ở cuối con đường ấy, Devilne lại đang mưu tính gì đó.",
                "恰米：老鼠又回来了！它们来自一条连珠宝都照不亮的黑暗之路。\n恰米：德布尼正在路的尽头打坏主意呢。",
            }},
            {4, {
                "ケルポは うーんと のびを して、 ツメを とぎました。 とられたのなら、 また とりかえす だけです。\n\nおじいさん「やれやれ。 つちを しまわんで よかったわい」",
                "Kelpo stretched his front half, then his back half, then sharpened his claws on the table leg. He had won that world back once, and he could do it again.\nGrandpa: Good thing I never put my hammer away.",
                "Kelpo vươn vai, duỗi chân, rồi mài vuốt vào chân bàn. Đã giành lại xứ mèo được một lần thì sẽ giành được lần nữa.\nÔng nội: May quá, ông chưa cất cái búa đi.",
                "凯波伸了个懒腰，在桌腿上磨了磨爪子。能夺回来一次，就能夺回来第二次。\n爷爷：幸好我还没把锤子收起来。",
            }},
            Farewell,
        },
        // Devilne's wish: scenes 43 to 46
        {
            {22, {
                "デビルネ「また まけたか ・・・。 だがな、 おれたち ネズミだって、 びくびく せずに くらしたい だけなんだ」\n\nそう つぶやくと、 デビルネは よろよろと 消えて いきました。",
                "Devilne: Beaten again... Do you think we like living in the dark, cat? All we ever wanted was somewhere to sleep without one eye open.\nHe sniffed, pretended that he hadn't, and limped away.",
                "Devilne: Lại thua rồi... Ngươi tưởng bọn ta thích chui rúc trong bóng tối à? Loài chuột cũng chỉ mong được ngủ một giấc yên lành thôi.\nHắn quệt vội nước mắt rồi khập khiễng bỏ đi.",
                "德布尼：又输了……你以为我们喜欢躲在黑暗里吗？老鼠也只想安安稳稳地过日子啊。\n他抹了抹眼睛，一瘸一拐地逃走了。",
            }},
            {22, {
                "ケルポは おいかけませんでした。\n\nネコも ネズミも、 ほしい ものは おなじ。 それなのに、 どうして けんかを するのでしょう。",
                "Kelpo did not chase him. He sat quite still and thought, which he had never tried for so long before.\nThe cats wanted peace. The rats wanted peace. So what was all the fighting for?",
                "Kelpo không đuổi theo. Chú ngồi im và nghĩ, chưa bao giờ chú nghĩ lâu đến thế.\nMèo muốn yên bình. Chuột cũng muốn yên bình. Vậy thì đánh nhau để làm gì?",
                "凯波没有去追。他坐在原地，想了很久很久。\n猫想要和平，老鼠也想要和平。那大家为什么还要打架呢？",
            }},
            {25, {
                "その とき、 雲が われて、 金色の 階段が 空へ のびて いきました。\n\nチャミ「光の階段 ・・・！ むかし話で 聞きました。 あの 上なら、 こたえが あるかも しれません」",
                "Just then the clouds parted, and golden steps unrolled into the sky, one above another.\nChami: The Staircase of Light! I thought it was only a bedtime story. If there is an answer anywhere, Kelpo, it's up there.",
                "Đúng lúc ấy, mây rẽ ra, từng bậc thang vàng óng nối nhau vươn lên trời.\nChami: Cầu thang ánh sáng! Em cứ tưởng chỉ có trong cổ tích. Biết đâu câu trả lời đang đợi mình trên đó.",
                "就在这时，云散开了，一级级金色的台阶伸向天空。\n恰米：光之阶梯！我还以为那只是传说呢。答案也许就在最上面。",
            }},
            Farewell,
        },
        // The gate of light: scenes 47 to 49
        {
            {4, {
                "チャミ「十五だんめから 先は、 神の装備が ないと 通れない そうです。 あたま、 からだ、 まえ足、 後ろ足。 四つ ぜんぶです」\n\nおじいさん「ずいぶん 服に うるさい 門じゃのう」",
                "Chami: The voice said that nobody goes past the fifteenth step without divine equipment. Cap, poncho, claws and boots: all four.\nGrandpa: A staircase with a dress code. What will they think of next?",
                "Chami: Giọng nói ấy bảo phải có trang bị thần thánh mới qua được bậc thứ mười lăm. Mũ, áo, vuốt và ủng, đủ cả bốn món ạ.\nÔng nội: Cầu thang gì mà kén ăn mặc thế không biết.",
                "恰米：那个声音说，没有神的装备就过不了第十五级。帽子、披风、爪子、靴子，一样都不能少。\n爷爷：这楼梯还挺讲究穿戴。",
            }},
            {4, {
                "おじいさん「むかしの 宝は、 さびて ねむって おる ものじゃ。 古い 物を 見つけたら、 もって おいで」\n\nケルポは なつかしい ダンジョンを、 もういちど めぐる ことに しました。",
                "Grandpa: Things that old won't be shining anymore. If you dig up something shabby, bring it to me.\nSo Kelpo set off once more for the dungeons he knew so well, this time with his nose to the ground.",
                "Ông nội: Của báu lâu đời thì chẳng còn sáng bóng đâu. Thấy món gì cũ kỹ, cháu cứ tha về cho ông.\nThế là Kelpo lại tìm về những ngục tối quen thuộc, mũi dí sát đất.",
                "爷爷：年头久的宝贝早就不发光啦。捡到什么旧东西，尽管带回来。\n于是，凯波决定把去过的地下城再找一遍。",
            }},
            Farewell,
        },
        // The true ending: scenes 50 to 53
        {
            {26, {
                "階段の てっぺんで、 ケルポは まえ足を そろえて いのりました。\nネコも ネズミも、 みんなが ひなたで ねむれます ように。\nすると 世界が、 ぽかぽかと あたたかく なりました。",
                "At the top of the staircase Kelpo put his paws together and wished for the best thing he knew: that everyone, cat or rat, might have a sunny spot to sleep in.\nAnd slowly, from the top down, the whole world grew warm.",
                "Trên đỉnh cầu thang, Kelpo chắp hai chân trước, ước điều tuyệt nhất mà chú biết: mong cho ai nấy, dù mèo hay chuột, đều có một vạt nắng để nằm ngủ.\nVà rồi cả thế giới cứ thế ấm dần lên.",
                "在阶梯的顶端，凯波合起前爪许愿：愿每只猫、每只老鼠，都有一片晒太阳的地方。\n于是，整个世界慢慢暖和了起来。",
            }},
            {27, {
                "ネズミも ネコも、 なんだか うれしくて たまりません。 うれしい 気もちは、 だれかに わけたく なる ものです。\n\nネズミは チーズを、 ネコは おさかなを、 そっと さしだしました。",
                "Every rat and every cat felt so happy that it was too much to keep.\nOne rat held out his cheese. One cat held out her fish. Neither of them liked the other's present in the least, and both said it was delicious.",
                "Chuột và mèo ai cũng thấy vui, vui đến mức giữ một mình không xuể.\nMột chú chuột chìa miếng phô mai. Một cô mèo chìa con cá. Chẳng ai quen món của ai, thế mà cả hai đều khen ngon.",
                "老鼠和猫都觉得好幸福，幸福得想分给别人一点。\n老鼠递出了奶酪，猫递出了小鱼。谁也吃不惯，可谁都说真好吃。",
            }},
            {28, {
                "ニャーニャー、 チューチュー。\n\n海辺でも、 お城でも、 山の 上でも。 たのしそうな 声が、 世界じゅうに ひびきました。 いちばん 大きな わらい声は、 デビルネ でした。",
                "Meow! Squeak! Meow! Squeak!\nFrom the seashore to the mountain top, the whole world rang with happy voices. The loudest laugh of all, people say, had horns.",
                "Meo meo! Chít chít!\nTừ bờ biển tới đỉnh núi, đâu đâu cũng rộn tiếng cười. Nghe đâu kẻ cười to nhất lại chính là Devilne.",
                "喵喵！吱吱！\n从海边到山顶，到处都是欢笑声。听说笑得最响的，正是德布尼。",
            }, SeVoices},
            {1, {
                "山の ふもとでは、 きょうも ケルポが おひるね中。\n\nあの ほらあなは いつのまにか 消えて、 そこには 花が いっぱい さいて います。\n\nおしまい",
                "At the foot of the mountain, an old man sips his tea beside a gray cat asleep in the sun. The cave is gone, and flowers grow where it used to be.\nNothing much happens there now, and that suits them both.\n\nThe End",
                "Dưới chân núi, chú mèo xám lại nằm ngủ trong nắng. Cái hang đã biến mất tự bao giờ, chỗ ấy nay nở đầy hoa.\nNgày lại ngày cứ thế trôi qua êm ả.\n\nHết",
                "山脚下，灰猫又在太阳底下睡着了。\n那个洞穴不知何时消失了，原来的地方开满了鲜花。\n\n完",
            }},
        },
    };
}
// clang-format on
