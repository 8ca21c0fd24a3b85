/*
 * Plays the part of an advertising service with posters and slides that are built into the game. A
 * banner is a strip that changes its poster with each load; a rewarded advertisement is a
 * SlideShow, whose Show puts a Showing on a new screen to count the time, hand out the reward and
 * close. Results and events are posted to the engine instead of being called on the spot, so
 * callers get them after their own call has returned. What is posted holds copies or shared
 * ownership of the advertisement or handlers it needs, because a screen may be gone by then.
 */
#include "platform/desktop/HouseAdvertising.h"

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "platform/desktop/Phrase.h"
#include "ui/Widgets.h"

#include <cmath>

namespace platform {
namespace {

// The pictures are sprite names for the two ends of the strip, and `color` fills the strip behind
// them.
struct Poster
{
    const char* left;
    const char* right;
    engine::Color color;
    Phrase words;
};

// Banner keeps pointers into this table, so it has to last as long as the program does.
constexpr Poster Banners[] = {
    {"sprites/kelpo_run_2",
     "icons/icon_09",
     engine::Color::FromHex(0xcfeaf5),
     {"小さな ネコの 大きな 冒険", "A little cat on a big adventure", "Mèo nhỏ, phiêu lưu lớn", "小小猫咪，大大冒险"}},
    {"sprites/tonuto_stand",
     "icons/icon_01",
     engine::Color::FromHex(0xfbe6bd),
     {"なんでも 直す おじいさんの 工房", "Grandpa's workshop mends everything", "Xưởng của ông sửa được mọi thứ",
      "爷爷的工坊，什么都能修"}},
    {"sprites/kelpo_cheer",
     "icons/icon_03",
     engine::Color::FromHex(0xdcedc8),
     {"どの ダンジョンにも 宝が １０こ", "Ten treasures in every dungeon", "Mỗi ngục tối giấu mười báu vật",
      "每座地下城都藏着十件宝物"}},
};

struct Slide
{
    const char* picture;
    Phrase words;
};

// Only pictures of the story's beginning, which give nothing away.
constexpr Slide Slides[] = {
    {"ScenarioPicture/scenarioPicture_001",
     {"山の ふもとの のんびりした 毎日。", "Lazy days at the foot of the mountain.",
      "Những ngày thong thả dưới chân núi.", "山脚下，悠闲的每一天。"}},
    {"ScenarioPicture/scenarioPicture_003",
     {"ネコは 冒険へ。 あなたは お茶でも どうぞ。", "The cat goes exploring. You put the kettle on.",
      "Mèo đi phiêu lưu, còn bạn cứ pha trà.", "猫咪去冒险，你来泡杯茶。"}},
    {"ScenarioPicture/scenarioPicture_006",
     {"おみやげ話が 待って います。", "He always brings a story home.", "Lần nào về chú cũng có chuyện để kể.",
      "他每次都带着故事回家。"}},
};

constexpr Phrase KeepWatching = {"最後まで 見ると ケルポが 帰って きます", "Watch to the end and Kelpo comes home",
                                 "Xem hết để Kelpo về nhà", "看到最后，凯波就会回家"};
constexpr Phrase Earned = {"ありがとう！ ケルポが 帰って きます", "Thank you! Kelpo is coming home",
                           "Cảm ơn bạn! Kelpo đang về nhà", "谢谢你！凯波回家啦"};
constexpr Phrase BackToTheGame = {"ゲームに もどる", "Back to the game", "Quay lại trò chơi", "返回游戏"};

// The strip and its widgets belong to the scene, and this object only refers to them. Destroy is
// what removes the strip, and neither Load nor Show may follow it.
class Banner : public BannerView
{
public:
    // The other widgets are made inside the strip, so `strip` must stay declared before them:
    // members are initialized in the order of declaration.
    explicit Banner(engine::Node& layer)
        : strip(ui::Backdrop(layer, "Banner", theme::BannerStrip, engine::White)),
          left(ui::Picture(strip.Owner(), "Left", {24, 2, 160, 160})),
          right(ui::Picture(strip.Owner(), "Right", {912, 12, 140, 140})),
          words(ui::Label(strip.Owner(), "Words", {192, 12, 708, 140}, theme::ButtonText, theme::Outline))
    {
        ui::Box(strip.Owner(), "Rule", {0, theme::BannerStrip.height - 5, theme::BannerStrip.width, 5}, theme::Outline);
        // A new banner stays hidden until Show, whether or not it has been loaded.
        strip.Owner().SetActive(false);
        // The banner stays up on the title, where the language is changed.
        ui::Follow(strip.Owner(), [&text = words, shown = poster] { text.SetText(Say((*shown)->words)); });
    }

