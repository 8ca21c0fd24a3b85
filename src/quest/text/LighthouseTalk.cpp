/*
 * Provides the conversation for the ten floors of the lighthouse as one constant table and a span
 * over it. There are no functions; a reader indexes the span by floor and picks narration,
 * chamiFirst or chamiSecond from the row. The rows lead up to the events in LighthouseLines.h: the
 * snoring heard on floor 4 prepares for the Rage Rat, who says he has had his nap, and the altar
 * that floor 10 calls just ahead is where Devilne stands. The table has no link to those events,
 * so whoever edits one side has to keep the other in step.
 */
#include "quest/text/FloorTalk.h"

namespace {

// Several lines count floors and hold only for ten rows in this order. Floor 5 says exactly
// halfway, 5 of 10, and floor 9 says one more floor, 9 + 1 = 10. Adding or removing a row means
// rewording them. The shared BossIsNear narrates floors 5 and 10; being a Text4 itself, it fills
// the whole narration member and needs no braces of its own. Floor 7 looks back at the seaside,
// the castle and the floating islands as places already walked, which suits a lighthouse visited
// after them.
constexpr FloorTalk Floors[] = {
    // Floor 1
    {
        {
            "中は くねくねの めいろだ。 ケルポは チャミの すずの 音に ついて 進んだ。",
            "Inside, the passages twist like a ball of wool. Kelpo followed the jingle of Chami's bell.",
            "Bên trong, lối đi rối như cuộn len. Kelpo cứ theo tiếng chuông của Chami mà bước.",
            "里面的通道绕得像一团毛线。凯波跟着恰米的铃铛声往前走。",
        },
        {
            "「ここの 道なら まかせて ください。 毎日 かくれんぼを して いましたから」",
            "Leave the way to me, Kelpo. I played hide-and-seek here every day.",
            "Đường ở đây cứ để em lo. Ngày nào em cũng chơi trốn tìm ở đây mà.",
            "这里的路包在我身上，我以前天天在这儿捉迷藏。",
        },
        {
            "「ネズミが 来る 前は すみずみまで 明るい とうだい だったんです」",
            "Before the rats came, this lighthouse was bright in every corner.",
            "Hồi lũ chuột chưa tới, hải đăng này sáng đến từng góc nhỏ.",
            "老鼠没来的时候，这座灯塔每个角落都亮堂堂的。",
        },
    },
    // Floor 2
    {
        {
            "右へ、 左へ、 また 右へ。 チャミが まよわず まがるので ケルポも 知っている ふりを した。",
            "Right, left, and right again. Chami never hesitated, so Kelpo pretended he knew the way too.",
            "Rẽ phải, rẽ trái, lại rẽ phải. Chami đi không chút ngập ngừng, nên Kelpo cũng vờ như thuộc đường.",
            "右转，左转，再右转。恰米一点儿也不犹豫，凯波也装出认路的样子。",
        },
        {
            "「この はしらの キズ、 わたしの せいくらべの あとです。 ・・・ あまり のびて いません」",
            "These scratches show how tall I was last year. Oh. I haven't grown much.",
            "Vạch trên cột này là chiều cao của em năm ngoái. Ơ... em chẳng lớn mấy.",
            "柱子上这道印是我去年的身高。...好像没怎么长。",
        },
        {
            "「虹の宝玉の 光は ここから 世界の はしまで とどいて いたんですよ」",
            "The light of the Rainbow Jewel used to reach from here to the very edge of the world.",
            "Ánh sáng của Viên ngọc cầu vồng từng chiếu từ đây tới tận cùng thế giới.",
            "彩虹珠宝的光，从前能从这里一直照到世界的尽头。",
        },
    },
    // Floor 3
    {
        {
            "古い 休けい室だ。 ほこりを かぶった クッションに 足あとを ひとつ のこして ケルポは 進んだ。",
            "An old sitting room, full of dusty cushions. Kelpo left one pawprint on the softest and went on.",
            "Một phòng nghỉ cũ, gối đệm phủ đầy bụi. Kelpo in một dấu chân lên chiếc êm nhất rồi đi.",
            "一间旧休息室，垫子上落满了灰。凯波在最软的那个上按了个爪印，又上路了。",
        },
        {
            "「とうだい守りの ネコたちは ここで こうたいで おひるね して いました」",
            "The keeper cats took turns napping here. Mostly they all took the same turn.",
            "Các bác mèo gác đèn thay phiên nhau ngủ ở đây. Mà thường là cùng một phiên.",
            "守塔的猫咪们在这儿轮流打盹，不过多半是大家一起睡。",
        },
        {
            "「光が 消えた 夜、 みんな ちりぢりに なって しまったんです」",
            "On the night the light went out, we all ran different ways. I haven't seen them since.",
            "Đêm ngọn đèn tắt, mọi người chạy tán loạn mỗi người một ngả.",
            "灯光熄灭的那个晚上，大家都跑散了。",
        },
    },
    // Floor 4
    {
        {
            "まどべに 望遠鏡が ある。 ケルポは ぎゃくから のぞいて 世界の 小ささに おどろいた。",
            "A telescope stands by the window. Kelpo looked in at the wrong end and was amazed how small the world is.",
            "Bên cửa sổ có chiếc kính viễn vọng. Kelpo nhòm nhầm đầu và ngạc nhiên vì thế giới bé tí.",
            "窗边有架望远镜。凯波看反了一头，惊讶地发现世界原来这么小。",
        },
        {
            "「この 望遠鏡で 魚の むれを さがすのが わたしの お手つだい でした」",
            "It was my job to watch for schools of fish through that telescope.",
            "Việc của em hồi trước là nhòm kính này để tìm đàn cá đấy.",
            "以前我的活儿，就是用这架望远镜找鱼群。",
        },
        {
            "「上から いびきが 聞こえます。 どこかで 聞いた ような ・・・」",
            "Someone upstairs is snoring. I'm sure I've heard that snore before...",
            "Tầng trên có tiếng ngáy. Em nghe quen quen...",
            "楼上有谁在打呼噜。这声音好像在哪儿听过...",
        },
    },
    // Floor 5
    {
        lines::BossIsNear,
        {
            "「せなかの 毛が さかだって きました。 でも もう にげません」",
            "The fur on my back is standing up. But I'm not running away this time.",
            "Lông lưng em dựng hết lên rồi. Nhưng lần này em không chạy nữa đâu.",
            "我背上的毛都竖起来了。可这回我不会再逃了。",
        },
        {
            "「これで ちょうど 半分です。 階段を 数えるのは やめました」",
            "We're exactly halfway. I've given up counting the stairs.",
            "Được đúng nửa đường rồi. Em thôi không đếm bậc thang nữa.",
            "正好爬了一半。台阶我已经不数了。",
        },
    },
    // Floor 6
    {
        {
            "ながい テーブルの ある 食堂だ。 ケルポは おさらを ぜんぶ たしかめた。 ぜんぶ からっぽだった。",
            "A dining hall with a long, long table. Kelpo checked every dish. Then he checked again. Empty.",
            "Một phòng ăn với chiếc bàn dài thật dài. Kelpo kiểm tra từng cái đĩa. Rồi kiểm tra lại. Sạch trơn.",
            "餐厅里有一张长长的桌子。凯波把盘子挨个儿查了两遍，全是空的。",
        },
        {
            "「金曜日は マグロの 日 でした。 わたしの せきは あの いちばん 高い いすです」",
            "Friday was tuna day. That's my chair, the one with three cushions on it.",
            "Thứ sáu là ngày ăn cá ngừ. Ghế của em kia kìa, cái kê ba chiếc gối ấy.",
            "星期五是金枪鱼日。那把垫了三个垫子的椅子就是我的。",
        },
        {
            "「ネズミたち、 テーブルまで かじって ・・・。 おなかが すいて いたんでしょうか」",
            "The rats have even gnawed the table. Do you think they were very hungry?",
            "Lũ chuột gặm cả bàn ăn. Chắc chúng đói lắm anh nhỉ?",
            "老鼠连桌子都啃了...它们是不是饿坏了？",
        },
    },
    // Floor 7
    {
        {
            "まどから 海辺や お城や 浮き島が 見える。 ずいぶん 遠くまで 来たものだ。 ケルポは また のぼりだした。",
            "From the window Kelpo can see the seaside, the castle and the floating islands. What a long way he has come!",
            "Từ cửa sổ nhìn thấy cả bờ biển, lâu đài và những đảo bay. Kelpo đã đi xa biết chừng nào!",
            "从窗口能望见海边、城堡和浮岛。凯波已经走了这么远啦！",
        },
        {
            "「あそこも、 あそこも、 ぜんぶ ケルポさんと 歩いた ところですね」",
            "There, and there, and there. We've walked all of it together, Kelpo.",
            "Chỗ kia, chỗ kia nữa, nơi nào anh em mình cũng cùng đi qua rồi.",
            "那里，还有那里，全是我们一起走过的地方呢，凯波。",
        },
        {
            "「ここの 光が 見えれば みんな 帰り道が わかるはずです」",
            "As long as this light shines, every lost cat can find the way home.",
            "Chỉ cần ngọn đèn này sáng, chú mèo lạc nào cũng tìm được đường về.",
            "只要这里的灯亮着，走散的猫咪就都能找到回家的路。",
        },
    },
    // Floor 8
    {
        {
            "らせん階段が ぐるぐる つづく。 ケルポは じぶんの しっぽに おいつきそうに なりながら のぼった。",
            "The stairs wind around so tightly that Kelpo very nearly caught up with his own tail.",
            "Cầu thang xoắn gắt đến nỗi Kelpo suýt đuổi kịp đuôi mình.",
            "螺旋楼梯一圈又一圈，凯波差点儿追上了自己的尾巴。",
        },
        {
            "「ここから 上は 子どもは 立ち入り禁止 でした。 ・・・ 今日は とくべつです」",
            "Kittens were never allowed above this floor. I think today can be an exception.",
            "Trẻ con không được lên quá tầng này đâu. Nhưng hôm nay là ngoại lệ.",
            "再往上是不许小猫去的。...今天就破个例吧。",
        },
        {
            "「目が まわって ケルポさんが ３びきに 見えます。 心づよいです」",
            "I'm so dizzy I can see three of you. That's quite reassuring, really.",
            "Em chóng mặt quá, thấy những ba anh Kelpo. Thế lại càng yên tâm.",
            "我转晕了，看见三个凯波。这下更放心啦。",
        },
    },
    // Floor 9
    {
        {
            "大きな レンズが 月の 光を あつめている。 ケルポは その 光の 中を しずかに 通った。",
            "A great glass lens is gathering the moonlight. Kelpo walked through it and was silver for a moment.",
            "Một thấu kính khổng lồ đang gom ánh trăng. Kelpo đi qua, và trong chốc lát chú hóa thành mèo bạc.",
            "巨大的透镜聚起了月光。凯波从中走过，一下子变成了一只银色的猫。",
        },
        {
            "「あと １階です。 ケルポさん、 ここまで つれて きて くれて ありがとう」",
            "Just one more floor. Thank you for bringing me all this way, Kelpo.",
            "Còn một tầng nữa thôi. Cảm ơn anh Kelpo đã đưa em tới tận đây.",
            "只剩一层了。凯波，谢谢你带我走到这里。",
        },
        {
            "「しんこきゅう しましょう。 すって ・・・ はいて ・・・ それは あくびです」",
            "Let's take a deep breath. In... and out... No, Kelpo, that was a yawn.",
            "Mình hít thở sâu nào. Hít vào... thở ra... Anh Kelpo, đấy là ngáp.",
            "来做个深呼吸。吸——呼——凯波，那是打哈欠。",
        },
    },
    // Floor 10
    {
        lines::BossIsNear,
        {
            "「さいだんは この すぐ 先です。 さいごまで いっしょに 行きます！」",
            "The altar is just ahead. I'm staying with you to the very end!",
            "Bệ thờ ở ngay phía trước. Em sẽ đi cùng anh tới cùng!",
            "祭坛就在前面。我会陪你到最后！",
        },
        {
            "「足が ふるえて いますけど これは むしゃぶるい です！」",
            "My legs are shaking, but only because they're so excited!",
            "Chân em đang run, nhưng là run vì hăng hái đấy!",
            "我的腿在发抖，不过那是因为太激动了！",
        },
    },
};

} // namespace

// Array and span are both set up by constant initialization, before any dynamic initialization, so
// a global in another source file can read the span while it is being built. Ten rows give size()
// 10, with floor 1 at index 0 and floor 10 at index 9. The declared type does not show that
// length, so callers have to ask size() and not assume the seven floors of the island or the
// fortress. The elements are const and the array is constexpr, so the texts cannot be changed at
// run time; a text that varies has to be built elsewhere.
const std::span<const FloorTalk> lines::LighthouseTalk = Floors;
