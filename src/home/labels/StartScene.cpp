/*
 * Gives Relabel the title screen's labels, each with its texts in Japanese, English, Vietnamese
 * and Chinese; a text put in another place would appear under the wrong language.
 */
#include "home/LocalizeController.h"

void LocalizeController::Change_Language_StartScene()
{
    // clang-format off
    Relabel({
        {StartPanel_Title, {"ケルポの冒険", "Kelpo Quest", "nhiệm vụ Kelpo", "凯波任务"}},
        {StartPanel_StartButton, {"冒険を始める", "Start quest", "Bắt đầu nhiệm vụ", "开始任务"}},
        {StartPanel_AccountButton, {"アカウント連携", "Account linkage", "Liên kết tài khoản", "账户联动"}},
        {StartPanel_Language, {"言語", "language", "Ngôn ngữ", "语言"}},
    });
    // clang-format on
}
