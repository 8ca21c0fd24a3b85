/*
 * Lays text out on demand: the layout queries and Describe share the block that Block caches and
 * replaces once words, resolved style or box differ. For a grouped text, Block first asks
 * SizeGroup::SizeOf for the size, which compares each member with what it last saw instead of
 * being told of changes.
 */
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

float Text::ShownSize() const
{
    return Block()->Size();
}

void Text::JoinGroup(const std::shared_ptr<SizeGroup>& joined)
{
    group = joined;
    group->members.push_back({this, {}, {}, {}});
    group->size = 0;
}

// The group holds plain pointers, so a text must leave it before it dies. Clearing the size lets
// the remaining texts grow again.
Text::~Text()
{
    if (group) {
        std::erase_if(group->members, [this](const SizeGroup::Member& member) { return member.text == this; });
        group->size = 0;
    }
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

// Leaves the group out, since SizeOf calls this for each member while Block waits for the shared
// size.
TextStyle Text::OwnStyle() const
{
    TextStyle resolved = style;
    if (resolved.font == Font::Default)
        resolved.font = Engine::Current().defaultFont;
    return resolved;
}

const std::shared_ptr<const TextBlock>& Text::Block() const
{
    TextStyle resolved = OwnStyle();
    if (group) {
        resolved.size = group->SizeOf(*this);
        // Another member with a lower minimum can bring the shared size below this one's: 28
        // against a minimum of 32 makes both 28.
        resolved.minSize = std::min(resolved.minSize, resolved.size);
    }
    if (!block || !block->Shows(text, resolved, Owner().size))
        block = std::make_shared<TextBlock>(text, resolved, Owner().size);
    return block;
}

float SizeGroup::SizeOf(const Text& member) const
{
    bool isCurrent = size > 0;
    for (Member& each : members) {
        const TextStyle style = each.text->OwnStyle();
        const Vec2 box = each.text->Owner().size;
        if (each.seen != each.text->text || !(each.style == style) || !(each.box == box)) {
            each = {each.text, each.text->text, style, box};
            isCurrent = false;
        }
    }
    if (!isCurrent) {
        size = 0;
        for (const Member& each : members)
            if (!each.seen.empty()) {
                const float fitted = TextBlock(each.seen, each.style, each.box).Size();
                // Zero means that none was found yet; fitted sizes of 42, 36 and 40 give 36.
                size = size == 0 ? fitted : std::min(size, fitted);
            }
    }
    const float own = member.OwnStyle().size;
    // A member without words was skipped above, so its own size may be the smaller: 30 stays 30
    // beside a shared 36.
    return size == 0 ? own : std::min(size, own);
}

} // namespace engine
