// What Grandpa says to himself while Kelpo is away: the nap, the ragged puzzle and his daydreams.
#include "talk/Talks.h"

namespace {

// Opens six of the talks below, so a new wording shows up in the nap, the puzzle, two of the quest
// talks, the invitation and the daydream alike. It also has to stand alone, as the whole of
// TalkMonoomoi.
constexpr Text4 Wondering = {
    "ケルポは いまごろ どんな 冒険を して おるのかのう。",
    "I wonder what sort of adventure Kelpo is having right now.",
    "Không biết giờ này Kelpo đang phiêu lưu thế nào nhỉ.",
    "凯波这会儿正在经历什么样的冒险呢？",
};

// Takes turns with Wondering as the opening line: talks 101, 103 and 105 start with this plea,
// 102, 104 and 106 with Wondering, so that no two neighbors in the run begin alike.
constexpr Text4 Plea = {
    "ケルポや、 どうか ぶじに 帰って くるんじゃよ。",
    "Kelpo, my boy, please come home safe and sound.",
    "Kelpo ơi, cháu nhớ bình an trở về nhé.",
    "凯波啊，你可一定要平平安安地回来。",
};

// Closes the invitation, talk 106, right after Wondering, and is also the whole of
// TalkMonoomoiYes. It has to make sense both as a second line and on its own.
constexpr Text4 OwnAdventure = {
    "もしも わしが 冒険に 出たら、 いったい どんな 冒険に なるかのう ・・・。",
    "Now, if I went on an adventure of my own, what would it be like...?",
    "Nếu chính mình lên đường phiêu lưu, thì chuyến đi sẽ ra sao nhỉ...",
    "要是我自己也去冒险，那会是一场什么样的冒险呢...",
};

// First of three lines that both broken-puzzle talks share in the same order: struggle, snap,
// regret. Only the lines after these tell the two talks apart, so an edit here changes both.
constexpr Text4 PuzzleIsHard = {
    "・・・ むむ、 こりゃ むずかしい。 ここを こうして、 いや、 こっちを ぐいっと ・・・。",
    "... Hmm, this is a hard one. This piece goes here... no, there... perhaps with a little push...",
    "... Hừm, khó thật. Xoay bên này... không phải, bên kia... hay là ấn mạnh một tí...",
    "...唔，可真难。这样转转，不对，那样掰掰...",
};

// Stands second in both talks, at index 1. A sound for the snap would belong in slot 1 of
// Talk::sounds, which pairs effects with lines by position; these rows leave that array at zero.
constexpr Text4 PuzzleSnaps = {"バキッ！！", "Crash!!", "Cạch!!", "嘎吱！！"};

// Speaks of one puzzle only, because it serves both outcomes. The talk in which the second puzzle
// turns out broken as well says so in a line of its own after this one.
constexpr Text4 PuzzleBroke = {
    "ああっ、 おんぼろパズルが こわれて しもうた。 ざんねんじゃのう。",
    "Oh no, the Ragged Puzzle has fallen to pieces. What a pity.",
    "Ôi thôi, bộ ghép hình vỡ tan mất rồi. Tiếc quá đi mất.",
    "哎呀，破烂的难题坏掉了。真可惜啊。",
};

} // namespace

