// The game speaks with one voice in each language: the same spelling of a name, one notation in Japanese, American
// spelling in English. These tests read every line of four languages where it is written, in the game's own sources,
// so that a line shown only deep in a quest is read as well as the first scene.
#include "core/Gfun.h"
#include "home/LocalizeController.h"
#include "story/EndingController.h"
#include "support/Game.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Line
{
    // The source path from the project's root, a colon and the line of the opening brace.
    // Rule::within is compared with its beginning, so the path has to stay relative.
    std::string where;
    std::array<std::string, LanguageCount> texts;
};

/// Finds every brace list of exactly four string literals (adjacent literals joined), which is how a line in the
/// four languages is written, whatever its type.
class LineFinder
{
public:
    explicit LineFinder(std::string source) : src(std::move(source)) {}

    // Walks the source once, with a stack of the brackets open at the moment. Each group collects
    // its items, and a group closed by a brace with four purely literal items becomes a Line. {"a"
    // "b", "c", "d", "e"} gives the texts ab, c, d and e.
    void Find(const std::string& file, std::vector<Line>& lines)
    {
        struct Group
        {
            int line;
            std::vector<std::string> items; // the joined literal of each item, or "\x01" when it is anything else
            bool open = true;               // the current item is still empty
        };
        std::vector<Group> groups;
        // Marks the current item as more than a literal, adding it first if nothing of it was seen
        // yet. The mark is final, so literals that follow in the same item are ignored.
        const auto other = [&] {
            if (groups.empty())
                return;
            Group& group = groups.back();
            if (group.open)
                group.items.push_back("");
            group.open = false;
            group.items.back() = "\x01";
        };
        while (pos < src.size()) {
            const char c = src[pos];
            if (c == '\n') {
                ++line;
                ++pos;
            } else if (src.compare(pos, 2, "//") == 0) {
                // Stops on the line break and not after it, so the next pass counts the line. When
                // a comment ends the file without one, pos becomes npos and the loop ends.
                pos = src.find('\n', pos);
            } else if (src.compare(pos, 2, "/*") == 0) {
                const std::size_t end = src.find("*/", pos);
                // The jump to the end of the comment passes over its line breaks, so they are
                // counted here to keep later line numbers right.
                line += static_cast<int>(std::count(src.begin() + pos, src.begin() + end, '\n'));
                pos = end + 2;
            } else if (c == '"') {
                // Read even outside any bracket, because it moves pos past the closing quote;
                // otherwise the braces inside a string would be taken for code.
                std::string literal = Literal();
                if (groups.empty())
                    continue;
                Group& group = groups.back();
                // Only the first literal after a bracket or comma starts an item. An adjacent one
                // is joined to it below.
                if (group.open)
                    group.items.push_back("");
                group.open = false;
                if (group.items.back() != "\x01")
                    group.items.back() += literal;
            } else if (c == '\'' && pos > 0 && std::isdigit(static_cast<unsigned char>(src[pos - 1]))) {
                // Without this, the mark in 1'000 would open a character literal and swallow the
                // code up to the next apostrophe. The digit before it has already marked the item.
                ++pos; // a digit separator
            } else if (c == '\'') {
                // Steps over an escape as a pair, so that the quote in '\'' does not end the
                // literal early. Skipping the content also keeps '"' and '{' from being read as a
                // string or a bracket.
                for (++pos; src[pos] != '\''; pos += src[pos] == '\\' ? 2 : 1) {
                }
                ++pos;
                other();
            } else if (c == '{' || c == '(' || c == '[') {
                // Has to come before the push, while the enclosing group is still on top. It is
                // why a list of four such lists is not itself taken for a line.
                other(); // the enclosing item holds more than literals
                groups.push_back({line, {}});
                ++pos;
            } else if (c == '}' || c == ')' || c == ']') {
                if (!groups.empty()) {
                    // Copied because pop_back destroys the original. Only a closing brace can
                    // yield a line, so a call with four strings in parentheses does not count.
                    const Group group = groups.back();
                    groups.pop_back();
                    if (c == '}' && group.items.size() == LanguageCount &&
                        std::ranges::none_of(group.items, [](const std::string& item) { return item == "\x01"; })) {
                        Line found{file + ":" + std::to_string(group.line), {}};
                        std::ranges::copy(group.items, found.texts.begin());
                        lines.push_back(std::move(found));
                    }
                }
                ++pos;
            } else if (c == ',') {
                // Only sets the flag; the item is added when something follows. A trailing comma
                // therefore does not make a fifth item.
                if (!groups.empty())
                    groups.back().open = true;
                ++pos;
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                ++pos;
            } else {
                // Names, numbers and operators end up here, and so does the prefix of a literal
                // such as u8"a", which keeps that item from counting as a plain one.
                other();
                ++pos;
            }
        }
    }

private:
    // Expects pos on the opening quote and leaves it just after the closing one. Apart from \n and
    // \t, an escape gives the character after the backslash, which suits \" and \\.
    std::string Literal()
    {
        std::string text;
        for (++pos; src[pos] != '"'; ++pos) {
            if (src[pos] != '\\') {
                text += src[pos];
                continue;
            }
            const char escaped = src[++pos];
            text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
        }
        ++pos;
        return text;
    }

