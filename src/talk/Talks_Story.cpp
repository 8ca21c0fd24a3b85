// What Grandpa says when Kelpo comes home with news, a problem or a curious find.
#include "core/ItemCodes.h"
#include "core/StoryCodes.h"
#include "talk/Talks.h"

namespace {

// Third line of nine talks below. Eight get it whole through MaterialRequest; the fog talk takes
// the Japanese, English and Vietnamese from here but spells out its own Chinese, which starts with
// Kelpo's name. An edit to the first three languages therefore reaches all nine, while an edit to
// the Chinese has to be repeated in the SwFog row to carry over. The wording names no material and
// no tool, because it follows wishes as different as a lamp, a pair of boots and a mended cap.
constexpr Text4 BringSomeMaterials = {
    "ダンジョンで 材料を いくつか 集めて きておくれ。 のこりは わしが そろえて おくからの。",
    "Bring me back some of the materials from the dungeons, will you? I'll rustle up the rest myself.",
    "Cháu vào ngục tối kiếm giúp ông một ít vật liệu nhé. Phần còn lại cứ để ông lo.",
    "你去地下城里找些材料回来吧，剩下的包在爷爷身上。",
};

// Fourth and last line of the same nine talks, used unchanged in all four languages. It has to
// come after BringSomeMaterials: the other way round, "them all" in the English would have nothing
// to point to. As the closing line it is also the one that goes without a sound effect under the
// rule given in Talk.
constexpr Text4 ComeAndTellMe = {
    "材料が そろったら わしに 声を かけるんじゃよ。",
    "When you have them all, come and give me a meow.",
    "Khi nào gom đủ vật liệu thì tới gọi ông một tiếng nhé.",
    "材料凑齐了，就来跟爷爷说一声。",
};

// The wish of the four old-gear talks, where the remedy is not a new tool but the found piece
// itself. Its "it" points back to the cap, poncho, claws or boots named in the line before, so
// this line cannot open a talk. Its condition, the right materials, leads straight into
// BringSomeMaterials, which follows it in MaterialRequest.
constexpr Text4 MightBeMended = {
    "材料さえ あれば もとの すがたに なおせる かも しれんのう。",
    "With the right materials, I might just make it what it once was.",
    "Nếu có vật liệu, biết đâu ông sửa được cho nó đẹp lại như xưa.",
    "要是有材料，说不定能把它修回原来的模样呢。",
};

// Ends the silver key talk and the gold key talk, each time as the third of three lines. The first
// line names the key and the second its chest, which leaves this one general enough to fit both.
// It tells the player where to look for the key; the talk itself hands nothing over, since both
// rows leave itemId at 0.
constexpr Text4 KeyInToolBag = {
    "道具の ふくろに 入れて おくから いるときに 使うんじゃよ。",
    "I'll put it in your tool bag. Use it when the time comes.",
    "Ông cất nó vào túi công cụ đây. Khi nào cần thì cháu lấy ra dùng nhé.",
    "爷爷把它放进工具袋里了，需要的时候就拿出来用吧。",
};

// Grandpa hears of a hardship, dreams up a remedy and asks for what it takes to make it.
Talk MaterialRequest(int number, Text4 trouble, Text4 wish)
{
    // The line order is fixed here, so callers supply only the two lines that differ. For
    // SwFireWall, lines[0] is the singed whiskers, lines[1] the tool that puts out flames,
    // lines[2] BringSomeMaterials and lines[3] ComeAndTellMe. The braces set number and lines, the
    // first two members of Talk; sounds and itemId keep their defaults, so a request names no
    // effect and gives no item. As trouble and wish have the same type, the compiler cannot notice
    // when a caller swaps them.
    return {number, {trouble, wish, BringSomeMaterials, ComeAndTellMe}};
}

// Treats the find itself as the trouble, so that old gear runs through the same four steps as a
// wish for a new tool. The caller's line must name the piece, since no later line does: for
// SwOldCap the talk goes from the old cap to mending it, then to the errand and the call to come
// back. A change to the shared ending reaches these four talks as well as the four that call
// MaterialRequest directly.
Talk OldGearFound(int number, Text4 discovery)
{
    // The number passes through untouched, so the talk still answers the switch its row names.
    // MightBeMended fills the wish slot for every piece; one that needs a remedy of its own has to
    // call MaterialRequest directly with its own second line.
    return MaterialRequest(number, discovery, MightBeMended);
}

} // namespace

