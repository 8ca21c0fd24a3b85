/*
 * Puts the game's labels and item texts into the language set in the player record. Awake creates
 * the two font holders and has to run before ChangeLanguage, which reads the font from them. The
 * panel methods pass their widgets to Relabel, which sets font and text together.
 */
#include "home/LocalizeController.h"

#include "core/Gfun.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace {

engine::Text& AddFontHolder(engine::Node& parent, engine::Font font)
{
    engine::Node& holder = parent.AddChild("FontHolder");
    // The holder only carries a font in its style and is kept inactive.
    holder.SetActive(false);
    engine::Text& text = holder.Add<engine::Text>();
    text.style.font = font;
    return text;
}

int LabelLanguage()
{
    return LanguageOfCode(Gfun::Ins().pd.useLanguage);
}

engine::Font LabelFont(const LocalizeController& fonts)
{
    // Vietnamese and Chinese share the second font.
    const bool usesSecondFont = LabelLanguage() == LanguageVietnamese || LabelLanguage() == LanguageChinese;
    return (usesSecondFont ? fonts.vietnameseFont : fonts.japaneseFont)->style.font;
}

// Names and descriptions are stored in each item, so a change of language has to rewrite them.
void RelabelItems(std::span<Gdb::ItemData> items)
{
    for (Gdb::ItemData& item : items) {
        item.name = Gfun::Ins().localizeItemName(item.id);
        item.setsumei = Gfun::Ins().localizeItemSetsumei(item.id);
    }
}

} // namespace

void LocalizeController::Awake()
{
    japaneseFont = &AddFontHolder(Owner(), engine::Font::Japanese);
    vietnameseFont = &AddFontHolder(Owner(), engine::Font::Chinese);
}

void LocalizeController::ChangeLanguage()
{
    engine::Text::SetDefaultFont(LabelFont(*this));
    Change_Language_StartScene();
    Change_Language_ScenarioScene();
    Change_Language_EndingScene();
    Change_Language_TonutoScene();
    Change_Language_MainPanel_1();
    Change_Language_MainPanel_2();
    Change_Language_MainPanel_3();
    Change_Language_MainPanel_4();
    Change_Language_Warning();
    Change_Language_ItemName_Setsumei();
}

void LocalizeController::Change_Language_ItemName_Setsumei()
{
    Pd& pd = Gfun::Ins().pd;
    for (Gdb::ArrayItemData& list : pd.arrayID)
        RelabelItems(list.haveItemData);
    RelabelItems(pd.soubiItemData);
}

void LocalizeController::Relabel(std::initializer_list<Label> labels) const
{
    for (const Label& label : labels) {
        // A missing widget stops here with the label's English text, which tells which binding to
        // look for.
        if (!label.widget)
            throw std::logic_error("the scene has not bound the label \"" + std::string(label.text.en) + "\"");
        label.widget->style.font = LabelFont(*this);
        label.widget->SetText(label.text[LabelLanguage()]);
    }
}

void LocalizeController::Clear(std::span<engine::Text* const> widgets) const
{
    for (engine::Text* widget : widgets)
        if (widget)
            Relabel({{widget}});
}