    std::string src;
    // Neither pos nor line is reset by Find, so each finder serves for one source.
    std::size_t pos = 0;
    int line = 1;
};

std::vector<Line> AllLines()
{
    std::vector<Line> lines;
    // The tests read the source tree itself, so it has to be present at this path when they run.
    const std::filesystem::path root = KELPO_SOURCE_DIR;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src")) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h")
            continue;
        std::ifstream in(entry.path());
        std::stringstream source;
        source << in.rdbuf();
        LineFinder(source.str()).Find(entry.path().lexically_relative(root).string(), lines);
    }
    // The desktop entry names and describes the game in the menus, in the same four languages.
    const std::string desktop = "cmake/kelpo-quest.desktop.in";
    for (const std::string key : {"Name", "Comment"}) {
        Line line{desktop + ": " + key, {}};
        // Opened anew for each key, as the search for the previous one read the file to its end.
        std::ifstream in(root / desktop);
        for (std::string text; std::getline(in, text);) {
            for (const auto& [language, locale] : {std::pair{LanguageEnglish, ""},
                                                   {LanguageJapanese, "[ja]"},
                                                   {LanguageVietnamese, "[vi]"},
                                                   {LanguageChinese, "[zh_CN]"}}) {
                // The equals sign belongs to what is compared, so the English "Name=" does not
                // also match "Name[ja]=".
                const std::string start = key + locale + "=";
                if (text.starts_with(start))
                    line.texts[language] = text.substr(start.size());
            }
        }
        // A key without one of its translations leaves an empty text, which the rules would pass
        // in silence. The check reads line.where, so it must come before the move.
        EXPECT_TRUE(std::ranges::none_of(line.texts, &std::string::empty)) << line.where;
        lines.push_back(std::move(line));
    }
    return lines;
}

// Fields left out at the end of an entry are null: no allowed words, and no limit to one folder.
struct Rule
{
    int language;
    const char* says;       // what is found, as a regular expression over the line's bytes
    const char* instead;    // what the game writes
    const char* allowed[3]; // longer words that hold it rightly
    const char* within;     // the folder of sources the rule is kept to, when it is not everywhere
};

