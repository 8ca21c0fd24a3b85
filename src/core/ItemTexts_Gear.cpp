/*
 * Holds the names and descriptions of everything that can be worn, in four languages, and hands
 * them out as one read-only list. A row consists of the item's id, its name and its description,
 * and both texts give their strings in the order Japanese, English, Vietnamese, Chinese; a swapped
 * pair would compile and show up in the wrong language. Rows are found by their id, not by their
 * place: the skin poncho is the fifteenth row but has id 21. A new item needs its constant in
 * ItemCodes.h and a row here, and nothing in this code checks that the two lists agree.
 */
#include "core/ItemTexts.h"

#include "core/ItemCodes.h"

namespace {

// Caps, ponchos, claws and boots
// clang-format off
constexpr ItemText Texts[] = {
    {ItemSkinCap, {"皮のボウシ", "Skin Cap", "Mũ da", "皮帽"}, {
        "やわらかい 皮を ぬいあわせた ボウシ。 耳を 出す 穴も ある。",
        "A cap of soft leather, with two holes for the ears.",
        "Chiếc mũ da mềm, có chừa sẵn hai lỗ cho đôi tai.",
        "软皮缝成的帽子，还给耳朵留了两个洞。"}},
    {ItemWaterCap, {"水のボウシ", "Water Cap", "Mũ nước", "水之帽"}, {
        "かぶると ひんやりする ボウシ。 火の粉くらいなら へっちゃら。",
        "Cool as a tide pool. Sparks fizzle out when they land on it.",
        "Đội vào mát rượi. Tàn lửa rơi trúng là tắt ngóm.",
        "戴上凉丝丝的，火星落上去就灭了。"}},
    {ItemAluminumCap, {"アルミのボウシ", "Aluminum Cap", "Mũ nhôm", "铝帽"}, {
        "かるくて ピカピカの ボウシ。 おなべに にているが 気のせい。",
        "Light and shiny. Any likeness to a saucepan is pure chance.",
        "Nhẹ tênh và sáng loáng. Trông hơi giống cái nồi, nhưng chỉ là tình cờ thôi.",
        "又轻又亮。长得像小锅，那只是巧合。"}},
    {ItemFlameCap, {"炎のボウシ", "Flame Cap", "Mũ lửa", "火焰帽"}, {
        "てっぺんで 小さな 炎が ゆれる ボウシ。 耳の 先まで ぽかぽか。",
        "A little flame dances on top and keeps both ears toasty.",
        "Trên chóp có đốm lửa nhảy nhót, ấm đến tận vành tai.",
        "帽顶跳着一朵小火苗，连耳朵尖都暖乎乎的。"}},
    {ItemWindCap, {"風のボウシ", "Wind Cap", "Mũ gió", "风之帽"}, {
        "おい風を よぶ ボウシ。 かぶると つい 走りたく なる。",
        "It whistles up a tailwind. Nobody can wear it and just walk.",
        "Chiếc mũ biết gọi gió xuôi. Đội lên là chỉ muốn chạy.",
        "会唤来顺风的帽子，一戴上就想撒腿跑。"}},
    {ItemSteelCap, {"鋼鉄のボウシ", "Steel Cap", "Mũ thép", "钢铁帽"}, {
        "岩が 落ちても へこまない ボウシ。 重くて 首が こる。",
        "Not even a falling rock can dent it. A bit hard on the neck, though.",
        "Đá rơi trúng cũng không móp. Chỉ tội nặng, mỏi cả cổ.",
        "石头砸下来也不会瘪，就是沉得脖子酸。"}},
    {ItemDragonCap, {"龍印のボウシ", "Dragon Cap", "Mũ rồng", "龙纹帽"}, {
        "龍の しるしが きざまれた ボウシ。 小さな ツノが じまん。",
        "Stamped with the dragon's seal, and very proud of its two small horns.",
        "Mũ khắc dấu ấn của rồng, có cặp sừng nhỏ rất oai.",
        "刻着龙纹的帽子，一对小角神气极了。"}},
    {ItemDevilCap, {"悪魔のボウシ", "Devil's Cap", "Mũ ác quỷ", "恶魔帽"}, {
        "どんな いい子も わるそうに 見える ボウシ。 夜中に クスクス わらう。",
        "Makes the nicest cat look wicked. It giggles in the night.",
        "Mèo ngoan mấy đội vào trông cũng dữ. Nửa đêm nó còn cười khúc khích.",
        "再乖的猫戴上也像个坏蛋。半夜里它还会偷偷笑。"}},
    {ItemLuckyCap, {"幸運のボウシ", "Lucky Cap", "Mũ may mắn", "幸运帽"}, {
        "四つ葉の クローバーを さした ボウシ。 いいことが ありそう。",
        "There is a four-leaf clover in the band. Today feels like a good day.",
        "Trên vành cài một nhánh cỏ bốn lá. Hôm nay chắc có chuyện vui.",
        "帽檐上别着四叶草，今天准有好事。"}},
    {ItemHealingCap, {"癒しのボウシ", "Healing Cap", "Mũ chữa lành", "治愈帽"}, {
        "薬草を あんで 作った ボウシ。 つぎの 階に つくころには たんこぶも なおる。",
        "Woven from healing herbs. Bumps are better by the next floor.",
        "Đan bằng lá thuốc. Sang tầng mới là cục u đã xẹp.",
        "用草药编成，走到下一层，头上的包就消了。"}},
    {ItemDarkCap, {"闇のボウシ", "Dark Cap", "Mũ bóng tối", "黑暗帽"}, {
        "月の ない 夜で そめた ボウシ。 ときどき キズを なおして くれる。",
        "Dyed in a moonless night. Now and then it soothes a wound.",
        "Nhuộm bằng màu đêm không trăng. Thỉnh thoảng nó xoa dịu vết thương.",
        "用没有月亮的夜色染成，偶尔还会抚平伤口。"}},
    {ItemLightCap, {"光のボウシ", "Light Cap", "Mũ ánh sáng", "光之帽"}, {
        "朝いちばんの 光を あつめた ボウシ。 元気が わいてくる。",
        "Made from the first light of morning. You wake up just putting it on.",
        "Gom từ tia nắng sớm nhất trong ngày. Đội vào là tỉnh cả người.",
        "收集清晨第一缕阳光做成，一戴上就精神百倍。"}},
    {ItemDivineCap, {"神のボウシ", "Divine Cap", "Mũ thần thánh", "神的帽"}, {
        "むかしの かがやきを とりもどした 神さまの ボウシ。 光の 門を ひらく 四つの うちの ひとつ。",
        "The cap of a god, shining once more. One of four that open the gate of light.",
        "Chiếc mũ của thần đã sáng lại như xưa. Một trong bốn báu vật mở cổng ánh sáng.",
        "重现光辉的神之帽，是开启光之门的四件宝物之一。"}},
    {ItemHeadLight, {"ヘッドライト", "Head Light", "Đèn pha", "头灯"}, {
        "暗い 夜道を 明るく てらす。 キリで うす暗くても よく 見える。",
        "Brightly illuminate the dark night road. Even if it is dark with fog, you can see well.",
        "Rực rỡ chiếu sáng con đường đêm tối tăm. Ngay cả khi trời tối với sương mù, bạn có thể nhìn rõ.",
        "明亮地照亮黑夜之路。即使雾夜漆黑，也能看得清楚。"}},
    {ItemSkinPoncho, {"皮のポンチョ", "Skin Poncho", "Poncho da", "皮披风"}, {
        "すっぽり かぶれる 皮の ポンチョ。 おひるねにも ちょうどいい。",
        "A plain leather poncho. It doubles as a blanket at nap time.",
        "Áo choàng da giản dị. Đến giờ ngủ trưa thì làm chăn luôn.",
        "朴素的皮披风，午睡时还能当被子。"}},
    {ItemWaterPoncho, {"水のポンチョ", "Water Poncho", "Poncho nước", "水之披风"}, {
        "さざ波の もようが ゆれる ポンチョ。 熱を やわらげるし 毛も ぬれない。",
        "Its ripples take the sting out of flames, and never wet your fur.",
        "Những gợn sóng trên áo làm dịu hơi lửa mà chẳng ướt sợi lông nào.",
        "上面的波纹能挡住热气，却一根毛也不会打湿。"}},
    {ItemAluminumPoncho, {"アルミのポンチョ", "Alminum Poncho", "Poncho nhôm", "铝披风"}, {
        "うすくて じょうぶな ポンチョ。 歩くと シャカシャカ 音が する。",
        "Thin, tough and crinkly. Not the thing for sneaking around.",
        "Mỏng mà bền, bước đi cứ sột soạt. Khó mà rình ai được.",
        "又薄又结实，走起路来沙沙响，别想偷偷溜过去。"}},
    {ItemFlamePoncho, {"炎のポンチョ", "Flame Poncho", "Poncho lửa", "火焰披风"}, {
        "まっかに もえる ポンチョ。 着ると こたつの 中に いるみたい。",
        "Glowing red, and as snug as the best spot by the stove.",
        "Đỏ rực như than hồng, ấm như nằm cạnh bếp.",
        "红通通的披风，穿上就像窝在火炉边。"}},
    {ItemWindPoncho, {"風のポンチョ", "Wind Poncho", "Poncho gió", "风之披风"}, {
        "いつも ひらひら なびく ポンチョ。 風が せなかを おして くれる。",
        "It flutters even indoors, and gives a friendly push from behind.",
        "Ở trong nhà cũng bay phấp phới, lại còn đẩy nhẹ sau lưng.",
        "在屋里也会飘，还会从背后轻轻推你一把。"}},
    {ItemSteelPoncho, {"鋼鉄のポンチョ", "Steel Poncho", "Poncho thép", "钢铁披风"}, {
        "鉄の 板を つないだ ポンチョ。 かたいが ころぶと 起きるのが たいへん。",
        "Plate upon plate of steel. If you fall over, getting up takes a while.",
        "Ghép từ từng tấm thép. Lỡ ngã thì còn lâu mới dậy nổi.",
        "一片片钢板连成的，要是摔倒了，得好一会儿才爬得起来。"}},
    {ItemDragonPoncho, {"龍印のポンチョ", "Dragon Poncho", "Poncho rồng", "龙纹披风"}, {
        "龍の ぬけた ウロコを ぬいつけた ポンチョ。 ネズミの 歯も 通さない。",
        "Sewn with scales a dragon shed. Rats chip their teeth on it.",
        "Đính vảy rồng rụng. Chuột cắn vào chỉ có mẻ răng.",
        "缝满了龙褪下的鳞片，老鼠咬一口准崩牙。"}},
    {ItemDevilPoncho, {"悪魔のポンチョ", "Devil's Poncho", "Poncho ác quỷ", "恶魔披风"}, {
        "コウモリの ハネの ような ポンチョ。 すそが かってに うごく。",
        "Cut like a bat's wings. The hem moves when nobody is looking.",
        "Trông như đôi cánh dơi. Hễ không ai nhìn là vạt áo lại ngọ nguậy.",
        "像蝙蝠翅膀一样的披风，没人看的时候，下摆会自己动。"}},
    {ItemLuckyPoncho, {"幸運のポンチョ", "Lucky Poncho", "Poncho may mắn", "幸运披风"}, {
        "まねきネコの ししゅうが ある ポンチョ。 福を まねいて くれる。",
        "The cat stitched on the back waves good fortune over.",
        "Sau lưng thêu chú mèo thần tài đang vẫy gọi vận may.",
        "背后绣着招财猫，一个劲儿地把好运招过来。"}},
    {ItemHealingPoncho, {"癒しのポンチョ", "Healing Poncho", "Poncho chữa lành", "治愈披风"}, {
        "おひさまの においが する ポンチョ。 くるまると いたみが ひいていく。",
        "It smells like laundry dried in the sun. Aches melt away inside it.",
        "Thơm mùi nắng mới phơi. Cuộn mình vào là hết đau.",
        "有一股晒过太阳的香味，裹在里面就不疼了。"}},
    {ItemDarkPoncho, {"闇のポンチョ", "Dark Poncho", "Poncho bóng tối", "黑暗披风"}, {
        "かげを 切りとって 作った ポンチョ。 音も なく すばやく うごける。",
        "Snipped from a shadow. Its wearer slips by, quick and quiet.",
        "Cắt ra từ một cái bóng. Mặc vào là lướt đi nhanh mà êm ru.",
        "从影子上剪下来的披风，穿上它跑得又快又轻。"}},
    {ItemLightPoncho, {"光のポンチョ", "Light Poncho", "Poncho ánh sáng", "光之披风"}, {
        "星の 光で おった ポンチョ。 着ているのを わすれるほど かるい。",
        "Woven from starlight, and so light you forget you have it on.",
        "Dệt bằng ánh sao, nhẹ đến mức quên là mình đang mặc.",
        "用星光织成，轻得让你忘了还穿着它。"}},
    {ItemDivinePoncho, {"神のポンチョ", "Divine Poncho", "Poncho thần thánh", "神的衣服"}, {
        "雲の 上の 神さまが まとった ポンチョ。 体が ふわりと うきあがる。",
        "A god once wore it above the clouds. It still tugs you gently upward.",
        "Xưa một vị thần từng khoác nó trên mây. Giờ nó vẫn nâng bạn lên bồng bềnh.",
        "云端的神仙穿过的衣服，如今还会把你轻轻托起来。"}},
    {ItemWingPoncho, {"ウィングポンチョ", "Wing's Poncho", "Poncho của cánh", "翅膀"}, {
        "ハネが ついて かっくう できる ポンチョ。",
        "A poncho with wings and gliding.",
        "Một chiếc áo poncho có cánh và trượt.",
        "一件带有翅膀和滑翔的披风。"}},
    {ItemSkinClaws, {"皮のツメ", "Skin Claws", "Móng vuốt da", "皮肤爪"}, {
        "木と 皮で 作られた かんたんな つくりの ツメ。",
        "A simple claw made of wood and bark.",
        "Một móng vuốt đơn giản làm bằng gỗ và vỏ cây.",
        "一个由木头和树皮制成的简单爪子。"}},
    {ItemWaterClaws, {"水のツメ", "Water Claws", "Móng vuốt nước", "水之爪"}, {
        "ふると しぶきが とぶ ツメ。 火を 消す 道具の 材料にも なる。",
        "Every swipe sends up spray. Handy for making something that puts out fires.",
        "Vung lên là nước bắn tung tóe. Còn dùng để chế đồ dập lửa được nữa.",
        "一挥就溅起水花，还能拿来做灭火的工具。"}},
    {ItemAluminumClaws, {"アルミのツメ", "Aluminum Claws", "Móng vuốt nhôm", "铝爪"}, {
        "かるくて さびない ツメ。 カンヅメも あけられる。",
        "Light, rustproof and pretty good at opening cans.",
        "Nhẹ, không gỉ, mở hộp cá cũng rất tiện.",
        "轻巧又不生锈，开罐头也很顺手。"}},
    {ItemFlameClaws, {"炎のツメ", "Flame Claws", "Móng vuốt lửa", "火焰爪"}, {
        "火花を ちらす ツメ。 あついので しぜんと 手が はやく なる。",
        "They throw sparks, and are too hot to hold still.",
        "Tóe lửa lách tách, nóng đến mức chân không thể để yên.",
        "噼啪直冒火星，烫得爪子一刻也停不下来。"}},
    {ItemWindClaws, {"風のツメ", "Wind Claws", "Móng vuốt gió", "风之爪"}, {
        "ヒュンと 鳴る ツメ。 まいおちる 木の葉も まっぷたつ。",
        "One swish, and a falling leaf lands in two halves.",
        "Vút một cái, chiếc lá đang rơi đã thành hai nửa.",
        "嗖的一下，飘落的树叶就成了两半。"}},
    {ItemSteelClaws, {"鋼鉄のツメ", "Steel Claws", "Móng vuốt thép", "钢铁爪"}, {
        "ずっしり 重い ツメ。 ふるのは おそいが 当たると すごい。",
        "Slow to lift, but what a thump when they come down!",
        "Nhấc lên thì chậm, nhưng giáng xuống thì phải biết!",
        "抬起来慢吞吞，拍下去可不得了！"}},
    {ItemDragonClaws, {"龍印のツメ", "Dragon Claws", "Móng vuốt rồng", "龙纹爪"}, {
        "龍の キバを けずった ツメ。 岩でも ツメとぎが できる。",
        "Carved from a dragon's tooth. Any boulder will do as a scratching post.",
        "Đẽo từ nanh rồng. Tảng đá nào cũng thành chỗ mài móng.",
        "用龙牙磨成，连大石头都能当猫抓板。"}},
    {ItemDevilClaws, {"悪魔のツメ", "Devil's Claws", "Móng vuốt ác quỷ", "恶魔爪"}, {
        "ぐにゃりと まがった 黒い ツメ。 見せるだけで ネズミが ふるえる。",
        "Black and crooked. One look sets a rat's whiskers trembling.",
        "Đen sì và cong queo. Chuột mới nhìn đã run cả ria.",
        "又黑又弯，老鼠看一眼就吓得胡子直抖。"}},
    {ItemLuckyClaws, {"幸運のツメ", "Lucky Claws", "Móng vuốt may mắn", "幸运爪"}, {
        "金色の すずが ついた ツメ。 てきとうに ほっても 何か 出てくる。",
        "Dig anywhere you like with these. Something always turns up.",
        "Cứ đào đại chỗ nào cũng thấy có thứ hay ho.",
        "戴着它随便刨一刨，总能刨出点好东西。"}},
    {ItemHealingClaws, {"癒しのツメ", "Healing Claws", "Móng vuốt chữa lành", "治愈爪"}, {
        "うちがわが ぷにぷにの ツメ。 ふみふみ すると つかれが とれる。",
        "Sharp outside, squishy inside. A little kneading and you feel fine again.",
        "Ngoài sắc, trong mềm. Nhồi nhồi vài cái là hết mệt.",
        "外面尖，里面软，踩踩奶就不累了。"}},
    {ItemDarkClaws, {"闇のツメ", "Dark Claws", "Móng vuốt bóng tối", "黑暗爪"}, {
        "くらやみに とけこむ ツメ。 ひっかかれるまで だれも 気づかない。",
        "They vanish in the dark. Nobody sees the scratch coming.",
        "Hòa lẫn vào màn đêm. Bị cào rồi mới biết.",
        "融在黑暗里，被挠了才知道它来过。"}},
    {ItemLightClaws, {"光のツメ", "Light Claws", "Móng vuốt ánh sáng", "光之爪"}, {
        "いなずまの ように かがやく ツメ。 ふった あとに 光の すじが のこる。",
        "Bright as lightning. Each swipe leaves three streaks in the air.",
        "Sáng như tia chớp. Mỗi cú vung để lại ba vệt sáng.",
        "像闪电一样亮，一挥就在空中留下三道光。"}},
    {ItemDivineClaws, {"神のツメ", "Divine Claws", "Móng vuốt thần thánh", "神的爪"}, {
        "夜空を ひっかいて 三日月を 作ったと いわれる 神さまの ツメ。",
        "They say a god scratched the crescent moon into the sky with these.",
        "Người ta kể rằng thần đã dùng nó cào lên trời thành vầng trăng khuyết.",
        "传说天上的月牙，就是神仙用它挠出来的。"}},
    {ItemSkinBoots, {"皮のブーツ", "Skin Boots", "Giày da", "皮靴"}, {
        "はきやすい 皮の ブーツ。 じゃり道でも 肉球が いたくない。",
        "Comfy leather boots that keep gravel out of your paw pads.",
        "Đôi giày da êm ái, đi đường sỏi không lo đau đệm chân.",
        "舒服的小皮靴，走石子路也不硌肉垫。"}},
    {ItemWaterBoots, {"水のブーツ", "Water Boots", "Giày nước", "水之靴"}, {
        "歩くと ちゃぷちゃぷ 鳴る ブーツ。 あつい 床でも すずしい。",
        "They slosh at every step and stay cool on the hottest floor.",
        "Bước nào cũng lõm bõm. Sàn nóng mấy vẫn mát chân.",
        "走一步就哗啦一声，地面再烫也凉快。"}},
    {ItemAluminumBoots, {"アルミのブーツ", "Aluminum Boots", "Giày nhôm", "铝靴"}, {
        "かがみの ように みがいた ブーツ。 ヒゲの 手入れにも べんり。",
        "Polished so bright that you can groom your whiskers in them.",
        "Bóng như gương, soi vào vuốt ria cũng được.",
        "擦得像镜子一样亮，可以照着理胡子。"}},
    {ItemFlameBoots, {"炎のブーツ", "Flame Boots", "Giày lửa", "火焰靴"}, {
        "かかとから 火を ふく ブーツ。 しっぽを こがさない ように 注意。",
        "Fire shoots from the heels. Keep your tail well up.",
        "Gót giày phun ra lửa. Nhớ dựng đuôi cho cao.",
        "鞋跟会喷火，记得把尾巴翘高一点。"}},
    {ItemWindBoots, {"風のブーツ", "Wind Boots", "Giày gió", "风之靴"}, {
        "そよ風を しきつめた ブーツ。 どれだけ 歩いても むれない。",
        "Lined with a spring breeze. Your paws stay fresh all day.",
        "Lót bằng làn gió xuân, đi cả ngày chân vẫn thoáng.",
        "鞋里垫着春风，走上一整天也不闷脚。"}},
    {ItemSteelBoots, {"鋼鉄のブーツ", "Steel Boots", "Giày thép", "钢铁靴"}, {
        "何を ふんでも 平気な ブーツ。 重すぎて スキップは できない。",
        "You can step on anything in these. Skipping is out of the question.",
        "Giẫm lên gì cũng chẳng sao. Nhưng đừng mơ nhảy chân sáo.",
        "踩到什么都不怕，不过别想蹦蹦跳跳了。"}},
    {ItemDragonBoots, {"龍印のブーツ", "Dragon Boots", "Giày rồng", "龙纹靴"}, {
        "龍の 足あとが のこる ブーツ。 あとから 来た ネズミが びっくりする。",
        "They leave dragon footprints, which gives the rats behind you a fright.",
        "Đi đến đâu in dấu chân rồng đến đó, lũ chuột theo sau hết hồn.",
        "踩出来的是龙的脚印，把跟在后面的老鼠吓一跳。"}},
    {ItemDevilBoots, {"悪魔のブーツ", "Devil's Boots", "Giày ác quỷ", "恶魔靴"}, {
        "つま先の とがった ブーツ。 朝に なると かならず 左右が 入れかわっている。",
        "Pointy and full of mischief. They swap places every night.",
        "Mũi nhọn hoắt, tính tinh nghịch. Đêm nào hai chiếc cũng đổi chỗ cho nhau.",
        "尖头尖脑爱捣蛋，每天夜里左右两只都要换位置。"}},
    {ItemLuckyBoots, {"幸運のブーツ", "Lucky Boots", "Giày may mắn", "幸运靴"}, {
        "これで つまずくと なぜか 宝の 前に ころぶ ブーツ。",
        "Trip in these, and somehow you land next to treasure.",
        "Mang giày này mà vấp thì thế nào cũng ngã cạnh kho báu.",
        "穿着它摔一跤，不知怎的总会摔在宝贝旁边。"}},
    {ItemHealingBoots, {"癒しのブーツ", "Healing Boots", "Giày chữa lành", "治愈靴"}, {
        "ふかふかの コケを しいた ブーツ。 歩くほど 元気に なる。",
        "Padded with soft moss. The farther you walk, the better you feel.",
        "Lót rêu êm ơi là êm. Càng đi càng khỏe.",
        "垫着软软的青苔，越走越有劲。"}},
    {ItemDarkBoots, {"闇のブーツ", "Dark Boots", "Giày bóng tối", "黑暗靴"}, {
        "足音を すいこむ ブーツ。 ついでに いたみも すこし すいこむ。",
        "They swallow your footsteps, and a little of your pain as well.",
        "Nuốt hết tiếng bước chân, tiện thể nuốt luôn chút đau nhức.",
        "会吞掉脚步声，顺便也吞掉一点疼痛。"}},
    {ItemLightBoots, {"光のブーツ", "Light Boots", "Giày ánh sáng", "光之靴"}, {
        "一歩 ごとに 光の 花が さく ブーツ。",
        "A flower of light opens wherever they step.",
        "Mỗi bước chân lại nở một bông hoa ánh sáng.",
        "每走一步，脚下就开出一朵光的花。"}},
    {ItemDivineBoots, {"神のブーツ", "Divine Boots", "Giày thần thánh", "神的靴"}, {
        "神さまが 空の さんぽに はいた ブーツ。 ひととびで 雲に とどく。",
        "A god's boots for strolling in the sky. One hop reaches the clouds.",
        "Đôi giày thần mang khi dạo trời. Nhún một cái là chạm mây.",
        "神仙在天上散步时穿的靴子，轻轻一跳就碰到云。"}},
    {ItemClimbingBoots, {"やまのぼりクツ", "Climbing Boots", "Ủng gắn kết", "攀登靴"}, {
        "グリップの つよい 山登り用の クツ。",
        "Strong grip, for hill climbing.",
        "Độ bám chắc chắn, để leo đồi.",
        "强力抓地力，适用于爬山。"}},
};
// clang-format on

} // namespace

// The caller gets a view of the table and not a copy. The array and its string literals exist for
// the whole run of the program, so the span may be kept and never has to be released. As the table
// is a compile-time constant, the call also works while other static objects are still being set
// up. The rows come in ascending order of id, with gaps between the groups (14 is followed by 21,
// 53 by 61), so an index into the span must not be used as an item id.
std::span<const ItemText> GearTexts()
{
    // The array converts to a span that takes its length from the array's type, so a row added
    // above is included without a count to update. Nothing is filtered or checked on the way: two
    // rows with the same id would both reach the caller.
    return Texts;
}
