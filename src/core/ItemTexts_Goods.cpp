/*
 * Supplies the names and descriptions of the cat's tools, ores, gems, keys and other goods in four
 * languages, as one table fixed at compile time. Each row starts with an item code, followed by a
 * group of four names and a group of four descriptions. Both groups run Japanese, English,
 * Vietnamese, Chinese, which is the order of the language indexes 0 to 3. The table sits in an
 * unnamed namespace, so other code reaches it through the single function at the end, which lends
 * a read-only view. Nothing here looks up an item or picks a language; that is left to whoever
 * reads the view.
 */
#include "core/ItemTexts.h"

#include "core/ItemCodes.h"

namespace {

// Tools, materials and valuables
// clang-format off
constexpr ItemText Texts[] = {
    {ItemKariKari, {"いつものカリカリ", "Kari Kari", "Kari Kari", "Kari Kari"}, {
        "いつもの味の おいしい ごはん。 体力が 少し 上がる。",
        "The usual taste, delicious foods. Physical strength increases a little.",
        "Hương vị bình thường, cơm ngon. Thể lực tăng lên một chút.",
        "平常的口味，美味食物。体力稍微增加。"}},
    {ItemDryNiboshi, {"かんそうニボシ", "Dry Niboshi", "Dry Niboshi", "小鱼干"}, {
        "よく ほした かたい 小魚。 かめば かむほど 攻撃が 上がる。",
        "Crunchy little dried fish. All that chewing raises your attack.",
        "Cá khô nhỏ giòn rụm. Càng nhai, đòn đánh càng mạnh.",
        "晒得脆脆的小鱼，越嚼攻击越有力。"}},
    {ItemYumMaguro, {"やみつきマグロ", "Yum Maguro", "Yum Maguro", "美味金枪鱼"}, {
        "ひと口で やみつきに なる マグロ。 おなかが ふくれて 防御が 上がる。",
        "Tuna too good to stop eating. A round tummy raises your defense.",
        "Cá ngừ ngon không dừng được. Bụng no tròn thì chịu đòn giỏi hơn.",
        "好吃得停不下来。肚子吃得圆滚滚，防御也变高了。"}},
    {ItemMatatabi, {"マタタビパウダー", "Matatabi", "Matatabi", "Matatabi"}, {
        "ネコなら みんな 大すきな 粉。 体力も 攻撃も 防御も 上がる！",
        "The powder no cat can resist. Health, attack and defense all go up!",
        "Thứ bột mèo nào cũng mê. Thể lực, tấn công, phòng thủ đều tăng!",
        "没有哪只猫不爱的粉末。体力、攻击和防御全都提升！"}},
    {ItemSilverKey, {"銀の宝のカギ", "Silver Key", "Chìa khóa bạc", "银钥匙"}, {
        "装備して 行くと 銀の 宝箱を あけられる カギ。",
        "Equip it before you set out, and silver chests will open for you.",
        "Trang bị trước khi lên đường là mở được rương bạc.",
        "出发前装备上，就能打开银色宝箱。"}},
    {ItemGoldKey, {"金の宝のカギ", "Gold Key", "Chìa khóa vàng", "黄金钥匙"}, {
        "金の 宝箱に ぴったり あう カギ。 装備を わすれずに！",
        "It fits every gold chest, but only if you remember to equip it!",
        "Vừa khít mọi rương vàng, miễn là đừng quên trang bị!",
        "配得上每一个黄金宝箱，可别忘了装备！"}},
    {ItemSleepPowder, {"ねむり粉", "Sleep Powder", "Bột ngủ", "催眠粉"}, {
        "どんな あばれんぼうも ぐっすり ねむる 粉。 においを かいでは いけない。",
        "One pinch sends the fiercest brute to sleep. Do not sniff.",
        "Một nhúm là kẻ hung hăng nhất cũng ngủ khì. Đừng có ngửi thử.",
        "撒上一撮，再凶的家伙也会呼呼大睡。千万别去闻。"}},
    {ItemIronAxe, {"テツのオノ", "Iron Axe", "Rìu sắt", "铁斧"}, {
        "大きな テツの オノ。 ケルポには 武器として 使い こなせないが 木の 壁 程度なら 壊せる かも しれない。",
        "Ono of the big tetsu. The kelpor can't be used as a weapon, but it might be able to break a wooden wall.",
        "Ono của tetsu lớn. Kelpodin không thể được sử dụng như một vũ khí, nhưng nó có thể phá vỡ một bức tường gỗ.",
        "大的铁斧之一。凯波仔不能用作武器，但也许能够打破木墙。"}},
    {ItemFireTool, {"消火そうち", "Fire Tool", "Dụng cụ chữa cháy", "消火工具"}, {
        "おじいさんの 手作り。 装備して いれば 行く手の 炎を 消せる。",
        "Built by Grandpa. Equip it to put out the flames in your way.",
        "Ông tự tay làm đấy. Trang bị vào là dập được lửa chắn đường.",
        "爷爷亲手做的，装备上就能扑灭挡路的火焰。"}},
    {ItemDiveTool, {"潜水そうち", "Dive Tool", "Công cụ lặn", "潜水工具"}, {
        "水が きらいな ネコでも 深い 水たまりに もぐれる そうち。",
        "With this on, even a cat who hates baths can dive into deep pools.",
        "Có nó thì mèo ghét tắm cũng lặn được xuống vũng nước sâu.",
        "有了它，讨厌洗澡的猫也能潜进深水潭。"}},
    {ItemMagicBottle, {"魔法のビン", "Magic Bottle", "Lọ phép thuật", "魔法瓶"}, {
        "すぐに 消えて しまう カケラも これに 入れれば 持ち帰れる。",
        "A piece that would vanish in your paws comes home safe in this bottle.",
        "Những mảnh dễ tan biến, bỏ vào lọ này là mang về được.",
        "一碰就会消失的碎片，装进这个瓶子就能带回家。"}},
    {ItemRainbowJewel, {"虹の宝玉", "Rainbow Jewel", "Viên ngọc cầu vồng", "彩虹珠宝"}, {
        "七色に かがやく 宝玉。 装備して とうだいの さいだんへ はこぼう。",
        "It shines in seven colors. Equip it and carry it to the lighthouse altar.",
        "Viên ngọc tỏa bảy sắc màu. Hãy trang bị và mang đến bệ thờ trên hải đăng.",
        "闪着七色光芒。装备上它，送到灯塔的祭坛去吧。"}},
    {ItemSmallPlate, {"小さい板きれ", "Small Plate", "Bảng nhỏ", "小盘子"}, {
        "肉球 くらいの 板きれ。 おじいさんなら 何かに 使えそう。",
        "A scrap no bigger than a paw. Grandpa will find a use for it.",
        "Một miếng bé bằng bàn chân mèo. Thế nào ông cũng dùng được.",
        "只有猫爪那么大的一片，爷爷总能派上用场。"}},
    {ItemShortScrew, {"短かいネジ", "Short Screw", "Vít ngắn", "短螺丝"}, {
        "ころころ よく ころがる ネジ。 じゃれて なくさない ように。",
        "It rolls beautifully. Try not to bat it under the couch.",
        "Lăn rất thích. Đừng nghịch mà hất nó vào gầm tủ nhé.",
        "滚起来可好玩了，小心别拨到柜子底下去。"}},
    {ItemLargePlate, {"大きな板きれ", "Large Plate", "Bảng lớn", "大板"}, {
        "上で ねころべる ほど 大きな 板きれ。 工作の 材料に なる。",
        "Big enough to lie on, until Grandpa needs it for building.",
        "Đủ rộng để nằm duỗi mình, cho đến khi ông cần dùng tới.",
        "大得可以躺在上面，直到爷爷拿它去做东西。"}},
    {ItemLongScrew, {"長いネジ", "Long Screw", "Vít dài", "长螺丝"}, {
        "しっぽ みたいに 長い ネジ。 大きな 物を しっかり とめられる。",
        "Nearly as long as a tail. It holds big things together.",
        "Dài gần bằng cái đuôi. Đồ to mấy cũng bắt chặt được.",
        "差不多有尾巴那么长，能把大家伙牢牢拧在一起。"}},
    {ItemBrokenCircuit, {"こわれた回路", "Broken Circuit", "Mạch điện hỏng", "坏掉的电路"}, {
        "めいろの ような もようの 板。 もう うんとも すんとも いわない。",
        "A board with a tiny maze on it. Whatever it did, it has stopped.",
        "Tấm bảng có hình mê cung tí hon. Giờ thì nó im re rồi.",
        "上面画着小迷宫似的线路，如今一点动静也没有了。"}},
    {ItemBrokenCoil, {"こわれたコイル", "Broken Coil", "Cuộn dây hỏng", "坏掉的线圈"}, {
        "ほどけて のびた コイル。 つつくと びよんと はねる。",
        "A coil that has come unwound. It goes boing when you poke it.",
        "Cuộn dây đã bung ra. Khều một cái là nó nảy tưng tưng.",
        "松开了的线圈，戳一下就弹个不停。"}},
    {ItemCopperOre, {"銅鉱石", "Copper Ore", "Quặng đồng", "铜矿石"}, {
        "銅の 鉱石。 何かを きたえるのに 使えそう。",
        "copper ore. It can be used when processing something.",
        "Quặng đồng. Nó có thể được sử dụng để đào tạo một cái gì đó.",
        "铜矿石。在加工某物时可以使用。"}},
    {ItemGoldOre, {"金鉱石", "Gold Ore", "Quặng vàng", "金矿石"}, {
        "きらきら 光る 鉱石。 強化合成に 使うと すこし おまけが つく。",
        "Glittering ore. It adds a little extra to a synthesis.",
        "Quặng lấp lánh. Dùng khi tổng hợp sẽ được cộng thêm một chút.",
        "亮闪闪的矿石，合成时能多强化一点。"}},
    {ItemMithrilOre, {"ミスリル鉱石", "Mithril Ore", "Quặng Mithril", "Mithril矿石"}, {
        "青白く かがやく めずらしい 鉱石。 装備を ぐんと きたえられる。",
        "A rare ore with a pale blue gleam. It strengthens equipment by leaps and bounds.",
        "Quặng hiếm ánh xanh nhạt, giúp trang bị mạnh lên trông thấy.",
        "泛着淡蓝光芒的稀有矿石，能让装备大大变强。"}},
    {ItemOldCap, {"ふるびたボウシ", "OLD Cap", "MŨ CŨ", "旧帽子"}, {
        "ほこりだらけの ボウシ。 よごれの 下で 何かが 光っている。",
        "A dusty old cap. Something glimmers under the grime.",
        "Chiếc mũ phủ đầy bụi. Dưới lớp bẩn có gì đó le lói.",
        "落满灰尘的帽子，污垢底下有什么在发光。"}},
    {ItemOldPoncho, {"ふるびたポンチョ", "OLD Poncho", "PONCHO CŨ", "旧雨披"}, {
        "穴だらけの ポンチョ。 でも 糸は 見たことが ないほど 上等。",
        "More holes than poncho, yet the thread is the finest you ever saw.",
        "Lỗ nhiều hơn vải, vậy mà sợi chỉ lại đẹp chưa từng thấy.",
        "破洞比布还多，用的线却好得从没见过。"}},
    {ItemOldClaws, {"ふるびたツメ", "OLD Claws", "MÓNG VUỐT CŨ", "旧爪"}, {
        "まっかに さびた ツメ。 おじいさんなら なおせる かも しれない。",
        "Rusted right through. Perhaps Grandpa could bring them back.",
        "Gỉ sét hết cả rồi. Biết đâu ông sửa lại được.",
        "锈得不成样子，说不定爷爷能修好。"}},
    {ItemOldBoots, {"ふるびたブーツ", "OLD Boots", "GIÀY CŨ", "旧靴子"}, {
        "底の すりへった ブーツ。 いったい どこまで 旅を したのだろう。",
        "The soles are worn paper-thin. How far must they have walked?",
        "Đế đã mòn vẹt. Chẳng biết chúng từng đi xa đến đâu.",
        "鞋底都磨薄了，它们究竟走过多远的路呢。"}},
    {ItemSpiritBreath, {"精霊のいぶき", "Spirit Breath", "Hơi thở tinh linh", "精灵之息"}, {
        "精霊の ためいきが かたまった もの。 古い 物に 命を ふきこむ。",
        "A spirit's sigh, still warm. It breathes life into old things.",
        "Tiếng thở dài còn ấm của tinh linh, thổi sức sống vào đồ vật cũ.",
        "精灵呼出的一口气，还暖着呢，能让旧东西活过来。"}},
    {ItemDivineCore, {"神格のコア", "Divine Core", "Lõi thần thánh", "神之核心"}, {
        "トクン トクンと みゃくうつ 玉。 神の 装備の 心臓に なる。",
        "It beats softly, like a heart. Divine equipment needs it to wake.",
        "Nó đập khe khẽ như trái tim. Trang bị thần thánh cần nó để thức dậy.",
        "像心脏一样轻轻跳动，神的装备要靠它才能苏醒。"}},
    {ItemRaggedPuzzle, {"おんぼろパズル", "Ragged Puzzle", "Câu đố rách rưới", "破烂的难题"}, {
        "ちょっと むずかしそうな パズル。 時間を つぶすのに よさそうだが すぐに こわれて しまいそう。",
        "A puzzle that seems a little difficult. It looks good to kill time, but it will break quickly.",
        "Một câu đố có vẻ hơi khó. Nó có vẻ tốt để giết thời gian, nhưng nó sẽ phá vỡ nhanh chóng.",
        "看起来有点困难的拼图。看起来可以消磨时间，但它很容易坏掉。"}},
    {ItemCopperOreSp, {"すごい銅鉱石", "Copper Ore SP", "Quặng đồng SP", "SP铜矿石"}, {
        "ふしぎな 力を ひめた 銅の 鉱石。 おじいさんに 見せて みよう。",
        "No ordinary copper: it hums. Grandpa will want to see this.",
        "Không phải đồng thường đâu, nó ngân nga kìa. Mang cho ông xem đi.",
        "这可不是普通的铜，它在嗡嗡响。拿给爷爷看看吧。"}},
    {ItemGoldOreSp, {"すごい金鉱石", "Gold Ore SP", "Quặng vàng SP", "SP金矿石"}, {
        "めったに 見つからない すごい 金の 鉱石。 とくべつな 合成が できる。",
        "A one-in-a-thousand lump of gold ore, good for a very special synthesis.",
        "Quặng vàng nghìn viên có một, dành cho lần tổng hợp thật đặc biệt.",
        "千里挑一的金矿石，能用来做特别的合成。"}},
    {ItemDoorKey, {"トビラのカギ", "Door's Key", "Chìa khóa cửa", "门钥匙"}, {
        "どこかの トビラの カギ。 トビラの ほうも きっと さがしている。",
        "The key to a door somewhere. The door must be missing it.",
        "Chìa của một cánh cửa nào đó. Chắc cánh cửa đang nhớ nó lắm.",
        "不知是哪扇门的钥匙，那扇门一定也在找它。"}},
    {ItemRedGem, {"赤の宝石", "Red Gem", "Đá quý đỏ", "红色宝石"}, {
        "赤色に かがやく 宝石。 虹の宝玉を 再生 するために 必要。",
        "A glowing red gem. It's what you need to create the Rainbow Jewel.",
        "Một viên đá quý tỏa sáng màu đỏ. Bạn cần chơi đồ trang sức cầu vồng.",
        "发光的红色宝石。这是制作彩虹宝石所需的材料。"}},
    {ItemOrangeGem, {"橙の宝石", "Orange Gem", "Đá quý cam", "橙色宝石"}, {
        "海に しずむ 夕日の 色の 宝石。 虹の宝玉の 二つめの 色。",
        "The color of sunset over the sea. The Rainbow Jewel's second color.",
        "Màu hoàng hôn trên biển. Sắc thứ hai của Viên ngọc cầu vồng.",
        "海上落日的颜色，是彩虹珠宝的第二种色彩。"}},
    {ItemYellowGem, {"黄の宝石", "Yellow Gem", "Đá quý vàng", "黄色宝石"}, {
        "キリの 中でも 満月の ように 光る 宝石。 虹の宝玉に かかせない。",
        "It glows through fog like a full moon. No Rainbow Jewel without it.",
        "Sáng xuyên sương mù như trăng rằm. Viên ngọc cầu vồng không thể thiếu nó.",
        "在雾里也像满月一样亮，彩虹珠宝少不了它。"}},
    {ItemGreenGem, {"緑の宝石", "Green Gem", "Đá quý lục", "绿色宝石"}, {
        "炎の 中でも 若葉の 色を まもった 宝石。 虹の宝玉の まんなかの 色。",
        "Fresh as a new leaf, even among flames. The middle of the Rainbow Jewel.",
        "Giữa biển lửa vẫn xanh như lá non. Sắc chính giữa của Viên ngọc cầu vồng.",
        "在烈火中也绿得像嫩叶，是彩虹珠宝正中间的颜色。"}},
    {ItemBlueGem, {"青の宝石", "Blue Gem", "Đá quý lam", "蓝色宝石"}, {
        "のぞくと 雲が ながれて いく 宝石。 虹の宝玉に 空の 色を くれる。",
        "Look inside and clouds drift by. It gives the Rainbow Jewel its sky.",
        "Nhìn vào thấy mây trôi. Nó đem màu trời cho Viên ngọc cầu vồng.",
        "往里看，有白云飘过。它给彩虹珠宝添上天空的颜色。"}},
    {ItemIndigoGem, {"藍の宝石", "Indigo Gem", "Đá quý chàm", "靛色宝石"}, {
        "夜明け前の ように 深い 色の 宝石。 虹の宝玉まで あと すこし。",
        "Deep as the hour before dawn. The Rainbow Jewel is not far off now.",
        "Thẫm như trời trước rạng đông. Viên ngọc cầu vồng không còn xa nữa.",
        "像黎明前的天色一样深。离彩虹珠宝不远了。"}},
    {ItemPurpleGem, {"紫の宝石", "Purple Gem", "Đá quý tím", "紫色宝石"}, {
        "山の スミレの ような 宝石。 虹の宝玉の さいごの 色。",
        "Like a violet on a mountainside. The last color of the Rainbow Jewel.",
        "Như bông hoa tím trên sườn núi. Sắc cuối cùng của Viên ngọc cầu vồng.",
        "像山坡上的紫罗兰，是彩虹珠宝的最后一种颜色。"}},
    {ItemPieceOfWater, {"水のカケラ", "Piece of Water", "Miếng nước", "水之碎片"}, {
        "ビンの 中で ゆらめく 水の 力。 宝石を ひとつに するのに 必要。",
        "Water's power, rippling in its bottle. Needed to join the seven gems.",
        "Sức mạnh của nước sóng sánh trong lọ. Cần có nó để hợp bảy viên đá quý.",
        "在瓶中荡漾的水之力量，把七颗宝石合在一起要用到它。"}},
    {ItemPieceOfFire, {"炎のカケラ", "Piece of Fire", "Mảnh lửa", "火之碎片"}, {
        "ビンの 中で もえつづける 炎の 力。 かたい 宝石も とかして しまう。",
        "A flame that burns on in its bottle, hot enough to melt gems.",
        "Ngọn lửa cháy mãi trong lọ, nóng đến mức nung chảy cả đá quý.",
        "在瓶中不停燃烧的火焰，连宝石都能熔化。"}},
};
// clang-format on

} // namespace

// A row is known by the item code in its first field, not by its place in the table, so match on
// the code when looking for an item. Within a row, a language index picks the text: for
// ItemSilverKey, LanguageVietnamese = 2 stands for the third name, "Chìa khóa bạc", and the third
// description. A text put in the wrong place still compiles and then appears under another
// language. Item names inside descriptions are written out as plain text: the orange gem's English
// line contains "Rainbow Jewel", so renaming that item means editing the gem rows as well.
std::span<const ItemText> GoodsTexts()
{
    // The array converts to a span that takes its length from the array's type, so an added or
    // removed row needs no count to be updated here. No text is copied. Texts has static storage,
    // so the view stays valid for the whole run and callers may keep it. Its elements are const,
    // so a caller that wants to alter a text must work on its own copy.
    return Texts;
}
