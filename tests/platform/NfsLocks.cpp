// Stands in for flock(2) as a client of a network file system has it, for the real executable (by LD_PRELOAD). The
// locks are the kernel's own, but an exclusive one needs a descriptor that is open for writing, since the client
// takes it as a lock of the whole file on the server. With NFS_LOCKS=none, as where the server runs no lock manager,
// no lock can be had at all.
#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>

extern "C" int flock(int descriptor, int operation)
{
    static const auto kernels = reinterpret_cast<int (*)(int, int)>(dlsym(RTLD_NEXT, "flock"));
    const char* locks = std::getenv("NFS_LOCKS");
    const int flags = fcntl(descriptor, F_GETFL);
    if (locks && std::string_view(locks) == "none")
        errno = ENOLCK;
    else if (flags >= 0 && (operation & LOCK_EX) && (flags & O_ACCMODE) == O_RDONLY)
        errno = EBADF;
    else
        return kernels(descriptor, operation);
    return -1;
}
