#pragma once

/// What the ten dungeons share: the loop that walks a whole quest floor by floor and slot by slot.
/// Each dungeon only says what happens in a slot.
class DanjonScript
{
public:
    // Set by a key event that turns the cat back; the quest ends after that slot.
    bool isEventBackHome = false;

    // Simulates a quest down to floor eKai and writes it into the newest log entry.
    void CreateBoukenData(int eKai);

protected:
    DanjonScript(int danjonNumber, int slotsPerFloor) : danjonNumber(danjonNumber), slotsPerFloor(slotsPerFloor) {}
    ~DanjonScript() = default;

    // A floor and an event slot as one number, so that a dungeon can list its key events in a switch.
    static constexpr int At(int floor, int eventSlot) { return floor * 10 + eventSlot; }

private:
    virtual void RunSlot(int floor, int eventSlot) = 0;

    void BeginQuest(int eKai);
    void RunFloor(int floor);
    bool IsCutShort() const;

    int danjonNumber;
    int slotsPerFloor;
};