const Rule Rules[] = {
    {LanguageJapanese, "……", "・・・"},
    {LanguageJapanese, "ねこ", "ネコ", {"ねころ"}},
    {LanguageJapanese, "ねずみ", "ネズミ"},
    {LanguageJapanese, "とびら", "トビラ"},
    {LanguageJapanese, "やみ", "闇", {"くらやみ", "やみつき"}},
    {LanguageJapanese, "かいだん", "階段"},
    {LanguageJapanese, "そうび", "装備"},
    {LanguageJapanese, "。」", "」 without 。"},
    {LanguageJapanese, "[0-9](?![0-9a-z]*\\})", "full-width digits"},
    {LanguageJapanese, "デビルネ「((?!」)[\\s\\S])*わたし", "おれ, as Devilne calls himself"},
    {LanguageJapanese, "かべ", "カベ"},
    {LanguageJapanese, "(^|[ \n]|「)つめ(?!た)", "ツメ"},
    {LanguageJapanese, "ひげ", "ヒゲ"},
    {LanguageJapanese, "にくきゅう", "肉球"},
    {LanguageJapanese, "スズ", "すず"},
    {LanguageJapanese,
     "( |　|\n)ま(す|した|せん|しょう)|ません( |　)でし",
     "a polite ending joined to its verb",
     {"ますます"}},
    {LanguageJapanese, "兵士の ネコ", "へいたいネコ"},
    {LanguageJapanese,
     "強(?!化|さ|く (でき|した|なった))",
     "つよい, つよそう; 強 only in strengthening",
     {"けっこう強い"}},
    {LanguageVietnamese, "Tiếng nói ánh sáng", "Giọng nói nhẹ"},
    {LanguageVietnamese, "(^|\n)Ông:", "Ông nội:"},
    {LanguageVietnamese, "(^|[ \n])[Cc]ậu([ \n]|$)", "chú, for Kelpo"},
    {LanguageVietnamese, "Đã hiểu", "rồi"},
    {LanguageVietnamese, "(^|[^o] )[Ll]ính", "mèo lính, for the soldier cats", {"chuột lính"}},
    {LanguageVietnamese, "lục lạc", "chuông, for Chami's bell"},
    {LanguageVietnamese, "[Qq]uặng Mithril", "quặng mithril, as quặng đồng"},
    {LanguageVietnamese, "(^|[ \n])(một|hai|ba|bốn|năm|sáu|bảy|tám|chín|mười) quặng", "viên, the classifier of ores"},
    {LanguageVietnamese, "[Mm]ảnh ghép hình", "bộ ghép hình, the whole ragged puzzle"},
    {LanguageChinese, "Devilne", "德布尼"},
    {LanguageChinese, "Tonuto", "爷爷"},
    {LanguageChinese, "地牢", "地下城"},
    {LanguageChinese, "神器", "神的装备"},
    {LanguageChinese, "士兵(?!猫|鼠)", "士兵猫"},
    {LanguageChinese, "……", "... in the quest log", {"宝箱却被锁上了……"}, "src/quest/"},
    {LanguageEnglish,
     "\\b([Gg]rey|\\w*[Cc]olour\\w*|[Ff]avourite|[Nn]eighbour\\w*|[Aa]rmour\\w*|[Hh]onour\\w*|"
     "[Ff]lavour\\w*|[Bb]ehaviour|[Hh]arbour|[Rr]umour|[Dd]efence|[Oo]ffence|[Ll]icence|[Pp]ractise|[Cc]entre|"
     "[Mm]etre|[Tt]heatre|[Tt]ravell\\w*|[Cc]ancell\\w*|[Ll]abell\\w*|[Mm]arvellous|[Jj]ewellery|[Ww]oollen|"
     "[Aa]luminium|[Jj]udgement\\w*|[Ss]ignall\\w*|[Mm]ould\\w*|[Pp]lough\\w*|[Cc]osy|[Tt]yres?|[Ww]hilst|[Pp]yjamas|"
     "[Ff]orwards|[Tt]owards|(realis|recognis|organis|apologis|memoris|sympathis|criticis|romanis|minimis|initialis|"
     "optimis|specialis|synthesis(?=e|ing))\\w*)\\b",
     "American spelling"},
    {LanguageEnglish,
     "\\b([Hh]olidays?|[Tt]ins|[Ww]ashing|[Aa]ny more|[Pp]lease may I|(has|have|'s|'ve) got to|[Ll]eapt|[Tt]rod|"
     "[Tt]rodden|[Ee]ver so|[Hh]ave a go|[Gg]ranny|[Mm]ind you|[Gg]ood lad|[Ss]hoals|[Ww]ell, I never|[Mm]y word|"
     "(went|go|goes|going|turn|turned|wound|wrapped|long way) round(?! and round))\\b",
     "American words"},
    {LanguageEnglish, "\\b([Aa] cat king|[Kk]ing of (the )?cats)\\b", "the king cat"},
    {LanguageEnglish, "\\b[Oo]ne's\\b", "you and your, not the formal one's", {"no one's", "No one's"}},
};

