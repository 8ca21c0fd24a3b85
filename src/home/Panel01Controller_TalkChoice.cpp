// The talk button: what Grandpa has to say depends on the story and on where the cat is.
#include "home/Panel01Controller.h"

#include "core/Gfun.h"
#include "home/HouseStory.h"
#include "talk/TalkCodes.h"

#include <algorithm>

namespace {

// Picks one reaction to a press of the talk button. Pending story scenes go first, then a
// replacement for lost powder, then the line for a cat who is back, away or at home. Away, the
// choice runs from a special ore through the nap and the puzzle to Grandpa's own quest. The result
// goes to the line player or to a pastime routine, which take the event lock themselves.
constexpr Text4 OffToTheCave = {
    "ほらあなを 見に 行くの かい。 気を付けて いって くるん じゃよ。", "Are you going to see a cave? I'll be careful.",
    "Bạn sẽ nhìn thấy một hang động? Tôi sẽ cẩn thận.", "你会去看一个山洞吗？ 我会小心的。"};
// Only the spacing of the Japanese text differs; the other languages reuse the first version.
constexpr Text4 OffToTheCaveAgain = {"ほらあなを 見に 行くの かい。 気を 付けて いって くるん じゃよ。",
                                     OffToTheCave.en, OffToTheCave.vi, OffToTheCave.zh};
constexpr Text4 AlmostBack = {"そろそろ ケルポが 帰って くるころ かのう。", "It's almost time for Kelpo to come back.",
                              "Đã gần đến lúc Kelpo quay lại.", "凯波快要回来了。"};
constexpr Text4 MorePowder = {
    "ケルポよ ねむり粉を 無くして しまった ようじゃの。 よしよし もう１つ あげよう。",
    "Kelpo, you seem to have lost your sleeping powder. All right, let me give you another one.",
    "Kelpo, hình như em bị mất bột ngủ rồi. Được rồi, để tôi cho bạn một cái khác.",
    "凯波，你的安眠药好像丢了。 好吧，我再给你一份。"};
constexpr Text4 ComeBackSafely = {"ケルポよ 無事で 帰って きておくれ ・・・。", "Kelpo, please come back safely...",
                                  "Kelpo, hãy trở về an toàn...", "凯波，请平安回来……"};

// A pending SwChami does not pass as off, so no new powder is offered from then on.
bool HasLostThePowder()
{
    const Gfun& gfun = Gfun::Ins();
    return gfun.pd.gameSwitch[SwRageRat] == SwitchOn && gfun.pd.gameSwitch[SwChami] == SwitchOff &&
           gfun.Check_HaveItemNum(ItemSleepPowder, false) == 0;
}

} // namespace

void Panel01Controller::OnClick_TalkMenu()
{
    // The lock is tested here, not in TalkStart, which itself looks only at isTalking.
    if (!Gdb::Ins().isEventing)
        TalkStart();
}

void Panel01Controller::TalkStart()
{
    if (StartPendingStoryScenes() || isTalking)
        return;

    Gfun& gfun = Gfun::Ins();
    if (HasLostThePowder()) {
        Call_TonuTalkOnlyOne(gfun.localizeString(MorePowder));
        // Given as the line starts, not at its end, because a single message has no table row to
        // carry an item.
        gfun.GetItemAtItemId(ItemSleepPowder, 0);
    } else if (gfun.pd.fBoukenBack) {
        // Tested before fBoukenchu, so being back wins if both flags are set.
        TellAlmostBack();
    } else if (gfun.pd.fBoukenchu) {
        TalkWhileAway();
    } else {
        TalkAtHome();
    }
}

void Panel01Controller::TalkAtHome()
{
    const Gfun& gfun = Gfun::Ins();
    // Before the first quest this line hides pending talks, which wait until the count is above
    // zero.
    if (gfun.Calc_TotalBoukenNum() == 0)
        Call_TonuTalkOnlyOne(gfun.localizeString(OffToTheCave));
    else if (const int talk = PendingTalk(); talk != TalkNone)
        Call_TonuTalk(talk);
    else if (gfun.pd.gameSwitch[SwChami] == SwitchOn)
        Call_TonuTalk(DrawChamiHint());
    else
        Call_TonuTalkOnlyOne(gfun.localizeString(OffToTheCaveAgain));
}

void Panel01Controller::TalkWhileAway()
{
    const Gfun& gfun = Gfun::Ins();
    const auto isHeld = [&](int itemId) { return gfun.Check_HaveItemNum(itemId, false) > 0; };
    // Either ore is enough, but the switch must still be off; pending or on lets the later choices
    // have their turn.
    if ((isHeld(ItemCopperOreSp) || isHeld(ItemGoldOreSp)) && gfun.pd.gameSwitch[TalkSpKouseki] == SwitchOff)
        Call_TonuTalk(TalkSpKouseki);
    else if (gfun.pd.gameSwitch[SwChami] != SwitchOn)
        StartRoutine(Cor_Ohirune());
    else if (isHeld(ItemRaggedPuzzle) && !gfun.pd.isOnboroPuzzlePlay)
        StartRoutine(Cor_OnboroPazzle());
    else
        TalkOfOwnQuest();
}

void Panel01Controller::TalkOfOwnQuest()
{
    // A reference, so the changes below go straight into the player data.
    int& state = Gfun::Ins().pd.tonutoQuestState;
    state = std::max(state, TonutoQuestTalking);
    if (state < TonutoQuestInvite) {
        // The state doubles as a talk number. The old value is played and the next one stored at
        // once, so successive presses walk through the talks up to TonutoQuestInvite.
        Call_TonuTalk(state++);
    } else if (state == TonutoQuestInvite) {
        // Set before the talk, since EndTalk reads it to start the quest. The state stays at the
        // invitation until EndTalk moves it to TonutoQuestOpen.
        isStartTonutoQuest = true;
        Call_TonuTalk(TalkTonutoQuestInvite);
    } else {
        TellComeBackSafely();
    }
}

void Panel01Controller::TellAlmostBack()
{
    Call_TonuTalkOnlyOne(Gfun::Ins().localizeString(AlmostBack));
}

void Panel01Controller::TellComeBackSafely()
{
    Call_TonuTalkOnlyOne(Gfun::Ins().localizeString(ComeBackSafely));
}
