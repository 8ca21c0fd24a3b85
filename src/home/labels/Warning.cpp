/*
 * Passes Relabel the texts of the warning dialogs, mostly a question followed by its yes and no
 * buttons, in Japanese, English, Vietnamese and Chinese. Warning_Normal, Warning_BoukenStart and
 * Warning_Gousei_Item are listed without words, though the buttons beside the first two have
 * theirs. Button words are chosen for each dialog, so the same role can read differently from one
 * to the next.
 */
#include "home/LocalizeController.h"

// In Warning_HardMode the literals that follow one another without a comma are joined into one
// text, and only the comma after a language's last line begins the next language. A comma lost
// there would merge two languages and move the later ones up a place; one too many would split a
// text in two. The blank line made by \n\n sets the closing question apart from the rules above
// it.
void LocalizeController::Change_Language_Warning()
{
    // clang-format off
    Relabel({
        {Warning_Normal},
        {Warning_Normal_OK, {"OK", "OK", "rồi", "好的"}},
        {Warning_HardMode, {
            "～難易度　むずい～\n"
            "・敵の強さは、けっこう強い\n"
            "・冒険中から帰ると、レベルが１になる\n"
            "・冒険で倒れると、装備が無くなる時がある\n"
            "・レアアイテムが、けっこう出やすい\n\n"
            "「むずい」を選択すると、レベルが１に戻りますが、よろしいですか？",
            "- Hard Mode -\n"
            "- The strength of the enemy is quite strong\n"
            "- When you return from the adventure, you will be level 1\n"
            "- If you fall down in an adventure, you may lose your equipment\n"
            "- Rare items are quite easy to come out\n\n"
            "If you select \"hard\", the level will return to 1, are you sure?",
            "- Chế độ khó -\n"
            "- Sức mạnh của kẻ địch khá mạnh\n"
            "- Khi bạn trở về từ cuộc phiêu lưu, bạn sẽ ở cấp độ 1\n"
            "- Nếu bạn rơi xuống trong một cuộc phiêu lưu, bạn có thể mất thiết bị của mình\n"
            "- Những món đồ quý hiếm khá dễ dàng để ra ngoài\n\n"
            "Nếu bạn chọn \"khó\", cấp độ sẽ trở lại 1, bạn có chắc không?",
            "- 困难模式 -\n"
            "- 敌人的实力相当强大\n"
            "- 当你从冒险中回来时，你将达到1级\n"
            "- 如果你在冒险中摔倒，你可能会失去你的装备\n"
            "- 稀有物品很容易出现\n\n"
            "如果你选择 困难 ，等级会回到1，你确定吗？"}},
        {Warning_HardMode_Yes, {"いいよ", "YES", "CÓ", "是的"}},
        {Warning_HardMode_No, {"やめる", "NO", "KHÔNG", "不"}},
        {Warning_BoukenStart},
        {Warning_BoukenStart_Yes, {"出発！", "Go!!", "Đi!!", "我们走吧"}},
        {Warning_BoukenStart_No, {"やめる", "NO", "KHÔNG", "不"}},
        {Warning_Gousei, {
            "このアイテムを合成しますか？",
            "Do you want to synthesize this item?",
            "Bạn có muốn tổng hợp mặt hàng này?",
            "你想合成这个物品吗？"}},
        {Warning_Gousei_Item},
        {Warning_Gousei_Yes, {"合成！", "YES", "CÓ", "是的"}},
        {Warning_Gousei_No, {"やめる", "NO", "KHÔNG", "不"}},
        {Warning_Reward, {
            "リワード広告を見て\nケルポの帰宅時間を\n早めますか？",
            "Do you want to see reward ads and get Kelpo home earlier?",
            "Bạn có muốn xem quảng cáo phần thưởng và đưa Kelpo về nhà sớm hơn không?",
            "您想看到奖励广告并 早点到达凯波家吗？"}},
        {Warning_Reward_Yes, {"はい", "YES", "CÓ", "是的"}},
        {Warning_Reward_No, {"いいえ", "NO", "KHÔNG", "不"}},
        {Warning_GotoTitle, {
            "タイトル画面へ戻りますか？",
            "Do you want to go back to the title screen?",
            "Bạn có muốn quay lại màn hình tiêu đề không?",
            "您想返回标题屏幕吗？"}},
        {Warning_GotoTitle_Yes, {"はい", "YES", "CÓ", "是的"}},
        {Warning_GotoTitle_No, {"いいえ", "NO", "KHÔNG", "不"}},
    });
    // clang-format on
}
