// What the records probe meets on other systems, loaded into it by LD_PRELOAD:
// - ZEMBRIT_SWAP_FROM and ZEMBRIT_SWAP_TO: another writer at the moment a save has written its
//   new file. At the first fsync of the process, the file FROM is renamed over TO, as a game that
//   writes without the records lock would do it then.
// - ZEMBRIT_NO_TMPFILE: a file system that makes no file without a name (O_TMPFILE), as NFS.
// - ZEMBRIT_FSYNC_LOG: a file to which every fsync adds the inode number of the file it syncs.
// - ZEMBRIT_FSYNC_FAILS: a disk that fails every sync (EIO).

// The system's own declarations, not the checking wrappers that would stand in for them.
#undef _FORTIFY_SOURCE

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

template <typename Function> Function real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

int openAt(const char* name, int folder, const char* path, int flags, va_list arguments)
{
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(arguments, mode_t) : 0;
    if ((flags & O_TMPFILE) == O_TMPFILE && std::getenv("ZEMBRIT_NO_TMPFILE")) {
        errno = EOPNOTSUPP;
        return -1;
    }
    using OpenAt = int (*)(int, const char*, int, ...);
    return real<OpenAt>(name)(folder, path, flags, mode);
}

} // namespace

extern "C" int fsync(int descriptor)
{
    static bool swapped = false;
    const char* from = std::getenv("ZEMBRIT_SWAP_FROM");
    const char* to = std::getenv("ZEMBRIT_SWAP_TO");
    if (!swapped && from && to) {
        swapped = true;
        std::rename(from, to);
    }
    if (const char* log = std::getenv("ZEMBRIT_FSYNC_LOG")) {
        struct stat synced{};
        if (fstat(descriptor, &synced) == 0) {
            if (std::FILE* file = std::fopen(log, "a")) {
                std::fprintf(file, "%llu\n", static_cast<unsigned long long>(synced.st_ino));
                std::fclose(file);
            }
        }
    }
    if (std::getenv("ZEMBRIT_FSYNC_FAILS")) {
        errno = EIO;
        return -1;
    }
    using Fsync = int (*)(int);
    static const auto fsyncOfTheSystem = real<Fsync>("fsync");
    return fsyncOfTheSystem(descriptor);
}

extern "C" int openat(int folder, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const int result = openAt("openat", folder, path, flags, arguments);
    va_end(arguments);
    return result;
}

extern "C" int openat64(int folder, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const int result = openAt("openat64", folder, path, flags, arguments);
    va_end(arguments);
    return result;
}