    // Successive loads take posters 0, 1, 2 and then 0 again. The words are not set here: the
    // callback given to Follow reads them through `poster`.
    void Load() override
    {
        *poster = &Banners[loads++ % std::size(Banners)];
        strip.SetColor((*poster)->color);
        left.sprite = (*poster)->left;
        right.sprite = (*poster)->right;
        // The event is copied with its handlers, so the banner may go before the call is made.
        // Handlers added after Load are not in that copy.
        engine::Engine::Current().Post([event = loaded] { event(); });
    }

    void Show() override { strip.Owner().SetActive(true); }
    void Destroy() override { strip.Owner().Destroy(); }

private:
    engine::Image& strip;
    engine::Image& left;
    engine::Image& right;
    engine::Text& words;
    // A pointer within a shared pointer: the callback given to Follow has its own share, so it
    // sees each change that Load makes and never reads from a banner that is gone. It starts at
    // the first poster, so there are words to show even before a load.
    std::shared_ptr<const Poster*> poster = std::make_shared<const Poster*>(Banners);
    std::size_t loads = 0;
};

/// An advertisement on screen. It holds on to the advertisement, which the game may destroy meanwhile.
class Showing : public engine::Component
{
public:
    Showing(std::shared_ptr<RewardedAd> ad, RewardedAd::OnReward onReward)
        : ad(std::move(ad)), onReward(std::move(onReward))
    {}

    void Awake() override
    {
        engine::Node& screen = Owner();
        engine::Node& badge = ui::Box(screen, "Badge", {48, 48, 132, 132}, theme::Gold, 66).Owner();
        count = &ui::Label(badge, "AdCount", badge.Area(), {.size = 68, .bold = true}, theme::Outline);
        tick = &ui::Picture(badge, "Tick", badge.Area().Inset(26, 26), "ui/check", theme::Outline);
        // Closing is possible from the start. Before the time is up, it drops `onReward` uncalled
        // along with this component.
        ui::Button(screen, "AdClose", {900, 48, 132, 132}).Symbol("ui/close").OnClick([this] { Close(); });

        ui::Picture(screen, "Icon", {432, 204, 216, 216}, "app/icon");
        engine::Node& card = ui::Card(screen, "Card", {36, 468, 1008, 996}).Owner();
        picture = &ui::Picture(card, "Picture", {24, 24, 960, 720});
        words = &ui::Label(card, "Words", {48, 768, 912, 204}, theme::Heading);
        ui::Box(screen, "Track", Bar, theme::Wooden.lip, Bar.height / 2);
        progress = &ui::Box(screen, "Progress", Bar, theme::Gold, Bar.height / 2).Owner();
        hint = &ui::Label(screen, "Hint", {48, 1584, 984, 108}, theme::ButtonText, theme::Panel);
        // Once the reward is earned, a way back that does not read as giving up.
        done = &ui::Button(screen, "AdDone", {168, 1716, 744, 144}, theme::Primary)
                    .Label(doneLabel, theme::Heading)
                    .OnClick([this] { Close(); })
                    .Root();
        // Draw uses every widget pointer set above, so it comes last; it also gives the screen its
        // proper contents before the first Update.
        Draw();
    }

    void Update() override
    {
        // The time stops exactly at RewardSeconds, which keeps the share in Draw from going beyond
        // 1.
        watched = std::min(watched + engine::Time::Delta(), HouseAdvertising::RewardSeconds);
        // The exchange empties `onReward`, so later frames find nothing to call and the reward is
        // given once. The posted call owns the handler and does not need this component, which may
        // be closed in between.
        if (IsOver() && onReward)
            engine::Engine::Current().Post([reward = std::exchange(onReward, {})] { reward("homecoming", 1); });
        Draw();
    }

private:
    static constexpr engine::Rect Bar{96, 1536, 888, 32};

