/*
 * Sets the fixed wording of the log tab in four languages: its title, the swipe hint, the jump and
 * equipment buttons, and the messages for a return home and for an empty log.
 */
#include "home/LocalizeController.h"

// The bare rows are status and name texts, whose words are put together with their values when a
// log is shown. A label changed in StatusLabels therefore needs no change here.
void LocalizeController::Change_Language_MainPanel_3()
{
    // clang-format off
    Relabel({
        {MainPanel_3_Title, {"冒険記録", "Quest log", "Nhật ký nhiệm vụ", "任务日志"}},
        {MainPanel_3_DanjonName},
        {MainPanel_3_HP},
        {MainPanel_3_ATK},
        {MainPanel_3_DEF},
        {MainPanel_3_SPD},
        {MainPanel_3_JUMP},
        {MainPanel_3_LUCK},
        {MainPanel_3_Lv},
        {MainPanel_3_Exp},
        {MainPanel_3_Next},
        {MainPanel_3_Swipe,
         {"↑↑ スワイプして冒険記録を見よう ↑↑",
          "↑↑ Swipe to view your quest log ↑↑",
          "↑↑ Vuốt để xem nhật ký nhiệm vụ của bạn ↑↑",
          "↑↑ 滑动查看您的任务日志 ↑↑"}},
        {MainPanel_3_BoukenName},
        {MainPanel_3_Equi, {"装備", "Equi", "thiết", "装备"}},
        {MainPanel_3_PreviousFloor, {"前の階", "Back", "Trước", "上一层"}},
        {MainPanel_3_NextFloor, {"次の階", "Next", "Tiếp", "下一层"}},
        {MainPanel_3_Results, {"結果", "Result", "Kết quả", "结果"}},
        {MainPanel_3_WelcomeHome, {"おかえり！", "Welcome home!", "Mừng về nhà!", "欢迎回家！"}},
        {MainPanel_3_NoQuest,
         {"まだ 冒険記録は ありません",
          "No quest log yet",
          "Chưa có nhật ký nhiệm vụ nào",
          "还没有任务日志"}},
    });
    // clang-format on
    Clear(MainPanel_3_Equi_Cont);
}