// Returns fourteen talks by value, built anew on each call, with the shared lines copied into each
// talk that uses them. A row gives just a number and its lines, so sounds stays all zero and
// itemId stays 0: none of these talks names an effect or hands anything over.
std::vector<Talk> AwayTalks()
{
    // A talk may have up to MaxTalkLines, 6, the size of the sounds array, but the vector of lines
    // does not enforce it. The longest here has five: the three shared puzzle lines plus two. The
    // quest talks count up from TalkTonutoQuestFirst, 101, so + 4 gives 105, and the next number,
    // 106, is already TalkTonutoQuestInvite. One more talk in that run would need + 5 and collide
    // with it unless the constants move too. TalkMonoomoi and TalkMonoomoiYes split the
    // invitation's two lines between them.
    return {
        {TalkOhirune,
         {Wondering,
          {"することも ないし、 ちょいと ひるねでも するかの。",
           "Well, there's nothing to do. I think I'll catch forty winks.",
           "Chẳng có việc gì làm, thôi thì chợp mắt một lát vậy.", "闲着也是闲着，不如睡个午觉吧。"}}},

        {TalkOhiruneEnd,
         {{"・・・ ふわああ。 よう ねたわい。", "... Yaaawn. My, that was a good sleep.",
           "... Oáp! Ngủ một giấc đã quá.", "...哈啊，这一觉睡得真香。"},
          {"さて、 そろそろ ケルポが 帰って くる ころじゃな。", "It must be about time for Kelpo to come home.",
           "Chắc cũng đến lúc Kelpo về rồi đây.", "算算时间，凯波也该回来了。"}}},

        {TalkOnboroPuzzle,
         {Wondering,
          {"たいくつじゃのう。 そういえば ケルポの おみやげに おもしろそうな パズルが あったな。",
           "How dull it is. Come to think of it, there was an interesting puzzle among the things Kelpo brought home.",
           "Buồn tay quá. À phải, trong mấy thứ Kelpo tha về có một bộ ghép hình trông hay ra phết.",
           "真无聊啊。对了，凯波带回来的东西里，有个挺有意思的拼图。"},
          {"あった あった、 おんぼろパズル じゃ。 ひまつぶしに やって みるかの。",
           "Here it is, the Ragged Puzzle. I'll give it a try, just to pass the time.",
           "Đây rồi, bộ ghép hình cũ kỹ. Chơi thử cho qua thì giờ xem nào.",
           "找到了，就是这个破烂的难题。拿来解解闷吧。"}}},

        {TalkOnboroPuzzleDone,
         {{"・・・ できた！ ついに できたぞい！", "... Done! Ha ha, I've done it!", "... Xong! Ha ha, ghép xong rồi!",
           "...成了！哈哈，终于拼好了！"},
          {"ずいぶん 時間が かかったのう。 もうじき ケルポも 帰って くるじゃろう。",
           "Goodness, that took a long time. Kelpo should be back any minute.",
           "Mất bao nhiêu là thì giờ. Chắc Kelpo cũng sắp về tới nơi.", "花了好长时间呀，凯波也快回来了吧。"},
          {"なかなか おもしろい パズル じゃったわい。", "That was a clever little puzzle.",
           "Bộ ghép hình này thú vị thật đấy.", "这个拼图还真挺有意思。"}}},

        {TalkOnboroPuzzleBroken,
         {PuzzleIsHard,
          PuzzleSnaps,
          PuzzleBroke,
          {"じゃが、 だいぶ 時間が たったのう。 もうじき ケルポが 帰って くるじゃろう。",
           "Still, a good while has gone by. Kelpo should be back soon.",
           "Nhưng mà cũng lâu phết rồi. Chắc Kelpo sắp về.", "不过，时间也过去好久了，凯波快回来了吧。"}}},

        {TalkOnboroPuzzleAllBroken,
         {PuzzleIsHard,
          PuzzleSnaps,
          PuzzleBroke,
          {"おや、 道具の ふくろに あった もうひとつの おんぼろ パズルも こわれて おるような ・・・。",
           "Oh dear, the other Ragged Puzzle in my tool bag seems to have broken as well...",
           "Ơ kìa, hình như bộ ghép hình còn lại trong túi công cụ cũng hỏng luôn rồi...",
           "咦，工具袋里另一个破烂的难题好像也坏了..."},
          {"だいぶ 時間が たったのう。 もうじき ケルポが 帰って くるじゃろう。",
           "A good while has gone by. Kelpo should be back soon.", "Cũng lâu phết rồi. Chắc Kelpo sắp về.",
           "时间也过去好久了，凯波快回来了吧。"}}},

        // One for each press of the talk button, until the last sends him off on a quest of his own.
        {TalkTonutoQuestFirst, {Plea}},

        {TalkTonutoQuestFirst + 1,
         {Wondering,
          {"つよい ネズミに 出くわして ケガなど して おらねば よいが。",
           "I do hope he hasn't bumped into some big brute of a rat and gotten hurt.",
           "Mong là Kelpo không đụng phải con chuột dữ nào rồi bị thương.", "可别碰上厉害的老鼠，受了伤才好。"}}},

        {TalkTonutoQuestFirst + 2,
         {Plea,
          {"わしも あの ほらあなを とおれたら よいのにのう。", "If only I could get through that cave as well.",
           "Giá mà ông cũng chui qua được cái hang ấy.", "要是我也能钻过那个洞穴就好了。"},
          {"はあ、 あなが 小さすぎて おなかが つかえて しまうんじゃ。",
           "Sigh. It's far too small for me. I'd be stuck at the tummy.",
           "Hầy, hang bé quá, ông mà chui vào là kẹt ngay cái bụng.", "唉，洞口太小，我这肚子准得卡住。"}}},

        {TalkTonutoQuestFirst + 3,
         {Wondering,
          {"なにか おいしい ものでも 見つけて おると よいのう。", "I hope he finds something tasty along the way.",
           "Mong sao Kelpo kiếm được món gì ngon ngon mà ăn.", "但愿他路上能找到点好吃的。"}}},

        {TalkTonutoQuestFirst + 4,
         {Plea,
          {"わしも いっしょに 行けたなら、 どんな 冒険に なったじゃろうな。",
           "What an adventure it might have been, if I could have gone along with Kelpo.",
           "Nếu ông được đi cùng, chẳng biết chuyến phiêu lưu sẽ thế nào.", "要是能跟凯波一起去，那会是怎样的冒险呢？"},
          {"・・・ ひとりの 家は さびしいのう。", "... It's a lonely house without a cat in it.",
           "... Ở nhà một mình, buồn ghê.", "...一个人在家，真冷清啊。"}}},

        {TalkTonutoQuestInvite, {Wondering, OwnAdventure}},
        {TalkMonoomoi, {Wondering}},
        {TalkMonoomoiYes, {OwnAdventure}},
    };
}
