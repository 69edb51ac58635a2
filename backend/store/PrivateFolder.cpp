/*
 * Makes folders with owner-only permissions and reports failed system calls as filesystem_error
 * with their errno. Own runs Create, then checks and tightens the final folder.
 */
#include "backend/store/PrivateFolder.h"

#include <cerrno>
#include <system_error>
#include <vector>

#include <sys/stat.h>

namespace backend::store {

namespace fs = std::filesystem;

namespace {
[[noreturn]] void Fail(const char* what, const fs::path& folder, int error) {
    throw fs::filesystem_error(what, folder, std::error_code(error, std::generic_category()));
}
} // namespace

void PrivateFolder::Create(const fs::path& folder) {
    std::vector<fs::path> missing;
    // Collects deepest first: for a/b/c where only a exists, missing holds a/b/c, then a/b. A
    // relative path ends at an empty parent, an absolute one at the root, which is its own parent.
    for (fs::path at = folder; !at.empty() && !fs::exists(at); at = at.parent_path()) {
        missing.push_back(at);
        if (at == at.parent_path()) break;
    }
    // Reverse order, since mkdir needs the parent to exist.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // mkdir's mode is narrowed by the umask only; chmod makes it exact.
        if (::mkdir(it->c_str(), 0700) != 0) {
            // This skips the chmod too, so a folder made by another keeps its mode.
            if (errno == EEXIST && fs::is_directory(*it)) continue;   // made meanwhile by someone else
            Fail("cannot create folder", *it, errno);
        }
        if (::chmod(it->c_str(), 0700) != 0) Fail("cannot restrict folder", *it, errno);
    }
}

void PrivateFolder::Own(const fs::path& folder) {
    Create(folder);
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) Fail("cannot inspect folder", folder, errno);
    if (!S_ISDIR(info.st_mode)) Fail("not a folder", folder, ENOTDIR);
    if ((info.st_mode & 0777) != 0700 && ::chmod(folder.c_str(), 0700) != 0) Fail("cannot restrict folder", folder, errno);
}

} // namespace backend::store
