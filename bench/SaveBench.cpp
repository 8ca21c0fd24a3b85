/*
 * Times saving and loading the game, once with the usual logs and once with full ones, and divides
 * both by the time zlib takes on the same record. Figures are printed only if no error was logged
 * meanwhile.
 */
#include "Bench.h"
#include "core/Gfun.h"
#include "core/save/SaveFile.h"
#include "support/FullLogs.h"
#include "support/Game.h"

#include <zlib.h>

namespace {

constexpr int Repeats = 7;
constexpr int UsualLogRows = 300;

/// The yardstick: zlib at level 6 on the record's finished text.
double ZlibMilliseconds()
{
    const std::string text = Gfun::Ins().pd.ToString().substr(std::string_view("Pd ").size());
    std::vector<Bytef> packed(compressBound(text.size()));
    return bench::MedianMilliseconds(Repeats, [&] {
        // compress2 reads the buffer's capacity from length and overwrites it with the packed
        // size, so it is set anew for each repeat.
        uLongf length = packed.size();
        compress2(packed.data(), &length, reinterpret_cast<const Bytef*>(text.data()), text.size(), 6);
    });
}

void MeasureSaving(int rows, const std::string& suffix)
{
    Game game;
    FillLogs(rows);
    SaveFile::systemCalls.fsync = [](int) { return 0; }; // that is the disk's speed, not the game's
    const double save = bench::MedianMilliseconds(Repeats, [] { Gfun::Ins().SaveGameData(); });
    const double load = bench::MedianMilliseconds(Repeats, [] { Gfun::Ins().LoadGameData(); });
    // Undone before the check below can throw.
    SaveFile::systemCalls = {};
    if (!game.log.errors.empty())
        throw std::runtime_error(game.log.errors.front());

    const double zlib = ZlibMilliseconds();
    bench::Report("save_ms" + suffix, save);
    bench::Report("load_ms" + suffix, load);
    bench::Report("save_ratio" + suffix, save / zlib);
    bench::Report("load_ratio" + suffix, load / zlib);
}

const bench::Measurement saving("save", [] {
    MeasureSaving(UsualLogRows, "");
    MeasureSaving(MaxLogRows, "_full");
});

} // namespace
