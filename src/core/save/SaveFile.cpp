#include "core/save/SaveFile.h"

#include "engine/Folders.h"
#include "engine/Log.h"
#include "engine/TemporaryFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace SaveFile {
namespace {

// Enough for twenty full logs that were stored without compression.
constexpr std::uintmax_t MaxFileBytes = 128 << 20;

[[noreturn]] void Fail(const char* action, const fs::path& path)
{
    const int error = errno;
    throw std::system_error(error, std::generic_category(), std::string("cannot ") + action + " " + path.string());
}

/// What a call that opens a file gave: a descriptor, or -1 with `errno` set.
struct Opened
{
    int descriptor;
};

/// An open file or directory.
class Descriptor
{
public:
    Descriptor(const fs::path& path, int flags, const std::function<int(const char*, int)>& open = systemCalls.open)
        : Descriptor(path, Opened{open(path.c_str(), flags)})
    {}
    Descriptor(const fs::path& path, Opened opened) : path(path), descriptor(opened.descriptor)
    {
        if (descriptor < 0)
            Fail("open", path);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }

    /// Up to `count` bytes, fewer only at the end of the file.
    std::string Read(size_t count)
    {
        std::string bytes(count, '\0');
        size_t done = 0;
        while (done < count) {
            const long got = systemCalls.read(descriptor, bytes.data() + done, count - done);
            if (got > 0)
                done += got;
            else if (got == 0)
                break;
            else if (errno != EINTR)
                Fail("read", path);
        }
        bytes.resize(done);
        return bytes;
    }

    void Write(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const long written = systemCalls.write(descriptor, bytes.data(), bytes.size());
            if (written >= 0)
                bytes.remove_prefix(written);
            else if (errno != EINTR)
                Fail("write", path);
        }
    }

    void SyncAndClose()
    {
        // EINVAL: a file system that has no way to sync.
        if (systemCalls.fsync(descriptor) != 0 && errno != EINVAL)
            Fail("sync", path);
        if (systemCalls.close(std::exchange(descriptor, -1)) != 0)
            Fail("close", path);
    }

private:
    fs::path path;
    int descriptor;
};

void Rename(const fs::path& from, const fs::path& to)
{
    if (systemCalls.rename(from.c_str(), to.c_str()) != 0)
        Fail("rename", from);
}

} // namespace

SystemCalls::SystemCalls()
    : open([](const char* path, int flags) { return ::open(path, flags | O_CLOEXEC); }),
      makeTemporary([](char* pattern, int flags) { return ::mkostemp(pattern, flags | O_CLOEXEC); }), read(::read),
      write(::write), fsync(::fsync), close(::close), rename(std::rename)
{}

SystemCalls systemCalls;

std::optional<std::string> Read(const fs::path& file)
{
    // A link whose target is away is a save that cannot be read, not a missing one.
    if (!fs::exists(fs::symlink_status(file)))
        return std::nullopt;
    const std::uintmax_t size = fs::file_size(file);
    if (size > MaxFileBytes)
        throw std::runtime_error(file.string() + " is too large for a save");
    return Descriptor(file, O_RDONLY, [](const char* path, int flags) { return ::open(path, flags | O_CLOEXEC); })
        .Read(size);
}

// The temporary file is made new, so that nothing which stands beside the save is ever opened: a pipe would hold the
// game, and another file's link would be written through.
void Replace(const fs::path& file, std::string_view bytes)
{
    engine::MakeFolders(file.parent_path());
    // A kill in the middle of a save leaves its temporary file. Before each was new, there was one of a fixed name.
    engine::RemoveStaleTemporaries(file, file.filename().string() + ".tmp");
    std::string temporary = engine::TemporaryPattern(file);
    Descriptor output(temporary, Opened{systemCalls.makeTemporary(temporary.data(), 0)});
    try {
        output.Write(bytes);
        output.SyncAndClose();
        Rename(temporary, file);
    } catch (const std::exception&) {
        ::unlink(temporary.c_str());
        throw;
    }
    try {
        Descriptor(file.parent_path(), O_RDONLY | O_DIRECTORY).SyncAndClose();
    } catch (const std::exception& error) {
        // The save is in place; only a crash of the whole system in the next moments could still take it back.
        engine::Log::Error(std::string("The save is made, but its folder cannot be synced: ") + error.what());
    }
}

fs::path SetAside(const fs::path& file)
{
    for (int number = 1;; ++number) {
        const fs::path aside = file.string() + ".unreadable-" + std::to_string(number);
        if (!fs::exists(fs::symlink_status(aside))) {
            Rename(file, aside);
            return aside;
        }
    }
}

} // namespace SaveFile