    bool IsOver() const { return watched >= HouseAdvertising::RewardSeconds; }

    void Draw()
    {
        const float share = watched / HouseAdvertising::RewardSeconds;
        // Each of the three slides gets a third of the time: a share of 0.5 gives 1.5 and so slide
        // 1. At a share of 1 the product is 3, past the end, and the minimum holds it at slide 2.
        const Slide& slide = Slides[std::min<std::size_t>(share * std::size(Slides), std::size(Slides) - 1)];
        picture->sprite = slide.picture;
        words->SetText(Say(slide.words));
        // The bar starts as wide as it is high, 32, so that its rounded ends always have room, and
        // grows to 888; halfway it is 460 wide.
        progress->Place({Bar.x, Bar.y, std::lerp(Bar.height, Bar.width, share), Bar.height});
        // Rounded up, so 4.2 seconds left read as 5 and the last second as 1. Zero never appears,
        // as the tick takes the number's place.
        count->SetText(IsOver() ? ""
                                : std::to_string(std::lround(std::ceil(HouseAdvertising::RewardSeconds - watched))));
        tick->enabled = IsOver();
        hint->SetText(Say(IsOver() ? Earned : KeepWatching));
        doneLabel->SetText(Say(BackToTheGame));
        done->SetActive(IsOver());
    }

    // Both buttons end here. The posted call has its own share of the advertisement, since the one
    // in this component goes with the screen. A reward that was earned has been posted before
    // this.
    void Close()
    {
        Owner().Destroy();
        engine::Engine::Current().Post([shown = ad] { shown->closed(); });
    }

    std::shared_ptr<RewardedAd> ad;
    RewardedAd::OnReward onReward;
    float watched = 0;
    engine::Text* count = nullptr;
    engine::Image* tick = nullptr;
    engine::Image* picture = nullptr;
    engine::Text* words = nullptr;
    engine::Node* progress = nullptr;
    engine::Text* hint = nullptr;
    engine::Node* done = nullptr;
    engine::Text* doneLabel = nullptr;
};

// Must be owned by a shared pointer, as LoadRewardedAd makes it: Show calls `shared_from_this`,
// which throws otherwise. The layer is only referred to and must outlive it.
class SlideShow : public RewardedAd, public std::enable_shared_from_this<SlideShow>
{
public:
    SlideShow(engine::Node& layer, std::string unitId) : layer(layer), unitId(std::move(unitId)) {}

    std::string ResponseInfo() const override { return "the game's own pictures for " + unitId; }
    bool CanShow() const override { return isFresh; }
    // Only rules out a later showing; the screen is left alone, and its Showing keeps this object
    // alive.
    void Destroy() override { isFresh = false; }

    // Callers ask CanShow first. The advertisement is spent as soon as this begins, even if the
    // player closes it early.
    void Show(OnReward onReward) override
    {
        isFresh = false;
        engine::Node& screen = ui::Backdrop(layer, "RewardedAd", engine::Canvas, theme::Wood).Owner();
        screen.Add<Showing>(shared_from_this(), std::move(onReward));
        // Posted so that the game has returned from Show before its handlers run, with `opened`
        // ahead of `impressionRecorded`.
        engine::Engine::Current().Post([self = shared_from_this()] {
            self->opened();
            self->impressionRecorded();
        });
    }

private:
    engine::Node& layer;
    std::string unitId;
    bool isFresh = true;
};

} // namespace

// The unit makes no difference to a banner: every one goes through the same posters from the
// first.
std::unique_ptr<BannerView> HouseAdvertising::CreateBanner(const std::string&)
{
    return std::make_unique<Banner>(Owner());
}

void HouseAdvertising::LoadRewardedAd(const std::string& unitId, OnLoaded onLoaded)
{
    // The capture copies `unitId`, whose reference may not last until the call, and `onLoaded`.
    // This component itself is not kept alive and must still be there then. Each load makes a new
    // advertisement that can be shown once.
    engine::Engine::Current().Post([=, this] { onLoaded(std::make_shared<SlideShow>(Owner(), unitId), ""); });
}

} // namespace platform
