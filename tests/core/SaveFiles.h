#pragma once

#include "core/save/Compressor.h"
#include "core/save/Cryptor.h"
#include "support/Game.h"

#include <fstream>
#include <iterator>

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string EncodeSave(std::string_view json)
{
    return Cryptor::Encrypt(Compressor::Compress(json));
}

/// Cuts the power and starts again from a save with these bytes.
inline void StartFromFile(Game& game, std::string_view bytes)
{
    game.Kill();
    WriteFile(game.SaveFile(), bytes);
    game.Start();
    game.WaitForFade();
}

/// The text needs only the members that differ from a new game.
inline void StartFromJson(Game& game, std::string_view json)
{
    StartFromFile(game, EncodeSave(json));
}
