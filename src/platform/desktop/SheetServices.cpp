/*
 * Builds the review and share services out of sheets. An action on a sheet leads to a result: a
 * review fills in the Operation whose pointer the caller already holds, and a share posts a call
 * to the request's onResult. Both open their target through OpenOrTell, which adds a second sheet
 * when that fails.
 */
#include "platform/desktop/SheetServices.h"

#include "engine/Engine.h"
#include "platform/SystemSheet.h"
#include "platform/desktop/Phrase.h"

namespace platform {
namespace {

constexpr Phrase ReviewTitle = {"レビュー", "Review", "Đánh giá", "评价"};
constexpr Phrase ReviewInvitation = {
    "ケルポの冒険は 楽しいですか？ ぜひ 感想を 聞かせて ください。",
    "Are you enjoying Kelpo Quest? We would love to hear what you think.",
    "Bạn có thích Nhiệm vụ Kelpo không? Hãy cho chúng tôi biết cảm nghĩ của bạn nhé.",
    "喜欢凯波任务吗？欢迎告诉我们你的想法。",
};
constexpr Phrase NoReviewPage = {
    "この バージョンには レビューの ページが ありません。 遊んで くれて ありがとう！",
    "This build of the game has no review page. Thank you for playing!",
    "Phiên bản này không có trang đánh giá. Cảm ơn bạn đã chơi!",
    "这个版本没有评价页面。谢谢你来玩！",
};
constexpr Phrase OpenPage = {"ページを 開く", "Open the review page", "Mở trang đánh giá", "打开评价页面"};
constexpr Phrase ShareTitle = {"シェア", "Share", "Chia sẻ", "分享"};
constexpr Phrase OpenPicture = {"画像を 開く", "Open the picture", "Mở ảnh", "打开图片"};
constexpr Phrase CopyTheText = {"文を コピーする", "Copy the text", "Sao chép nội dung", "复制文字"};
constexpr Phrase CannotOpen = {
    "開ける アプリが 見つかりません。 場所は ここです。",
    "No program could open it. You can find it here:",
    "Không có chương trình nào mở được. Bạn có thể tìm nó ở đây:",
    "没有程序能打开它。它的位置是：",
};

/// A place as it is to be read: its blanks do not break the line, so that a file name such as the shared picture's
/// stays whole.
std::string Unbroken(std::string place)
{
    constexpr std::string_view NoBreakSpace = "\u00a0";
    // The search goes on from the same place, since the two bytes put there contain no blank. "a
    // b" grows from three bytes to four.
    for (std::size_t blank = place.find(' '); blank != std::string::npos; blank = place.find(' ', blank))
        place.replace(blank, 1, NoBreakSpace);
    return place;
}

/// A failure is told to the player, with the place to look for himself.
void OpenOrTell(Outside& outside, const Phrase& title, const std::string& target, std::function<void(bool)> onResult)
{
    // The answer comes later, so the lambda holds copies of the title, the target and onResult,
    // which must be callable. The Close action has no callback; Choose in SheetOverlay allows for
    // that.
    outside.Open(target, [=](bool isOpen) {
        if (!isOpen)
            Platform::Ins().sheet->Show({Say(title), Say(CannotOpen) + "\n\n" + Unbroken(target), {{Say(CloseLabel)}}});
        onResult(isOpen);
    });
}

} // namespace

std::shared_ptr<const Review::Operation> DesktopReview::RequestFlow()
{
    const auto request = std::make_shared<Operation>();
    // The caller gets the operation unfinished, and the posted function completes it. An empty
    // page passes through as empty info, which LaunchFlow takes to mean that there is no review
    // page.
    engine::Engine::Current().Post([=, this] { *request = {.isDone = true, .info = page}; });
    return request;
}

std::shared_ptr<const Review::Operation> DesktopReview::LaunchFlow(const std::string& info)
{
    const auto launch = std::make_shared<Operation>();
    const auto finish = [=](bool succeeded) { *launch = {.isDone = true, .error = succeeded ? "" : "PageNotOpened"}; };
    Sheet sheet{Say(ReviewTitle), Say(info.empty() ? NoReviewPage : ReviewInvitation), {}};
    if (!info.empty())
        sheet.actions.push_back({Say(OpenPage), [=, this] { OpenOrTell(outside, ReviewTitle, info, finish); }});
    // Closing counts as success, with or without a page; only a page that fails to open gives the
    // error PageNotOpened.
    sheet.actions.push_back({Say(CloseLabel), [=] { finish(true); }});
    Platform::Ins().sheet->Show(std::move(sheet));
    return launch;
}

void DesktopSharing::Share(ShareRequest request)
{
    const std::string message = request.link.empty() ? request.text : request.text + "\n" + request.link;
    // Takes the application first and the outcome later, since opening the picture answers only
    // after a while. Closing the sheet calls report("")(false), so onResult receives "NotShared"
    // and an empty name.
    const auto report = [onResult = request.onResult](std::string application) {
        return [=](bool isShared) {
            engine::Engine::Current().Post([=] { onResult(isShared ? "Shared" : "NotShared", application); });
        };
    };
    Platform::Ins().sheet->Show({
        Say(ShareTitle),
        message,
        {
            {Say(OpenPicture), [=, this] { OpenOrTell(outside, ShareTitle, request.file, report("xdg-open")); }},
            {Say(CopyTheText), [=, this] { report("clipboard")(outside.CopyText(message)); }},
            {Say(CloseLabel), [=] { report("")(false); }},
        },
        request.file,
    });
}

} // namespace platform