/// Fixed wording kept as it stands, although it differs from the rest.
const struct
{
    int language;
    const char* text;
} Kept[] = {
    {LanguageJapanese, "とつぜん まばゆい 光が はなたれて ケルポの 体力が 100 アップした！"},
    {LanguageJapanese, "道具1: "},
    {LanguageJapanese, "道具2: "},
    {LanguageVietnamese, "Quặng Mithril"},
    {LanguageChinese, "Devilne"},
    {LanguageChinese, "一股神秘的力量将凯波带到了地牢的入口处。"},
    {LanguageChinese, "神器不能带出【光之阶梯】之外。"},
};

// Compares the whole text, so a longer line that contains a kept one is still checked. A kept text
// is spared every rule of its own language, and a change to its wording in the sources ends the
// exception.
bool IsKept(int language, const std::string& text)
{
    return std::ranges::any_of(Kept, [&](const auto& kept) { return kept.language == language && text == kept.text; });
}

TEST(Wording, EveryLineKeepsTheGamesNotation)
{
    const std::vector<Line> lines = AllLines();
    // If nothing were found, the loops below would pass without having checked anything.
    ASSERT_GT(lines.size(), 1000u) << "the lines were not found where they are written";
    for (const Rule& rule : Rules) {
        const std::regex says(rule.says);
        for (const Line& line : lines) {
            if (rule.within && !line.where.starts_with(rule.within))
                continue;
            // A copy, since the allowed words are blanked out in it while the message still shows
            // the line as written.
            std::string text = line.texts[rule.language];
            if (IsKept(rule.language, text))
                continue;
            // Each allowed word becomes "_" and is not simply removed, as its neighbors could
            // otherwise join into a false match. "くらやみの やみ" turns into "_の やみ", in which やみ is
            // still found. Unused places in the array are null and end the inner loop at once.
            for (const char* word : rule.allowed)
                for (std::size_t at; word && (at = text.find(word)) != std::string::npos;)
                    text.replace(at, std::string(word).size(), "_");
            // The match points into text, so text has to outlive it.
            std::smatch found;
            EXPECT_FALSE(std::regex_search(text, found, says))
                << line.where << ": \"" << found.str() << "\" where the game writes " << rule.instead << "\n"
                << line.texts[rule.language];
        }
    }
}

TEST(Wording, TheDocumentsUseAmericanSpellingToo)
{
    // The rule is found by its description, so that wording has to stay the same here and in
    // Rules.
    const Rule& spelling =
        *std::ranges::find_if(Rules, [](const Rule& rule) { return std::string(rule.instead) == "American spelling"; });
    const std::regex british(spelling.says);
    const std::filesystem::path root = KELPO_SOURCE_DIR;
    // Only Markdown files directly in docs are added; the iterator does not go into its
    // subfolders.
    std::vector<std::filesystem::path> documents = {root / "README.md"};
    for (const auto& entry : std::filesystem::directory_iterator(root / "docs"))
        if (entry.path().extension() == ".md")
            documents.push_back(entry.path());
    ASSERT_GT(documents.size(), 2u);
    for (const std::filesystem::path& document : documents) {
        std::ifstream in(document);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            std::smatch found;
            // Only the pattern itself applies here: the exceptions in Kept are not consulted.
            EXPECT_FALSE(std::regex_search(line, found, british))
                << document.filename().string() << ":" << number << ": \"" << found.str() << "\"\n"
                << line;
        }
    }
}

