/*
 * Creates folders and files that start out with owner-only permissions and tightens ones that
 * already exist. Both entry points create first, then inspect the result, then pass its mode to
 * Narrow. Failures leave through Fail as a filesystem_error carrying the errno value.
 */
#include "platform/runtime/AppPrivateFiles.h"

#include <cerrno>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::runtime {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const char* what, const fs::path& path, int error) {
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

// Only group and other lose their bits: an owner without write access stays so.
void Narrow(const fs::path& path, mode_t mode, mode_t wanted) {
    // A folder at 0755 becomes 0700 and one at 0555 becomes 0500, while 0700 is left untouched
    // without a chmod call.
    if ((mode & 0077) != 0 && ::chmod(path.c_str(), mode & wanted & 07777) != 0) Fail("cannot restrict", path, errno);
}

} // namespace

void AppPrivateFiles::OwnFolder(const fs::path& folder) {
    std::vector<fs::path> missing;
    // Walks upward, so the deepest folder is collected first and the creation loop runs in
    // reverse, parents before children.
    for (fs::path at = folder; !at.empty() && !fs::exists(at); at = at.parent_path()) {
        missing.push_back(at);
        // The root is its own parent, so without this the walk might never end.
        if (at == at.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // EEXIST is fine if another process made the folder in the meantime.
        if (::mkdir(it->c_str(), 0700) != 0 && !(errno == EEXIST && fs::is_directory(*it))) {
            Fail("cannot create folder", *it, errno);
        }
    }
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) Fail("cannot inspect folder", folder, errno);
    if (!S_ISDIR(info.st_mode)) Fail("not a folder", folder, ENOTDIR);
    Narrow(folder, info.st_mode, 0700);
}

void AppPrivateFiles::OwnFile(const fs::path& file) {
    // O_CREAT with 0600: the umask can only narrow it further.
    int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) Fail("cannot open file", file, errno);
    struct stat info {};
    const bool inspected = ::fstat(fd, &info) == 0;
    // Saved now because close may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (!inspected) Fail("cannot inspect file", file, error);
    Narrow(file, info.st_mode, 0600);
}

} // namespace platform::runtime
