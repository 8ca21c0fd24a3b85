#include "engine/Text.h"

#include "engine/Engine.h"
#include "engine/render/DrawItem.h"
#include "engine/render/RichText.h"
#include "engine/render/TextBlock.h"

namespace engine {

std::string Text::PlainText() const
{
    return ParseRichText(text).plain;
}

Vec2 Text::Extent() const
{
    return Block()->Extent();
}

bool Text::Overflows() const
{
    return Block()->Overflows();
}

bool Text::LacksGlyphs() const
{
    return Block()->LacksGlyphs();
}

std::vector<std::string> Text::Lines() const
{
    return Block()->Lines();
}

void Text::SetDefaultFont(Font font)
{
    Engine::Current().defaultFont = font;
}

bool Text::Describe(DrawItem& item) const
{
    if (text.empty())
        return false;
    item.content = Block();
    return true;
}

const std::shared_ptr<const TextBlock>& Text::Block() const
{
    TextStyle resolved = style;
    if (resolved.font == Font::Default)
        resolved.font = Engine::Current().defaultFont;
    if (!block || !block->Shows(text, resolved, Owner().size))
        block = std::make_shared<TextBlock>(text, resolved, Owner().size);
    return block;
}

} // namespace engine
