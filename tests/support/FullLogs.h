#pragma once

/// Gives the running game twenty logs of that many rows, as a well-equipped cat's quests would: each row with a
/// message and a status of its own, and equipment that changes now and then.
void FillLogs(int rows);
