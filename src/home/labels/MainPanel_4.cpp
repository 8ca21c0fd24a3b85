/*
 * Hands Relabel one table for the settings panel, pairing labels with their words in Japanese,
 * English, Vietnamese and Chinese, always in that order. The talking speed, the difficulty and the
 * difficulty's description are arrays whose entries here run from 1 to 3, one for each choice. The
 * entries for the music and sound effect values name a label and give no words.
 */
#include "home/LocalizeController.h"

// The index ties a choice to its explanation: Level_Cont[2] is the normal difficulty and
// Setsu_Cont[2] describes it, so reordering one array's texts means reordering the other's. The
// rules in Setsu_Cont[3] are told again in Warning_HardMode, in all four languages; a change to
// what hard mode does must reach both places. Each \n starts a new line of the description, one
// rule to a line.
void LocalizeController::Change_Language_MainPanel_4()
{
    // clang-format off
    Relabel({
        {MainPanel_4_Title, {"設定", "Configure", "Cấu hình", "配置"}},
        {MainPanel_4_Kaiwa_Menu, {"会話:", "Speak:", "Tốc độ nói:", "说话:"}},
        {MainPanel_4_Kaiwa_Cont[1], {"おそい", "Slow", "Chậm", "慢的"}},
        {MainPanel_4_Kaiwa_Cont[2], {"ふつう", "Normal", "chuẩn", "普通的"}},
        {MainPanel_4_Kaiwa_Cont[3], {"はやい", "Fast", "nhanh", "快速地"}},
        {MainPanel_4_BGM_Menu, {"音楽:", "BGM:", "âm nhạc:", "背景音乐:"}},
        {MainPanel_4_BGM_Cont},
        {MainPanel_4_SE_Menu, {"効果音", "SE:", "âm thanh:", "声音:"}},
        {MainPanel_4_SE_Cont},
        {MainPanel_4_Level_Menu, {"難易度:", "Level:", "Mức:", "等级:"}},
        {MainPanel_4_Level_Cont[1], {"やさしい", "Easy", "Dễ", "简单的"}},
        {MainPanel_4_Level_Cont[2], {"ふつう", "Normal", "chuẩn", "普通的"}},
        {MainPanel_4_Level_Cont[3], {"むずい", "Hard", "khó", "困难的"}},
        {MainPanel_4_Setsu_Cont[1],
         {"　～難易度　やさしい～\n　・敵の強さは、ひかえめ\n　・冒険中に倒れても、レベルはそのまま",
          "- Easy Mode -\n- The strength of the enemy is hidden\n- Even if you fall during the adventure, the level remains the same",
          "-Chế độ Dễ -\n- Sức mạnh của kẻ thù được ẩn giấu\n- Ngay cả khi bạn bị ngã trong cuộc phiêu lưu, cấp độ vẫn giữ nguyên",
          "- 简易模式 -\n- 敌人的实力是隐藏的\n- 即使你在冒险过程中跌倒，等级也保持不变"}},
        {MainPanel_4_Setsu_Cont[2],
         {"　～難易度　ふつう～\n　・敵の強さは、ふつう\n　・冒険中に倒れると、レベルが１さがる",
          "- Normal Mode -\n- The strength of the enemy is normal\n- If you fall during an adventure, your level will drop by 1",
          "-Chế độ chuẩn -\n- Sức mạnh của kẻ thù là bình thường\n- Nếu bạn ngã trong một cuộc phiêu lưu, cấp độ của bạn sẽ giảm 1",
          "- 正常模式 -\n- 敌人实力一般\n- 如果你在冒险中跌倒，你的等级就会下降1"}},
        {MainPanel_4_Setsu_Cont[3],
         {"　～難易度　むずい～\n　・敵の強さは、けっこう強い\n　・冒険中から帰ると、レベルが１になる\n　・冒険で倒れると、装備が無くなる時がある\n　・レアアイテムが、けっこう出やすい",
          "- Hard Mode -\n- The strength of the enemy is quite strong\n- When you return from the adventure, you will be level 1\n- If you fall down in an adventure, you may lose your equipment\n- Rare items are quite easy to come out",
          "-Chế độ khó -\n- Sức mạnh của kẻ địch khá mạnh\n- Khi bạn trở về từ cuộc phiêu lưu, bạn sẽ ở cấp độ 1\n- Nếu bạn rơi xuống trong một cuộc phiêu lưu, bạn có thể mất thiết bị của mình\n- Những món đồ quý hiếm khá dễ dàng để ra ngoài",
          "- 困难模式 -\n- 敌人的实力相当强大\n- 当你从冒险中回来时，你将达到1级\n- 如果你在冒险中摔倒，你可能会失去你的装备\n- 稀有物品很容易出现"}},
        {MainPanel_4_ShowEnding, {"エンディング見る:", "Watch the ending:", "Xem kết thúc:", "看结局:"}},
    });
    // clang-format on
}
