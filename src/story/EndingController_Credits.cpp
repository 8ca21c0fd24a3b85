/*
 * Builds the staff roll's texts for the ending in the four languages. Init_EndingString fills all
 * eleven slides from templates with named placeholders, and UseTrueClosingLine then swaps the last
 * slide for the true ending's words. Both write to strStaffRoll, so the swap has to come after the
 * fill, and it lasts until the next fill.
 */
#include "story/EndingController.h"

#include "core/Gfun.h"

namespace {

// clang-format off
constexpr Text4 Title = {"ケルポの冒険", "Kelpo Quest", "nhiệm vụ Kelpo", "凯波探索"};
// Stands behind {us} in slides 2 to 8 and 10, so the team's name is changed here for all of them.
constexpr Text4 Developers = {
    "ケルポの冒険 開発チーム", "The Kelpo Quest developers", "Nhóm phát triển Nhiệm vụ Kelpo", "凯波探索开发组"};

// The tunes and the jingles are played on this sound font; in Japanese each of its authors is thanked by name.
constexpr Text4 SoundFont = {
    "{font} サウンドフォント\n{a1} 様、 {a2} 様\n{a3} 様、 {a4} 様\n{a5} 様",
    "{font} sound font\n{a1}, {a2},\n{a3}, {a4},\n{a5}",
    "Soundfont {font}\n{a1}, {a2},\n{a3}, {a4},\n{a5}",
    "{font} 音色库\n{a1}、{a2}、\n{a3}、{a4}、\n{a5}",
};

// One row per slide in showing order, with the languages as Japanese, English, Vietnamese,
// Chinese. Slides 6 and 7, music and sound, take the whole sound font block through {soundFont}.
// The array is sized by SlideCount, so a twelfth row does not compile, but a missing row does and
// leaves the last slide without a text.
constexpr Text4 Slides[EndingController::SlideCount] = {
    {"{title}\n\nスタッフ", "{title}\n\nStaff", "{title}\n\nnhân viên", "{title}\n\n职员"},
    {"ゲームデザイン\n\n{us}", "Game Design\n\n{us}", "Thiết kế trò chơi\n\n{us}", "游戏设计\n\n{us}"},
    {"プログラミング\n\n{us}", "Programing\n\n{us}", "Lập trình\n\n{us}", "编程\n\n{us}"},
    {"ストーリー\n\n{us}", "Story\n\n{us}", "Câu chuyện\n\n{us}", "故事\n\n{us}"},
    {"ストーリーピクチャー\n\n{us}", "Story Picture\n\n{us}", "câu chuyện hình ảnh\n\n{us}", "故事图片\n\n{us}"},
    {"音楽\n\n{us}\n\n{soundFont}", "Music\n\n{us}\n\n{soundFont}", "Âm nhạc\n\n{us}\n\n{soundFont}",
     "音乐\n\n{us}\n\n{soundFont}"},
    {"効果音\n\n{us}\n\n{soundFont}", "Sound\n\n{us}\n\n{soundFont}", "Âm thanh\n\n{us}\n\n{soundFont}",
     "声音\n\n{us}\n\n{soundFont}"},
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

// Takes the place of the last slide, the eleventh, in a true ending.
constexpr Text4 TrueClosing = {
    "THE END", "Thank you for playing until the end.", "Cảm ơn bạn đã chơi cho đến khi kết thúc.", "感谢您一直玩到最后。"};
// Joined straight onto TrueClosing without a separator, so a blank line between the two has to be
// part of this text.
constexpr Text4 MuzuiPostscript = {
    "", "\n\nLet's meet again in the next work.", "\n\nHẹn gặp lại trong tác phẩm tiếp theo.", "\n\n让我们在下一部作品中再相见吧。"};
// clang-format on

} // namespace

// Rewrites every slide, the closing one included, so a call after UseTrueClosingLine brings back
// the normal closing words. It must run again after a change of language, because strStaffRoll
// holds finished strings and not templates.
void EndingController::Init_EndingString()
{
    const Gfun& game = Gfun::Ins();
    // Filled in on its own first, because the slides know only {soundFont}: the five authors and
    // the line breaks then go into a slide as one finished block.
    const std::string soundFont = game.localizeString(SoundFont, {
                                                                     {"font", "MuseScore General"},
                                                                     {"a1", "S. Christian Collins"},
                                                                     {"a2", "Frank Wen"},
                                                                     {"a3", "Michael Cowgill"},
                                                                     {"a4", "Ethan Winer"},
                                                                     {"a5", "Michael Schorsch"},
                                                                 });
    // One set of names serves all slides, though a slide uses just some of them: slide 1 needs
    // only {title}, slide 8 needs {us} and the three fonts, and slide 11 has no placeholder at
    // all.
    const Placeholders names = {
        {"title", game.localizeString(Title)},
        {"us", game.localizeString(Developers)},
        {"soundFont", soundFont},
        {"font1", "MotoyaLMaru © Motoya"},
        {"font2", "Quicksand © The Quicksand Project Authors"},
        {"font3", "Noto Sans CJK © Adobe"},
    };
    // Slides counts from 0 and strStaffRoll from 1, so slide 6 is made from Slides[5]. Entry 0 of
    // strStaffRoll is not written here.
    for (int slide = 1; slide <= SlideCount; ++slide)
        strStaffRoll[slide] = game.localizeString(Slides[slide - 1], names);
}

// Reads isPlayMuzuiTrueEnding, so the flag has to be set before the call.
void EndingController::UseTrueClosingLine()
{
    // Assigns before anything is appended, so a second call does not pile up postscripts.
    strStaffRoll[SlideCount] = Gfun::Ins().localizeString(TrueClosing);
    if (isPlayMuzuiTrueEnding)
        strStaffRoll[SlideCount] += Gfun::Ins().localizeString(MuzuiPostscript);
}