TEST(Wording, TheCreditsNameTheTeamInEachLanguage)
{
    Game game;
    EndingController& ending = EndingController::Ins();
    std::string englishTeam;
    for (const int language : {LanguageEnglish, LanguageJapanese, LanguageVietnamese, LanguageChinese}) {
        LocalizeController::Ins().LanguageID = language;
        // Fills the roll for the language just set, so it has to follow the change of LanguageID.
        ending.Init_EndingString();
        const std::string& design = ending.strStaffRoll[2];
        // The team is the last line of this slide. Without a line break rfind gives npos, and
        // adding 1 wraps it to 0, which takes the whole text.
        const std::string team = design.substr(design.rfind('\n') + 1);
        // English comes first in the list, so its name is known before the others are compared
        // with it.
        if (language == LanguageEnglish) {
            englishTeam = team;
        } else {
            EXPECT_NE(team, englishTeam) << language;
        }
        int credited = 0;
        for (int slot = 2; slot < EndingController::SlideCount; ++slot) {
            std::istringstream credits(ending.strStaffRoll[slot]);
            for (std::string credit; std::getline(credits, credit);) {
                if (credit.find(team) == std::string::npos)
                    continue;
                ++credited;
                EXPECT_TRUE(credit == team || credit == "© " + team) << slot << ": " << credit;
            }
        }
        // Design, programming, story, pictures of the story, music, sound effects, the other pictures, the notice.
        EXPECT_EQ(credited, 8) << language;
        // Outside the team, the authors of the sound font (the tunes and the jingles alike) and the makers of the
        // fonts: in Japanese 様 follows each of their names, and nothing else.
        const std::vector<std::pair<int, std::vector<std::string>>> outsiders = {
            {6, {"S. Christian Collins", "Frank Wen", "Michael Cowgill", "Ethan Winer", "Michael Schorsch"}},
            {7, {"S. Christian Collins", "Frank Wen", "Michael Cowgill", "Ethan Winer", "Michael Schorsch"}},
            {8, {"© Motoya", "© The Quicksand Project Authors", "© Adobe"}},
        };
        for (const auto& [slot, names] : outsiders) {
            const std::string& credits = ending.strStaffRoll[slot];
            int honoured = 0;
            for (const std::string& name : names) {
                const std::size_t at = credits.find(name);
                ASSERT_NE(at, std::string::npos) << slot << ": " << name << " in\n" << credits;
                // The comparison is true, and adds 1, when 様 follows the name directly after a
                // space.
                honoured += credits.compare(at + name.size(), std::string(" 様").size(), " 様") == 0;
            }
            int titles = 0;
            for (std::size_t at = credits.find("様"); at != std::string::npos; at = credits.find("様", at + 1))
                ++titles;
            EXPECT_EQ(honoured, language == LanguageJapanese ? static_cast<int>(names.size()) : 0) << credits;
            // Both counts being equal means that no 様 is left over for anything but these names.
            // Outside Japanese both are 0.
            EXPECT_EQ(titles, honoured) << "様 after something else:\n" << credits;
        }
    }
    // The credits that go with the game name each font's maker as the roll does.
    LocalizeController::Ins().LanguageID = LanguageEnglish;
    ending.Init_EndingString();
    std::ifstream in(std::filesystem::path(KELPO_SOURCE_DIR) / "docs/credits.md");
    const std::string file{std::istreambuf_iterator<char>(in), {}};
    std::istringstream fonts(ending.strStaffRoll[8]);
    int rows = 0;
    for (std::string credit; std::getline(fonts, credit);) {
        const std::size_t mark = credit.find(" © ");
        if (mark == std::string::npos)
            continue;
        ++rows;
        // The name has to fill the first cell of a table row, so a font whose name merely begins
        // the same way is not taken for it.
        const std::size_t row = file.find("\n| " + credit.substr(0, mark) + " |");
        ASSERT_NE(row, std::string::npos) << credit;
        // Leaves out the line break that the search began with. In a last row without a break, the
        // length runs past the end and substr stops there.
        const std::string line = file.substr(row + 1, file.find('\n', row + 1) - row - 1);
        // The separator " © " takes four bytes, as the sign itself is two. Adding 3 keeps the last
        // space, so the search is for " Adobe" with the space before it.
        EXPECT_NE(line.find(credit.substr(mark + 3)), std::string::npos) << credit << "\n" << line;
    }
    // Shows that the rows were really compared, since a line without the separator is passed over
    // above.
    EXPECT_EQ(rows, 3);
}

} // namespace
