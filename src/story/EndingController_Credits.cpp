#include "story/EndingController.h"

#include "core/Gfun.h"

namespace {

// clang-format off
constexpr Text4 Title = {"ケルポの冒険", "Kelpo Quest", "nhiệm vụ Kelpo", "凯波探索"};
constexpr Text4 Developers = {
    "ケルポの冒険 開発チーム", "The Kelpo Quest developers", "Nhóm phát triển Nhiệm vụ Kelpo", "凯波探索开发组"};

constexpr Text4 Slides[EndingController::SlideCount] = {
    {"{title}\n\nスタッフ", "{title}\n\nStaff", "{title}\n\nnhân viên", "{title}\n\n职员"},
    {"ゲームデザイン\n\n{us}", "Game Design\n\n{us}", "Thiết kế trò chơi\n\n{us}", "游戏设计\n\n{us}"},
    {"プログラミング\n\n{us}", "Programing\n\n{us}", "Lập trình\n\n{us}", "编程\n\n{us}"},
    {"ストーリー\n\n{us}", "Story\n\n{us}", "Câu chuyện\n\n{us}", "故事\n\n{us}"},
    {"ストーリーピクチャー\n\n{us}", "Story Picture\n\n{us}", "câu chuyện hình ảnh\n\n{us}", "故事图片\n\n{us}"},
    {"音楽\n\n{us}\n{samples} 様", "Music\n\n{us}\n{samples}", "Âm nhạc\n\n{us}\n{samples}", "音乐\n\n{us}\n{samples}"},
    {"効果音\n\n{us}", "Sound\n\n{us}", "Âm thanh\n\n{us}", "声音\n\n{us}"},
    {"画像\n\n{us}\n\nフォント\n{font1} 様\n{font2} 様\n{font3} 様",
     "Graphic\n\n{us}\n\nFonts\n{font1}\n{font2}\n{font3}",
     "Đồ họa\n\n{us}\n\nPhông chữ\n{font1}\n{font2}\n{font3}",
     "图形\n\n{us}\n\n字体\n{font1}\n{font2}\n{font3}"},
    {"Special Thanks\n\nケルポを 見まもって くれた あなた",
     "Special Thanks\n\nYou, who waited for Kelpo",
     "Cảm tạ\n\nBạn, người luôn chờ Kelpo về",
     "特别感谢\n\n一直等着凯波回家的你"},
    {"{title}\n© {us}", "{title}\n© {us}", "{title}\n© {us}", "{title}\n© {us}"},
    {"Thank you for playing", "Thank you for playing", "Cảm ơn vì đã chơi", "谢谢你来玩"},
};

constexpr Text4 TrueClosing = {
    "THE END", "Thank you for playing until the end.", "Cảm ơn bạn đã chơi cho đến khi kết thúc.", "感谢您一直玩到最后。"};
constexpr Text4 MuzuiPostscript = {
    "", "\n\nLet's meet again in the next work.", "\n\nHẹn gặp lại trong tác phẩm tiếp theo.", "\n\n让我们在下一部作品中再相见吧。"};
// clang-format on

} // namespace

void EndingController::Init_EndingString()
{
    const Gfun& game = Gfun::Ins();
    const Placeholders names = {
        {"title", game.localizeString(Title)},
        {"us", game.localizeString(Developers)},
        {"samples",
         "MuseScore General (MIT)\nS. Christian Collins, Frank Wen,\nMichael Cowgill, Ethan Winer,\nMichael Schorsch"},
        {"font1", "MotoyaLMaru © Motoya (Apache 2.0)"},
        {"font2", "Quicksand © its Project Authors (OFL)"},
        {"font3", "Noto Sans CJK © Google (OFL)"},
    };
    for (int slide = 1; slide <= SlideCount; ++slide)
        strStaffRoll[slide] = game.localizeString(Slides[slide - 1], names);
}

void EndingController::UseTrueClosingLine()
{
    strStaffRoll[SlideCount] = Gfun::Ins().localizeString(TrueClosing);
    if (isPlayMuzuiTrueEnding)
        strStaffRoll[SlideCount] += Gfun::Ins().localizeString(MuzuiPostscript);
}
