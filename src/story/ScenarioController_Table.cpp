/*
 * Turns the chapters of the story into the numbered tables that the player reads. Init flattens
 * the chapters into one run of scene numbers, and RowOf works out each row's music and fades from
 * the scene's place in its chapter and the pictures next to it.
 */
#include "story/ScenarioController.h"

#include "story/Scenes.h"
#include "story/StoryPictures.h"

namespace {

// In seconds, for the start and the end of a chapter.
constexpr float ChapterFade = 3;
constexpr float SceneFade = 0.5f;

/// Between two scenes on the same picture only the text changes.
float FadeBetween(const StoryScene& one, const StoryScene& other)
{
    return one.pic == other.pic ? 0 : SceneFade;
}

// The place must be below the chapter's size. In a chapter with the pictures 1, 1, 2, 3 the fades
// in are 3, 0, 0.5, 0.5 and the fades out 0, 0.5, 0.5, 3: both sides of a cut compare the same
// pair, so they agree. A chapter of one scene fades for 3 seconds at both ends. The neighbours are
// read only where they exist, thanks to isFirst and isLast.
Gdb::ScenarioData RowOf(const StoryChapter& chapter, std::size_t place)
{
    const StoryScene& scene = chapter[place];
    const bool isFirst = place == 0;
    const bool isLast = place + 1 == chapter.size();
    Gdb::ScenarioData row{
        .bgm = isFirst ? BgmStory : BgmNone,
        .se = scene.se,
        .se2 = scene.se2,
        .pic = scene.pic,
        .fadeIn = isFirst ? ChapterFade : FadeBetween(chapter[place - 1], scene),
        .fadeOut = isLast ? ChapterFade : FadeBetween(scene, chapter[place + 1]),
        .textStr = std::string(scene.text.ja),
    };
    // Takes out the spaces that part the words in the Japanese text. This affects textStr alone;
    // the text that is typed out comes from localizeScenario and keeps them.
    std::erase(row.textStr, ' ');
    return row;
}

} // namespace

// Must run before the first CheckScenario, as ShowScenario takes its rows, pictures and texts from
// here.
void ScenarioController::Init()
{
    // Pads the number to three digits: 7 gives scenarioPicture_007 and 12 gives
    // scenarioPicture_012. This holds for numbers below 100, and StoryPictureCount has to stay
    // below ScenarioTableSize, the size of the sprite array.
    for (int pic = 1; pic <= StoryPictureCount; ++pic)
        scenarioSprite[pic] = "ScenarioPicture/scenarioPicture_" + ((pic < 10 ? "00" : "0") + std::to_string(pic));

    // Numbers without a scene get picture 1, so that a row still points at a picture that exists.
    // Entry 0 is left alone, since scenes count from 1.
    std::fill(scenarioData.begin() + 1, scenarioData.end(), Gdb::ScenarioData{.pic = 1});
    int number = 0;
    for (const auto& chapters : {GemChapters(), JewelChapters()})
        for (const StoryChapter& chapter : chapters)
            for (std::size_t place = 0; place < chapter.size(); ++place) {
                // Counts on across chapters and from the gem chapters into the jewel ones, so the
                // total of scenes must stay below ScenarioTableSize.
                scenarioData[++number] = RowOf(chapter, place);
                // Keeps views, not copies, while the chapters are gone after the loop. The texts
                // therefore have to be string literals, which live as long as the program.
                for (int language = 0; language < LanguageCount; ++language)
                    localizeScenario[language][number] = chapter[place].text[language];
            }
}
