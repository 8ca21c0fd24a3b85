#pragma once

#include "core/Pd.h"
#include "support/Game.h"

#include <optional>

/// The scripted player's dealings with items: what he holds, wears, has made and has strengthened.
/// It reads the record to decide, and changes it only by tapping.
class Wardrobe
{
public:
    explicit Wardrobe(Game& game) : game(game) {}

    static int Held(int itemId);
    static bool IsDivine(int itemId);
    /// The strongest piece of a category that may be worn in any dungeon.
    static std::optional<Gdb::ItemData> Favourite(int sid);

    /// Wears these items, and the best that there is in the other slots.
    void Dress(const std::vector<int>& required);
    void Craft(int recipe);
    /// Merges what can be spared into the best piece of each category, or into the required divine one.
    void Strengthen(const std::vector<int>& required, bool savesRareOres);

    int crafts = 0;
    int syntheses = 0;

private:
    void Equip(int slot, const Gdb::ItemData& item);
    bool TryToRaise(const Gdb::ItemData& piece, bool savesRareOres);
    void Synthesize(const Gdb::ItemData& piece, const Gdb::ItemData& fodder, int ore);
    void Pick(const char* button, const Gdb::ItemData& item);

    Game& game;
};
