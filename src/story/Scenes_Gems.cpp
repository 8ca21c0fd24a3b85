/*
 * Holds the first eight chapters of the story, from the opening to the seventh gem, as plain data
 * in four languages. GemChapters hands them out as nested lists, and their order alone gives the
 * scenes their numbers, here 1 to 29. ScenarioController's Init reads them once into its tables
 * and gets the music and the fades from where a scene stands and which pictures are beside it.
 * Farewell is a scene of its own because six of the chapters close with it.
 */
#include "story/Scenes.h"

// clang-format off
const StoryScene Farewell = {3, {
    "おじいさん「気を つけて 行くんじゃよ。 あぶなく なったら、 すぐに 帰って おいで」\n\nケルポ「ニャーン！」",
    "Grandpa: Watch your whiskers, Kelpo. If things get scary, come straight home. Your supper will keep.\nKelpo: Meow!",
    "Ông nội: Đi đứng cẩn thận nhé, Kelpo. Hễ thấy nguy là chạy về ngay, ông phần cơm cho cháu.\nKelpo: Meo meo!",
    "爷爷：路上小心呀，凯波。遇到危险就马上回家，爷爷给你留着饭呢。\n凯波：喵！",
}, SeNone, SeMeow};

// Builds the list anew at each call, with Farewell copied into the chapters that use it: scenes
// 11, 14, 17, 20, 23 and 26 are that same scene under six numbers, so each is queued and marked as
// shown by itself. A change to Farewell's text shows in all six. Adding or removing a scene shifts
// every later number, also those of the jewel chapters, which go on at 30: one more scene in the
// opening would make Chami's first scene 6 instead of 5. Codes that queue scenes by number and the
// ranges noted below must then follow.
std::vector<StoryChapter> GemChapters()
{
    // A scene is its picture, its text in Japanese, English, Vietnamese and Chinese, then the
    // sound after the fade-in and the sound as the player goes on; sounds left out are SeNone.
    // Scene 2 keeps picture 1 from scene 1, so the text changes without a fade and the explosion
    // sounds at once, while scene 3 moves to picture 2 with half a second out and half a second
    // in. Farewell leaves the first sound empty and meows only after the tap. Splitting a chapter
    // in two would restart the music and put fades of three seconds at the cut.
    return {
        // Opening: scenes 1 to 4
        {
            {1, {
                "ある 山の ふもとに、 おじいさんと 灰色の ネコが すんで いました。 ネコの 名前は ケルポ。\n\nおじいさんは 何でも 直すのが とくい。 ケルポは どこでも ねるのが とくいです。 なにも おきない まいにちが、 ふたりは だいすきでした。",
                "At the foot of a tall mountain lived an old man and a gray cat called Kelpo.\nThe old man could mend anything, and Kelpo could sleep anywhere. Nothing much ever happened, and that suited them both.",
                "Ngày xưa, dưới chân một ngọn núi cao, có ông lão sống cùng chú mèo xám tên là Kelpo.\nÔng thì cái gì cũng sửa được, còn Kelpo thì chỗ nào cũng ngủ được. Ngày lại ngày cứ thế trôi qua êm ả.",
                "高高的山脚下，住着一位老爷爷和一只叫凯波的灰猫。\n爷爷什么都会修，凯波在哪儿都能睡。日子过得安安静静。",
            }},
            {1, {
                "ドッカーン！\n\nある 日の こと、 山の ほうで ものすごい 音が しました。\n\nおじいさん「おっと、 お茶が こぼれたわい。 ケルポ、 見に 行って みよう」",
                "KA-BOOM!\nOne afternoon the mountain gave such a bang that the tea jumped out of its cup.\nGrandpa: Goodness gracious! Come on, Kelpo. We'd better go take a look.",
                "ĐÙNG!\nMột chiều nọ, chân núi bỗng nổ vang, nước trà bắn cả ra khỏi chén.\nÔng nội: Ối chà, chuyện gì thế nhỉ? Kelpo ơi, ông cháu mình ra xem nào.",
                "轰隆！\n一天下午，山脚传来一声巨响，震得茶水都跳出了杯子。\n爷爷：哎哟！凯波，咱们过去瞧瞧。",
            }, SeExplosion},
            {2, {
                "きのうまで 何も なかった 岩に、 ふしぎな ほらあなが あいて いました。\n\nおじいさん「ううむ、 小さいのう。 わしでは おなかが つかえて しまうわい」",
                "Where there had been plain rock that morning, there was now a cave. Something deep inside it glimmered.\nGrandpa: Hmm. My head might fit. The rest of me never will.",
                "Vách đá ban sáng còn liền, giờ đã hiện ra một cái hang lạ, sâu bên trong lấp lánh ánh gì.\nÔng nội: Hừm, bé quá. Đầu ông thì lọt, chứ cái bụng này thì chịu.",
                "早上还好好的岩壁上，竟多了一个奇怪的洞穴，深处一闪一闪的。\n爷爷：唔，洞口太小啦。脑袋进得去，肚子可要卡住喽。",
            }},
            {3, {
                "ケルポ「ニャー！」\n\nネコなら ぴったりの 大きさです。 ケルポは しっぽを ぴんと 立てて、 ひとりで ほらあなへ 入って いきました。",
                "Kelpo: Meow!\nIt was exactly the right size for a cat. Kelpo put his tail straight up, and in he went, all by himself.",
                "Kelpo: Meo!\nCửa hang ấy lại vừa khít một chú mèo. Kelpo dựng thẳng đuôi, một mình bước vào.",
                "凯波：喵！\n这洞口给猫走正合适。凯波竖起尾巴，独自钻了进去。",
            }, SeMeow},
        },
        // Chami: scenes 5 to 11
        {
            {4, {
                "たすけた 子ネコは、 ミルクを 三ばい のんでから 話しはじめました。\n\nチャミ「わたしは チャミと いいます。 ネコの 世界から 来ました。 でも そこは、 ネズミたちに とられて しまったんです」",
                "The kitten drank three saucers of milk, wiped her whiskers and began.\nChami: Thank you for saving me. My name is Chami, and I come from the world of cats. At least, it was the world of cats. The rats have taken it over.",
                "Cô mèo con uống liền ba đĩa sữa, lau ria rồi mới kể.\nChami: Cháu cảm ơn ông, em cảm ơn anh ạ. Cháu là Chami, đến từ xứ mèo. Nhưng bây giờ, quê cháu bị lũ chuột chiếm mất rồi.",
                "得救的小猫一口气喝了三碟牛奶，这才擦擦胡子开了口。\n恰米：谢谢你们！我叫恰米，来自猫的世界。可是，那里已经被老鼠占领了。",
            }},
            {4, {
                "チャミ「わたしたちの 世界は、 虹の宝玉が まもって くれて いました。 それを ある 夜、 ツノの 生えた 大ネズミの デビルネが、 こわして しまったんです」\n\nおじいさん「なんと、 らんぼうな。 直す ほうの 身にも なって ほしいわい」",
                "Chami: The Rainbow Jewel had always kept us safe. Then one night a great horned rat called Devilne crept up to it and smashed it.\nGrandpa: Smashed it! And never a thought for who would have to mend it.",
                "Chami: Bao đời nay, Viên ngọc cầu vồng vẫn che chở cho xứ mèo. Thế mà một đêm, tên chuột có sừng Devilne lẻn đến, đập vỡ tan.\nÔng nội: Chao ôi, cái đồ phá phách! Đập vỡ thì dễ, có nghĩ tới người phải sửa đâu.",
                "恰米：彩虹珠宝一直守护着我们。可是一天夜里，长着犄角的大老鼠德布尼把它砸碎了。\n爷爷：唉，真是太胡闹了！也不替修东西的人想想。",
            }},
            {5, {
                "チャミ「宝玉は 七つの 宝石に なって、 手下たちが もって いきました。 わたしは 赤の宝石だけ とりかえしたんですが、 あばれネズミに つかまって しまって ・・・」",
                "Chami: It burst into seven gems, and his rats ran off with them in seven directions. I bit the nearest tail and won back the red one! But then the Rage Rat caught me by the scruff...",
                "Chami: Viên ngọc vỡ thành bảy viên đá quý, bọn tay sai mỗi đứa ôm một viên chạy mất. Cháu cắn đuôi một tên, giành lại được viên màu đỏ! Nhưng rồi chuột hung hăng tóm được gáy cháu...",
                "恰米：珠宝碎成了七颗宝石，被他的手下抢走了。\n恰米：我咬住一条尾巴，夺回了红色的那颗，结果却被愤怒鼠抓住了……",
            }},
            {3, {
                "ケルポ「ニャー！」\n\nケルポは もう ほらあなの 前に 立って いました。\n\nおじいさん「そうか、 手伝うか。 よし、 道具の ことは わしに まかせなさい」",
                "Kelpo: Meow!\nHe was already standing at the mouth of the cave.\nGrandpa: So you mean to help her, do you? Good boy. You do the questing, and I'll do the hammering.",
                "Kelpo: Meo!\nNgoảnh lại đã thấy chú đứng sẵn ở cửa hang.\nÔng nội: Cháu muốn giúp em hả? Ngoan lắm. Cháu cứ việc lên đường, đồ nghề đã có ông lo.",
                "凯波：喵！\n一转眼，他已经站在洞口了。\n爷爷：想帮她呀？好孩子。你只管去冒险，工具就包在爷爷身上。",
            }, SeMeow},
            {4, {
                "チャミの 目に、 なみだが いっぱい たまりました。\n\nチャミ「ありがとう ございます！ ほらあなの 中の トビラが、 ネコの 世界に つながって います。 わたしが あんない しますね」",
                "Chami's eyes filled right up to the brim.\nChami: Oh, thank you, both of you! Did you see the big door in the cave? My world is on the other side. I'll come along and show you the way.",
                "Đôi mắt Chami rưng rưng.\nChami: Cháu biết ơn hai ông cháu nhiều lắm! Trong hang có một cánh cửa lớn, mở ra là tới xứ mèo. Em sẽ dẫn đường cho anh Kelpo ạ.",
                "恰米的眼里涌满了泪花。\n恰米：太谢谢你们了！洞穴里那扇大门，就通往我的世界。我来给你带路。",
            }},
            {6, {
                "チャミ「まずは 海辺のアジトです。 しおの においに まじって、 ネズミの においが します。 赤の宝石は ケルポさんが もって いて ください」\n\nケルポは 赤の宝石を うけとりました。",
                "Chami: We'll start at the Seaside Hideout. It smells of salt, seaweed and rat. And please look after this for me. You have the sharper claws.\nKelpo tucked the Red Gem into his neckerchief.",
                "Chami: Trước hết mình tới Nơi ẩn náu bên bờ biển nhé. Ở đó toàn mùi muối, mùi rong và mùi chuột. Còn viên đá này, anh giữ giúp em ạ.\nKelpo cất Đá quý đỏ vào trong khăn quàng.",
                "恰米：先去海边藏身处吧，那儿的海风里有股老鼠味。这个就请你保管啦。\n凯波把红色宝石塞进了领巾里。",
            }},
            Farewell,
        },
        // The orange gem: scenes 12 to 14
        {
            {7, {
                "チャミは 橙の宝石を 夕日に かざして、 ぴょんと はねました。\n\nチャミ「二つめです！ 見て ください、 夕やけと おそろいですよ。 ちょっと しょっぱい ですけど」",
                "Chami held the Orange Gem up to the sunset and jumped for joy.\nChami: That's two! Look, it matches the sky exactly. It tastes a bit salty, though.",
                "Chami giơ Đá quý cam lên trước hoàng hôn rồi nhảy cẫng.\nChami: Viên thứ hai đây rồi! Anh xem, cùng màu với ráng chiều kìa. Mỗi tội liếm thấy hơi mặn.",
                "恰米把橙色宝石举向夕阳，高兴得蹦了起来。\n恰米：第二颗啦！看，和晚霞一个颜色。就是舔起来有点咸。",
            }},
            {8, {
                "チャミ「つぎは 南の キリのかかる城です。 じぶんの しっぽも 見えない くらい、 まっ白なんですって。 ・・・ はぐれないで くださいね」",
                "Chami: The next one is in the south, in the Castle With Fog. They say it's so thick there that you can't find your own tail. You won't wander off, will you?",
                "Chami: Viên tiếp theo ở phương nam, trong Lâu đài với sương mù. Nghe nói sương dày đến nỗi không thấy nổi đuôi mình. Anh đừng đi lạc khỏi em nhé.",
                "恰米：下一颗在南边有雾的城堡里。听说那儿雾大得连自己的尾巴都看不见。\n恰米：你可别丢下我呀。",
            }},
            Farewell,
        },
        // The yellow gem: scenes 15 to 17
        {
            {9, {
                "黄の宝石を 作業台に おくと、 へやが 月夜の ように 明るく なりました。\n\nおじいさん「ほう、 これで 三つか。 ランプの 油が いらんのう」\n\nチャミ「おじいさん、 それは かえさないと いけませんよ」",
                "On the workbench, the Yellow Gem lit up the room like a small full moon.\nGrandpa: Three already! Think what we'd save in lamp oil.\nChami: Grandpa, we do have to give it back.",
                "Đặt lên bàn thợ, Đá quý vàng soi sáng cả nhà như vầng trăng rằm tí hon.\nÔng nội: Được ba viên rồi cơ à! Thế này thì đỡ tốn dầu đèn.\nChami: Ông ơi, mình còn phải mang trả đấy ạ.",
                "黄色宝石往工作台上一放，屋里就像升起了一轮小月亮。\n爷爷：都三颗啦！这下可省灯油喽。\n恰米：爷爷，这是要还回去的呀。",
            }},
            {10, {
                "チャミ「東の 空が 赤いでしょう？ あれは 朝やけでは なくて、 炎のようさいです。 ヒゲが こげない ように、 気を つけましょう」",
                "Chami: Do you see that red glow in the east? That isn't the sunrise. It's the Fortress of Fire, and the fourth gem is inside. We may come home with shorter whiskers.",
                "Chami: Anh thấy trời đằng đông đỏ rực không? Chẳng phải bình minh đâu, Pháo đài lửa đấy ạ. Vào đó khéo lúc về ria ngắn mất một nửa.",
                "恰米：看见东边那片红光了吗？那不是朝霞，是火之堡垒。\n恰米：当心别把胡子烤卷啦。",
            }},
            Farewell,
        },
        // The green gem: scenes 18 to 20
        {
            {11, {
                "すすだらけの 二ひきは、 クローバーの 上に ねころがりました。\n\nチャミ「四つめは 緑の宝石。 あんな 火の 中に あったのに、 葉っぱみたいに ひんやり して います」",
                "Two sooty cats flopped down in the clover, with the Green Gem between them.\nChami: Four! That's more than half. And feel it: all that time in the fire, and it's still as cool as a leaf.",
                "Hai chú mèo lấm lem nằm lăn ra bãi cỏ ba lá, ở giữa là Đá quý lục.\nChami: Bốn viên, quá nửa rồi! Lạ thật, nằm trong lửa bấy lâu mà nó vẫn mát như chiếc lá.",
                "两只灰头土脸的小猫往三叶草地上一躺，中间放着绿色宝石。\n恰米：第四颗！在火里待了那么久，它还像叶子一样凉丝丝的。",
            }},
            {12, {
                "チャミ「ようさいの むこうの 空に、 風の浮き島が あります。 島から 島へ、 とびうつって いくんです。 ・・・ 下は 見ない ほうが いいですよ」",
                "Chami: Beyond the fortress, up among the clouds, is the Floating Wind Island. You get around by jumping from one island to the next. The trick is never, ever to look down.",
                "Chami: Qua khỏi pháo đài, lơ lửng giữa mây là Đảo Gió Nổi. Muốn đi thì phải nhảy từ đảo này sang đảo kia. Bí quyết là tuyệt đối đừng nhìn xuống ạ.",
                "恰米：堡垒那头的云彩里，有一片漂浮的风岛，得从一座岛跳到另一座岛。\n恰米：诀窍嘛，就是千万别往下看。",
            }},
            Farewell,
        },
        // The blue gem: scenes 21 to 23
        {
            {13, {
                "帰り道は 雨ふりでした。 けれど 青の宝石の 中だけは、 すっきり 晴れて います。\n\nチャミ「五つめです。 空を ひとかけら、 もらって きちゃいましたね」",
                "It rained all the way home, but inside the Blue Gem it was a fine day.\nChami: Five! We've brought home a little piece of the sky. I hope nobody misses it.",
                "Suốt đường về trời đổ mưa, riêng trong lòng Đá quý lam vẫn nắng đẹp.\nChami: Năm viên! Cứ như mình vừa mang về một mẩu bầu trời ấy anh nhỉ.",
                "回家路上一直下着雨，蓝色宝石里却是个大晴天。\n恰米：第五颗！我们把一小块天空带回来啦。",
            }},
            {14, {
                "チャミ「北の 鋼鉄のトリデは、 ワナだらけです。 ゆかも カベも、 カチカチ いって います。 あやしい ボタンは、 おさないで くださいね」",
                "Chami: Now north, to the Steel Fort. It is stuffed with traps. The floors tick, the walls click, and if you see an interesting lever, Kelpo, please don't pat it.",
                "Chami: Giờ mình lên phương bắc, tới Pháo đài thép. Ở đó bẫy giăng khắp nơi, sàn kêu tích tắc, tường kêu lách cách. Thấy cái cần gạt nào hay hay, anh đừng có khều nhé.",
                "恰米：北边的钢铁堡垒到处是陷阱，地板滴答响，墙壁咔嗒响。\n恰米：看见好玩的拉杆，可千万别伸爪子。",
            }},
            Farewell,
        },
        // The indigo gem: scenes 24 to 26
        {
            {15, {
                "その 夜、 二ひきは やねの 上で 藍の宝石を ながめました。\n\nチャミ「六つめ。 ふるさとの 夜空と おなじ 色です。 みんな、 元気かなあ」\n\nケルポは そっと チャミの そばに よりました。",
                "That night the two of them took the Indigo Gem up on the roof.\nChami: Six. It's just the color of the night at home. I wonder if everyone is all right.\nKelpo moved a little closer.",
                "Đêm ấy, hai anh em mang Đá quý chàm lên mái nhà ngồi ngắm.\nChami: Viên thứ sáu. Giống hệt màu trời đêm quê em. Không biết mọi người có bình an không.\nKelpo lặng lẽ ngồi xích lại gần.",
                "那天夜里，两只小猫坐在屋顶上看靛色宝石。\n恰米：第六颗。和家乡的夜空一个颜色。不知道大家还好吗……\n凯波悄悄往她身边挪了挪。",
            }},
            {16, {
                "チャミ「さいごの 一つは、 西の 龍の住む山です。 道が とても けわしくて、 ヤギも ひきかえす そうです。 でも、 あと 一つですから！」",
                "Chami: The last gem is in the west, on Dragon Mountain. The road is so steep that even the goats give up. But it's only one more, Kelpo. Only one!",
                "Chami: Viên cuối cùng ở phương tây, trên Núi Rồng. Đường dốc đến mức dê núi cũng phải quay về. Nhưng chỉ còn một viên nữa thôi, anh ơi!",
                "恰米：最后一颗在西边的龙山上。山路陡得连山羊都要掉头。\n恰米：不过，就差这一颗啦！",
            }},
            Farewell,
        },
        // The purple gem: scenes 27 to 29
        {
            {17, {
                "赤、 橙、 黄、 緑、 青、 藍、 そして 紫。 七つの 宝石は ふわりと うかんで、 小さな 虹に なりました。\n\nチャミ「ぜんぶ そろいました！」",
                "Red, orange, yellow, green, blue, indigo... and purple. The seven gems rose off the table and hung there in a little rainbow.\nChami: All of them! We really found all of them!",
                "Đỏ, cam, vàng, lục, lam, chàm... và tím. Bảy viên đá nhẹ nhàng bay lên, xếp thành một chiếc cầu vồng nhỏ.\nChami: Đủ cả rồi! Mình tìm được đủ thật rồi!",
                "红、橙、黄、绿、蓝、靛，还有紫。七颗宝石轻轻浮起，排成了一道小彩虹。\n恰米：齐了！真的全找齐了！",
            }},
            {18, {
                "チャミ「宝玉に もどすには、 炎のカケラで とかして、 水のカケラで ひやすんです。 どちらも すぐ 消えて しまうので、 この 魔法のビンを 二つ どうぞ」",
                "Chami: To make them one again, we need the Piece of Fire to melt them and the Piece of Water to cool them. You can't carry either in your mouth, so here are two Magic Bottles.",
                "Chami: Muốn ghép lại thành ngọc, phải có Mảnh lửa để nung và Miếng nước để tôi. Hai thứ ấy không ngậm mà tha về được đâu, nên em đưa anh hai Lọ phép thuật này.",
                "恰米：要把它们合成一颗，得用火之碎片来熔，用水之碎片来凉。\n恰米：这两样可叼不回来，给，两个魔法瓶。",
            }},
            {4, {
                "おじいさん「水と 炎か。 これまでに 行った どこかで、 見おとして おらんかのう」\n\nケルポは ビンの においを かぐと、 もういちど ダンジョンを さがす ことに しました。",
                "Grandpa: Water and fire, eh? It seems to me you have been somewhere wet and somewhere hot already.\nKelpo sniffed the bottles. He would go back through the dungeons, and this time look in every corner.",
                "Ông nội: Nước với lửa à? Hình như chỗ ướt, chỗ nóng, cháu đều đi qua cả rồi đấy.\nKelpo hít hít hai chiếc lọ. Chú sẽ trở lại các ngục tối, lần này lục cho hết mọi xó xỉnh.",
                "爷爷：水和火呀……湿漉漉的地方和热烘烘的地方，你好像都去过吧？\n凯波闻了闻瓶子，决定回地下城再仔细找一遍。",
            }},
        },
    };
}
// clang-format on
