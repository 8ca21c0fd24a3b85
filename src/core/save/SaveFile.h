#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Whole files, handled so that a failure or a kill at any moment loses none. Failures are exceptions.
namespace SaveFile {

/// Nothing when there is no such file. A failure of the disk or the file system is a `std::system_error`, unlike
/// anything that the bytes themselves may cause later.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Writes a new temporary file beside `file`, syncs it and renames it over `file`, making the directory if need be.
/// Whatever else stands beside it is never opened; only the temporary files that an earlier call left are removed,
/// once they have not changed for a minute.
/// Once the rename is done the file is replaced, and a folder that cannot then be synced is only logged.
void Replace(const std::filesystem::path& file, std::string_view bytes);

/// Renames `file` to a free name beside itself and returns that name.
std::filesystem::path SetAside(const std::filesystem::path& file);

/// The system calls that change files, and the one that reads them, so that a test can make each of them fail.
struct SystemCalls
{
    SystemCalls();

    std::function<int(const char* path, int flags)> open;
    /// Makes a new file from a name that ends in "XXXXXX", as mkostemp(3) does.
    std::function<int(char* pattern, int flags)> makeTemporary;
    std::function<long(int descriptor, void* bytes, size_t count)> read;
    std::function<long(int descriptor, const void* bytes, size_t count)> write;
    std::function<int(int descriptor)> fsync;
    std::function<int(int descriptor)> close;
    std::function<int(const char* from, const char* to)> rename;
};

extern SystemCalls systemCalls;

} // namespace SaveFile
