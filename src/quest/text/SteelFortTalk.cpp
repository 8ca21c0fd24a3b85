/*
 * Holds the floor talk of an eight-floor fort as one constant table and hands it out as a
 * read-only view. Each floor gives three texts: first a narration of what Kelpo meets, then two
 * spoken remarks, each with Japanese, English, Vietnamese and Chinese wording in that order. The
 * table is private to its source file, so other code reaches it only through the span at the end.
 * Since the span points into the table, a changed or added entry shows up there with no other
 * edit.
 */
#include "quest/text/FloorTalk.h"

namespace {

// A floor is found by its place, as the entry stores no number: floor 1 is at index 0 and floor 8
// at index 7, so an entry put in the middle shifts the later ones. Inside a floor the order
// matters too, with the narration first; in Japanese only the remarks carry 「」. Some remarks fit
// just their own floor, such as the locked room on floor 3 and the golden door on floor 6. Floor 8
// borrows its narration from lines::BossIsNear, which must be a constant expression because the
// table is constexpr.
constexpr FloorTalk Floors[] = {
    // Floor 1
    {
        {
            "ゆかの あちこちに あやしい でっぱりが ある。 ケルポは ひとつも ふまない ように 進んだ。",
            "The floor is covered in suspicious bumps. Kelpo threaded his way between them, one paw at a time.",
            "Sàn nhà đầy những cục gồ lên rất đáng ngờ. Kelpo rón rén lách qua từng cục.",
            "地板上到处是可疑的凸起。凯波一个也不敢踩，绕着走了过去。",
        },
        {
            "「この トリデは ワナだらけです。 ボタンを 見つけても おさないで くださいね」",
            "This fort is stuffed with traps. If you see a button, Kelpo, please don't press it.",
            "Pháo đài này toàn là bẫy. Thấy cái nút nào anh cũng đừng bấm nhé.",
            "这座堡垒里全是陷阱。看见按钮可千万别按哦。",
        },
        {
            "「もとは ネズミよけの ワナ だったのに。 いまでは ネコよけです」",
            "These traps were built to keep rats out. Now they keep cats out. It isn't fair!",
            "Bẫy này vốn để chặn chuột. Giờ lại thành chặn mèo. Tức thật!",
            "这些陷阱本来是防老鼠的，现在倒成了防猫的了。",
        },
    },
    // Floor 2
    {
        {
            "カベに 小さな あなが 一列に ならんでいる。 ケルポは ぺたんこに なって その 下を 通った。",
            "A neat row of holes runs along the wall. Kelpo made himself as flat as a rug and slid underneath.",
            "Trên tường có một hàng lỗ thẳng tắp. Kelpo ép mình dẹt như tấm thảm rồi trườn qua.",
            "墙上整整齐齐排着一溜小孔。凯波把自己压得扁扁的，从下面爬了过去。",
        },
        {
            "「いま カチッて いいませんでしたか？ ・・・ わたしの すず でした」",
            "Did something just go click? Oh. It was only my bell.",
            "Hình như có tiếng tách? À... là cái chuông của em.",
            "刚才是不是咔嗒响了一声？...哦，是我的铃铛。",
        },
        {
            "「速さの ステータスが 上がれば ワナを よけやすく なるかも しれません。 ケルポさん、 おぼえて おいて くださいね」",
            "If the speed status increases, it may be easier to avoid traps. Kelpo, please refer to it.",
            "Chỉ số tốc độ mà tăng thì có lẽ sẽ dễ né bẫy hơn. Anh Kelpo nhớ nhé.",
            "速度提高了，也许就更容易躲开陷阱。凯波，要记住哦。",
        },
    },
    // Floor 3
    {
        {
            "へいたいネコたちの へやだ。 毛布が きちんと たたんで ある。 ケルポは せすじを のばして 通った。",
            "The soldier cats slept here. Every blanket is still neatly folded. Kelpo stood up straight and marched through.",
            "Đây là phòng của các chú mèo lính. Chăn vẫn gấp vuông vức. Kelpo ưỡn ngực đi đều qua.",
            "这是士兵猫的宿舍，毯子还叠得方方正正。凯波挺起胸，齐步走了过去。",
        },
        {
            "「カギの かかった へやが あります。 冒険の 道具を 持って くれば 開きそうです」",
            "There's a locked room on this floor. The right tool from our adventures should open it.",
            "Tầng này có một phòng bị khóa. Mang đúng dụng cụ phiêu lưu theo là mở được đấy.",
            "这层有个上锁的房间。带上合适的冒险工具，应该就能打开。",
        },
        {
            "「当番表が はって あります。 朝は ひるね、 昼も ひるね ・・・」",
            "Here's the soldier cats' timetable. Morning: nap. Afternoon: advanced nap.",
            "Lịch trực của các chú mèo lính đây này. Sáng: ngủ. Chiều: ngủ nâng cao.",
            "这儿贴着士兵猫的值班表。上午：打盹。下午：接着打盹。",
        },
    },
    // Floor 4
    {
        {
            "ぱかっ！ 目の 前で ゆかが 開いた。 ケルポは ふくらんだ しっぽの まま まわり道を した。",
            "Clunk! A trapdoor dropped open just ahead. Kelpo went around it, with his tail like a bottle brush.",
            "Cạch! Một cửa sập mở toang ngay trước mặt. Kelpo đi vòng qua, đuôi xù như cái chổi.",
            "啪嗒！眼前的地板突然翻开了。凯波炸着尾巴绕了过去。",
        },
        {
            "「風の 装備には 速さが 上がる ものが あるんですよ。 ためして みませんか」",
            "Some of the wind equipment raises your speed. It might be worth trying here.",
            "Có mấy món trang bị gió giúp tăng tốc độ đấy. Anh thử xem sao.",
            "有些风装备能提高速度，要不要试试看？",
        },
        {
            "「この あな、 そこが 見えません。 おーい。 ・・・ へんじが なくて よかったです」",
            "I can't see the bottom of this hole. Hello-o? Good. Nobody answered.",
            "Cái hố này không thấy đáy. Có ai khô-ông? May quá, không ai trả lời.",
            "这个洞看不见底。喂——！...还好没人答应。",
        },
    },
    // Floor 5
    {
        {
            "カベも 天井も つめたい 鉄だ。 ツメが たたない。 かん、 かん、 と 足音を ひびかせ ケルポは 進んだ。",
            "Walls, floor and ceiling are all cold iron. Even Kelpo's soft paws went tink, tink, tink.",
            "Tường, sàn, trần đều là sắt lạnh ngắt. Chân êm như Kelpo mà đi cũng kêu keng, keng.",
            "墙壁、地板、天花板全是冰冷的铁。连凯波软软的爪子，走起来都叮叮响。",
        },
        {
            "「鋼鉄の 装備は じょうぶですが おもくて 速さが 下がって しまいます」",
            "Steel equipment is very sturdy, but it's so heavy that it lowers your speed.",
            "Trang bị thép chắc thật, nhưng nặng quá nên làm giảm tốc độ đấy anh.",
            "钢铁装备很结实，可是太重，会降低速度的。",
        },
        {
            "「カベが かがみ みたいです。 あら、 ねぐせが ついて いました」",
            "The wall is just like a mirror. Kelpo! Has my fur been sticking up all day?",
            "Tường bóng như gương. Ôi, lông em dựng ngược cả ngày mà anh không bảo!",
            "这墙亮得像镜子。哎呀，我的毛翘了一整天吗？",
        },
    },
    // Floor 6
    {
        {
            "カベの 中で 歯車が ごとごと まわっている。 ケルポは 耳を ぴんと 立てて 進んだ。",
            "Cogwheels grumble inside the walls, winding up the next trap. Kelpo went on with his ears pricked.",
            "Bánh răng lục cục trong tường, đang lên dây cho cái bẫy kế tiếp. Kelpo dỏng tai bước đi.",
            "齿轮在墙里咕噜咕噜地转，正给下一个陷阱上发条。凯波竖着耳朵往前走。",
        },
        {
            "「とまって！ 足もとに 糸が はって あります。 じゃれちゃ だめですよ！」",
            "Stop! There's a tripwire. No, Kelpo, it is not for playing with!",
            "Dừng lại! Có dây bẫy dưới chân. Không, anh Kelpo, không được nghịch!",
            "站住！脚下有根绊线。不行，凯波，那不是玩的！",
        },
        {
            "「この 階の 金色の トビラは 宝物庫だと 聞いた ことが あります」",
            "I once heard that the golden door on this floor leads to the treasury.",
            "Em từng nghe nói cánh cửa vàng ở tầng này dẫn vào kho báu.",
            "我听说，这层那扇金色的门后面是藏宝库。",
        },
    },
    // Floor 7
    {
        {
            "高い 見はりの とうに 出た。 地面が ずっと 下に 見える。 ケルポは はしごを のぼっていった。",
            "Kelpo came out on a high watchtower, with the ground far, far below. Up the ladder he went.",
            "Kelpo ra tới một tháp canh cao vút, mặt đất tít bên dưới. Chú leo tiếp lên thang.",
            "凯波来到高高的瞭望塔上，地面远远地落在脚下。他顺着梯子往上爬。",
        },
        {
            "「のぼるのは とくい なんです。 おりる ときの ことは あとで 考えます」",
            "I'm very good at climbing up. I'll think about climbing down later.",
            "Leo lên thì em giỏi lắm. Còn leo xuống thì để lát nữa tính.",
            "往上爬我可在行了。怎么下来嘛，待会儿再想。",
        },
        {
            "「西に 大きな 山が 見えます。 いま なにか とんで いたような ・・・」",
            "There's a big mountain in the west. Did something just fly over it?",
            "Phía tây có ngọn núi to quá. Hình như vừa có gì bay qua...",
            "西边有座大山。刚才好像有什么东西飞过去了...",
        },
    },
    // Floor 8
    {
        lines::BossIsNear,
        {
            "「ゆかが ずしん ずしんと ゆれて います。 ずいぶん おもたい ネズミですね」",
            "The floor is shaking. That must be an extremely heavy rat.",
            "Sàn rung thình thịch kìa. Con chuột này chắc nặng lắm đây.",
            "地板一震一震的。那只老鼠一定重得很。",
        },
        {
            "「あんなに たくさんの ワナを こえて きたんです。 ケルポさんなら だいじょうぶ！」",
            "You got us past all those traps, Kelpo. You can manage one more rat!",
            "Bao nhiêu bẫy anh còn qua được. Thêm một con chuột thì có sá gì!",
            "那么多陷阱都闯过来了，凯波一定没问题！",
        },
    },
};

} // namespace

// The span keeps a pointer and a count and copies no entries, which works because the table has
// static storage and lives for the whole run. The count comes from the array: eight now, and a
// ninth entry would make it nine by itself. Both parts are known at compile time, so the span is
// ready before any dynamic initialiser runs. For floor n the index is n - 1, so 8 gives 7, the
// last entry; callers must stay below size(), since operator[] need not check.
const std::span<const FloorTalk> lines::SteelFortTalk = Floors;