// Builds sixteen talks by value on each call and holds no state between calls. Eight are four-line
// requests put together by the helpers above; the other eight are written out whole because their
// lines follow another pattern. The numbers are story switch constants, apart from TalkSpKouseki,
// which is 226. Because a talk answers the switch with its own number, a row must keep its
// constant when its text is moved or reworded; its place in the list does not show which switch it
// belongs to.
std::vector<Talk> HomecomingTalks()
{
    // The SwRageRat row uses designated initializers to set itemId without spelling out sounds,
    // which is declared before it; they must keep the declaration order: number, lines, itemId.
    // That is the one talk here that hands over an item. SwKouseki teaches that synthesis needs
    // two pieces with the same name, and TalkSpKouseki loosens that rule, so the two texts must
    // stay in step. In SwAllTakara the first line alone names the speaker; without that name the
    // talk would read as Grandpa's. The longest talks here have five lines, one below
    // MaxTalkLines.
    return {
        {.number = SwRageRat,
         .lines =
             {{"おかえり ケルポや。 ほらあなの 中は どんな ようす じゃった？",
               "Welcome home, Kelpo! Well now, what was it like inside that cave?",
               "Cháu của ông về rồi đấy à! Trong hang thế nào, kể ông nghe xem.",
               "凯波，你回来啦！洞穴里面是什么样子呀？"},
              {"なんと、 小さな ネコが つよそうな ネズミに つかまって おったと？ それは なんとか せねば ならんのう。",
               "What's that? A little cat, caught by a great tough rat? Bless my beard, we must do something!",
               "Sao cơ? Một bé mèo bị con chuột to khỏe bắt giữ ư? Thế thì ông cháu mình phải làm gì đó thôi!",
               "什么？有只小猫被一只凶巴巴的大老鼠抓住了？这可得想想办法。"},
              {"そうじゃ、 これを もって おいき。 【ねむり粉】 と いってな、 すいこむと たちまち ねむく なるんじゃ。",
               "Kelpo, take this. It's [Sleep Powder]. One sniff and anybody starts to snore, so watch your own nose.",
               "Cầm lấy cái này. Đây là [Bột ngủ], hít phải một tí là díp cả mắt lại. Coi chừng cái mũi đấy!",
               "凯波，拿着这个。这叫[催眠粉]，吸上一口就会呼呼大睡。"},
              {"あいてが ぐうぐう ねている あいだに そっと 子ネコを たすけて おあげ。",
               "While that rat is off in dreamland, you can tiptoe past and set the kitten free.",
               "Nhân lúc nó ngáy khò khò, cháu cứ rón rén tới cứu bé mèo ra.",
               "趁那家伙睡得正香，就能悄悄把小猫救出来啦。"},
              {"ねむり粉は 【道具】の ふくろに 入れて おくぞい。 冒険に 出るときは わすれずに 装備して いくんじゃよ。",
               "I'll put the [Sleep Powder] in your [Tool] bag. Be sure to equip it before you set out on your quest.",
               "Ông để bột ngủ vào túi [công cụ] nhé. Trước khi lên đường, cháu nhớ trang bị để mang theo.",
               "[催眠粉]就放在[工具]袋里。出发探险之前，别忘了装备上。"}},
         .itemId = ItemSleepPowder},

        {SwFog,
         {{"おかえり ケルポや。 ほう、 こんどの ダンジョンは キリが こくて 道に まよって しまうのか。",
           "Welcome home, Kelpo. So the fog in that new dungeon is so thick that you can't find your own tail?",
           "Cháu của ông về rồi à. Ra là ngục tối mới dày đặc sương mù, đi một lúc là lạc đường sao?",
           "凯波，你回来啦。新的地下城雾那么浓，走着走着就迷路了？"},
          {"道を 明るく てらす 道具が あれば よいのう。 材料さえ あれば わしが 作って やれるんじゃが。",
           "What you need is a good bright lamp to show the way. I could make one, if only I had the materials.",
           "Giá mà có món gì soi đường cho thật sáng nhỉ. Chỉ cần có vật liệu là ông làm được ngay.",
           "要是有个能把路照得亮堂堂的工具就好了。只要有材料，爷爷就做得出来。"},
          {BringSomeMaterials.ja, BringSomeMaterials.en, BringSomeMaterials.vi,
           "凯波，你去地下城里找些材料回来吧，剩下的包在爷爷身上。"},
          ComeAndTellMe}},

        {SwKouseki,
         {{"おや ケルポや、 材料の ふくろで 光って おるのは 鉱石では ないか。",
           "Why, Kelpo! That lump glinting in your materials bag is ore!",
           "Ồ, Kelpo này, cái cục lấp lánh trong túi vật liệu của cháu là quặng đấy!",
           "哎呀，凯波，你材料袋里那块亮闪闪的东西，是矿石呀！"},
          {"地面の 中には 銅鉱石や 金鉱石と いった きちょうな 金属が ねむって おってな、 ぶきや ぼうぐを 合成して 強く できるんじゃ。",
           "Precious metals sleep under the ground, like copper ore and gold ore. With them I can merge weapons and armor and make them stronger.",
           "Dưới lòng đất có những kim loại quý như quặng đồng, quặng vàng. Có chúng, ông tổng hợp được vũ khí và áo giáp cho mạnh hơn.",
           "地底下藏着铜矿石和金矿石这些宝贵的金属，能用来合成强化武器和防具。"},
          {"強化した 装備は プラスの 数が ふえて、 そのぶん 攻撃や 防御が 上がるぞい。",
           "Strengthened gear gets a higher bonus, and the higher the bonus, the better its attack or defense.",
           "Trang bị được cường hóa sẽ có điểm cộng cao hơn, nhờ thế mà tấn công hay phòng thủ đều khá lên.",
           "强化过的装备加成更高，攻击或防御也就更厉害。"},
          {"ただし 強化合成が できるのは おなじ 名前の 装備 どうし だけじゃ。",
           "But remember, synthesis only works with two pieces of gear that have the same name.",
           "Có điều, phải là hai món trang bị cùng tên thì mới tổng hợp được.",
           "不过呢，只有名字相同的两件装备才能合成强化。"},
          {"強く したい 装備が あったら いつでも わしの ところへ もって おいで。",
           "If there's anything you'd like made stronger, bring it to me. My hammer is always ready.",
           "Muốn món nào mạnh lên thì cứ mang tới cho ông. Cây búa của ông lúc nào cũng sẵn sàng.",
           "有想强化的装备，随时拿来给爷爷吧。"}}},

        MaterialRequest(
            SwFireWall,
            {"ケルポや、 炎のようさいは 火が あつくて なかなか 先へ すすめんのか。 おや、 ヒゲが こげて おるぞ。",
             "So, Kelpo, the flames in the Fortress of Fire are too hot to get past? Oh my, your whiskers are singed.",
             "Kelpo à, lửa ở Pháo đài Lửa nóng quá nên cháu khó đi tiếp hả? Chà, ria cháu cháy sém cả rồi kìa.",
             "凯波，[火之堡垒]的火太烫，很难往前走吧？瞧，胡子都烤卷了。"},
            {"火を シュッと けせる 道具が あれば よいのう。 材料さえ あれば わしが 作って やれるんじゃが。",
             "A tool that puts out flames would be just the thing. I could make one, if only I had the materials.",
             "Giá mà có món đồ xịt một cái là lửa tắt ngóm. Chỉ cần có vật liệu là ông làm được ngay.",
             "要是有个能灭火的工具就好了。只要有材料，爷爷就做得出来。"}),

        MaterialRequest(
            SwStrongWind,
            {"ケルポや、 風の浮き島では ジャンプが とどかんで くろう して おるようじゃな。",
             "Having a hard time on the Floating Wind Island, Kelpo? Those little legs just can't jump far enough.",
             "Kelpo à, ở Đảo gió nổi cháu chật vật lắm phải không? Chân ngắn thế kia thì nhảy sao cho tới.",
             "凯波，在[漂浮的风岛]上吃苦头了吧？小短腿怎么也跳不过去。"},
            {"ふわりと ういて 空を すべる 装備が あれば のう。 材料さえ あれば 作れそうじゃ。",
             "Now, if you had something to wear that let you float and glide... Give me the materials and I can make it.",
             "Ước gì có bộ đồ giúp cháu bay bổng rồi lượn trên không. Có vật liệu là ông may được đấy.",
             "要是有件能让你飘起来滑翔的装备该多好。有材料的话，爷爷就能做。"}),

        MaterialRequest(
            SwSteepRoad,
            {"ケルポや、 龍の住む山で 足を すべらせて ころげ おちたと？ あぶないのう、 きもが ひえたわい。",
             "You lost your footing and tumbled off Dragon Mountain? Oh, Kelpo, that's dangerous! My poor old heart.",
             "Kelpo ơi, cháu trượt chân lăn khỏi Dragon Mountain ư? Nguy hiểm quá, ông thót cả tim!",
             "凯波，你在[龙山]踩空滚下来了？太危险了，爷爷的心都揪起来啦。"},
            {"山道でも しっかり ふんばれる クツが いるのう。 材料が あれば わしが こしらえて やろう。",
             "You need boots that grip even a mountain path. With the materials, I could cobble you a pair.",
             "Cháu cần một đôi giày bám thật chắc trên đường núi. Có vật liệu thì ông đóng cho cháu một đôi.",
             "你得有双在山路上也踩得稳的鞋。有了材料，爷爷就给你做一双。"}),

        MaterialRequest(
            SwDiveToolWanted,
            {"ケルポや、 海べを 冒険 するなら 水の 中に 長く もぐれると べんりじゃろうな。",
             "I've been thinking, Kelpo. For quests along the seaside, it would help to stay under water a good long while.",
             "Kelpo này, phiêu lưu ven biển mà lặn được thật lâu dưới nước thì tiện biết mấy.",
             "凯波，去海边探险的话，能在水里多待一会儿就方便多了。"},
            {"水の 中でも いきが できる そうちは どうじゃ。 材料さえ あれば 作って みせるぞい。",
             "How about a gadget for breathing like a fish? Find me the materials and I'll build it.",
             "Hay là làm một cái máy để thở dưới nước như cá nhỉ? Có vật liệu là ông chế được liền.",
             "做个能像鱼儿一样在水下呼吸的装置怎么样？有材料爷爷就能做。"}),

        OldGearFound(
            SwOldCap,
            {"ケルポや、 そこに あるのは 【ふるびたボウシ】 じゃな。 なにやら ふしぎな 力を 感じるのう。",
             "Kelpo, that [OLD Cap] you have there... There's something mysterious about it. It makes my beard tingle.",
             "Kelpo này, cái [nắp cũ] nằm kia... ông thấy nó có gì đó bí ẩn lắm.",
             "凯波，那边那顶[旧帽子]，总觉得透着一股神秘的力量。"}),
        OldGearFound(
            SwOldPoncho,
            {"ケルポや、 そこに あるのは 【ふるびたポンチョ】 じゃな。 なにやら ふしぎな 力を 感じるのう。",
             "Kelpo, that [OLD Poncho] you have there... There's something mysterious about it. It makes my beard tingle.",
             "Kelpo này, cái [poncho cũ] nằm kia... ông thấy nó có gì đó bí ẩn lắm.",
             "凯波，那边那件[旧雨披]，总觉得透着一股神秘的力量。"}),
        OldGearFound(
            SwOldClaws,
            {"ケルポや、 そこに あるのは 【ふるびたツメ】 じゃな。 なにやら ふしぎな 力を 感じるのう。",
             "Kelpo, that set of [OLD Claws] you have there... There's something mysterious about it. It makes my beard tingle.",
             "Kelpo này, bộ [móng vuốt cũ] nằm kia... ông thấy nó có gì đó bí ẩn lắm.",
             "凯波，那边那副[旧爪]，总觉得透着一股神秘的力量。"}),
        OldGearFound(
            SwOldBoots,
            {"ケルポや、 そこに あるのは 【ふるびたブーツ】 じゃな。 なにやら ふしぎな 力を 感じるのう。",
             "Kelpo, that set of [OLD Boots] you have there... There's something mysterious about it. It makes my beard tingle.",
             "Kelpo này, [đôi giày cũ] nằm kia... ông thấy nó có gì đó bí ẩn lắm.",
             "凯波，那边那双[旧靴子]，总觉得透着一股神秘的力量。"}),

        {SwSilverKey,
         {{"ほう ケルポや、 それは 【銀の宝のカギ】 では ないか。", "Oho, Kelpo! That's a [Silver Key] you've found.",
           "Ô kìa Kelpo, đó là [chìa khóa bạc] đấy!", "哟，凯波，这不是[银钥匙]嘛！"},
          {"冒険に もって いけば 銀色の 宝箱を あけられる はずじゃ。",
           "Take it along on a quest and it should open a silver treasure chest.",
           "Mang nó theo khi phiêu lưu, chắc cháu sẽ mở được rương báu bằng bạc.",
           "带着它去探险，应该就能打开银色的宝箱。"},
          KeyInToolBag}},

        {SwGoldKey,
         {{"おお ケルポや、 その ピカピカは 【金の宝のカギ】 じゃぞ。",
           "Well, well, Kelpo! That shiny thing is a [Gold Key].",
           "Chà chà, Kelpo, cái vật sáng chói kia là [chìa khóa vàng] đó!", "嚯，凯波，这金灿灿的可是[黄金钥匙]啊！"},
          {"これを もって 冒険に 出れば 金色の 宝箱も ひらくじゃろう。 なかみが たのしみじゃのう。",
           "Carry it on a quest and a golden treasure chest ought to spring open. I wonder what's inside!",
           "Có nó bên mình lúc phiêu lưu thì rương báu bằng vàng hẳn cũng phải mở. Không biết bên trong có gì nhỉ!",
           "探险时带上它，金色的宝箱也该打得开。里面会有什么呢？"},
          KeyInToolBag}},

        {SwOreExtraction,
         {{"ケルポや、 大はっけん じゃ。 小さい板きれ などの 材料には 鉱石が まじって おるようじゃ。",
           "Kelpo, I've made a discovery! Materials like the Small Plate have specks of ore in them.",
           "Kelpo ơi, ông vừa phát hiện ra: trong mấy vật liệu như miếng sắt nhỏ có lẫn quặng đấy!",
           "凯波，爷爷有个大发现！小板片这类材料里，竟然含有矿石。"},
          {"うまく 加工 すれば 鉱石を とり出せる かも しれん。",
           "If I work them just right, I may be able to get the ore out.",
           "Chịu khó gia công một chút, biết đâu ông tách được quặng ra.", "好好加工一下，说不定能把矿石提炼出来。"},
          {"材料が あまったら わしに 声を かけて おくれ。",
           "So whenever you have materials to spare, come and tell me.", "Khi nào dư vật liệu thì cháu cứ bảo ông nhé.",
           "材料有多余的话，就来找爷爷吧。"}}},

        {TalkSpKouseki,
         {{"おや、 ケルポの ふくろに あるのは 【すごい鉱石】 では ないか？",
           "Hold on, Kelpo... Isn't that an [SP Ore] over there?",
           "Khoan đã, Kelpo... kia chẳng phải là [sp quặng] sao?", "咦，凯波，那不是[SP矿石]吗？"},
          {"これを 使えば 名前の ちがう 装備 どうしでも 強化 できる かも しれんぞ。",
           "With that, I might strengthen gear even with a piece that has a different name.",
           "Có nó, biết đâu dùng trang bị khác tên cũng cường hóa được.", "有了它，说不定名字不同的装备也能拿来强化。"},
          {"ためすなら 強化合成で 装備２を えらぶ 前に 【すごい鉱石】を えらぶんじゃ。",
           "To try it in synthesis, choose the [SP Ore] first, before you choose [Equipment 2].",
           "Muốn thử thì lúc tổng hợp, cháu hãy chọn [SP Ore] trước rồi mới chọn Thiết bị 2.",
           "想试试的话，合成的时候先选[SP矿石]，再选[装备2]。"},
          {"そうすれば 装備２に えらべる ものが ふえて おる はずじゃよ。",
           "Then you should find more gear on offer as [Equipment 2].",
           "Khi ấy sẽ có thêm nhiều món để chọn làm thiết bị 2.", "这样一来，能选作[装备2]的装备就该变多了。"}}},

        {SwAllTakara,
         {{"光の声「ケルポさん、 あなたは すべての ダンジョンの すべての 宝を 見つけましたね」",
           "Voice of Light: Kelpo, you have found every treasure in every dungeon. Not one was left in the dark.",
           "Giọng nói nhẹ 'Kelpo, con đã tìm được mọi báu vật trong mọi ngục tối, không sót một món nào.'",
           "光之声：凯波，所有地下城里的所有宝藏，你都找到了。"},
          {"「ごほうびに わたしの 力を すこしだけ わけて あげましょう」",
           "As your reward, I give you a little of my own power.",
           "Để thưởng cho con, ta trao con một chút sức mạnh của ta.", "作为奖励，我把自己的力量分一点给你。"},
          {"「これからは ダンジョンで 小さな 幸運が おとずれる かも しれません」",
           "From now on, a little good fortune may pad along beside you in the dungeons.",
           "Từ nay, một chút may mắn có thể sẽ theo chân con trong các ngục tối.",
           "从今往后，也许会有小小的幸运在地下城里等着你。"},
          {"「どうか これからも ダンジョンの 冒険を たのしんで くださいね」",
           "Go on enjoying your adventures there, little one.",
           "Hãy cứ tiếp tục vui với những chuyến phiêu lưu của mình, con nhé.", "愿你今后也尽情享受地下城里的冒险。"}}},
    };
}
