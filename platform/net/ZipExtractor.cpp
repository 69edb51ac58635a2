/*
 * Unpacks a zip archive held in memory into a folder, replacing what was there. Extract opens the
 * archive, filters the entry names, and writes the accepted files into a temporary folder beside
 * the target. Only after the last entry is written does that folder take the target's place, so an
 * error while unpacking leaves the old content as it was. Entry count, entry size and total size
 * are limited, and breaking a limit throws, while an unacceptable name is just skipped.
 */
#include "platform/net/ZipExtractor.h"

#include <zip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace platform::net {

namespace fs = std::filesystem;

namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// Opens the archive read-only over the caller's bytes. The 0 argument means libzip neither copies
// nor frees them, so data must outlive the returned Archive.
Archive Open(const Bytes& data) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(data.data(), data.size(), 0, &error);
    if (!source) {
        // Copied first, because the text belongs to the error object that is finished next.
        std::string message = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw ZipError("Cannot read the archive: " + message);
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive) {
        // A successful open takes over the source; after a failed one it is still ours to free.
        zip_source_free(source);
        std::string message = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw ZipError("Cannot read the archive: " + message);
    }
    zip_error_fini(&error);
    // Discarding closes the archive without writing anything back.
    return Archive(archive, &zip_discard);
}

// Whether `inner` lies strictly inside `outer`, comparing normalised components.
bool LiesInside(const fs::path& outer, const fs::path& inner) {
    // Purely lexical, with no disk access. Inside "/package", "/package/a/../b.txt" becomes
    // "/package/b.txt" and passes, while "/package/../x" becomes "/x" and fails at the second
    // component.
    fs::path a = outer.lexically_normal();
    fs::path b = inner.lexically_normal();
    auto ai = a.begin();
    auto bi = b.begin();
    for (; ai != a.end(); ++ai, ++bi) {
        if (ai->empty() && std::next(ai) == a.end()) {
            break; // a trailing separator of the folder
        }
        if (bi == b.end() || *ai != *bi) {
            return false;
        }
    }
    // Something must remain after the outer part: "/package" itself has nothing left and
    // "/package/" only an empty component, so both are refused.
    return bi != b.end() && !bi->empty();
}

bool IsLinkEntry(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &opsys, &attributes) != 0) {
        return false;
    }
    // Archives made on Unix keep the file mode in the upper 16 bits: 0xA1FF0000 shifted gives
    // 0xA1FF, octal 120777, a symbolic link.
    return opsys == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

// Owns a new folder next to the target and deletes it with its content on destruction, unless
// Release was called. Being in the same parent directory lets the final rename work without
// copying files.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const fs::path& target) {
        fs::path parent = target.parent_path();
        std::error_code ec;
        fs::create_directories(parent, ec);
        // Appended piecewise: GCC 12 at -O3 misreads "." + name + "..." as an overlapping copy.
        std::string leaf = ".";
        leaf.append(target.filename().string()).append(".unzip-XXXXXX");
        std::string pattern = (parent / leaf).string();
        // mkdtemp replaces the X's in place, so for target "/data/pkg" the folder is
        // "/data/.pkg.unzip-" plus six characters.
        if (!mkdtemp(pattern.data())) {
            throw ZipError("Cannot create a folder beside " + target.string() + ": " + std::strerror(errno));
        }
        path = pattern;
    }
    ~TemporaryFolder() {
        if (!path.empty()) {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    }
    void Release() { path.clear(); }

    fs::path path;
};

// Copies one entry to target in buffer-sized pieces. total runs on across the entries of one
// Extract call. A throw may leave a partial file, which goes away with the temporary folder.
void WriteEntry(zip_t* archive, zip_uint64_t index, const fs::path& target, const ZipLimits& limits,
                std::uint64_t& total) {
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> in(zip_fopen_index(archive, index, 0), &zip_fclose);
    if (!in) {
        throw ZipError(std::string("Cannot read an entry: ") + zip_strerror(archive));
    }
    // O_NOFOLLOW: nothing is written through a link, even one that should not be there.
    int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw ZipError("Cannot write " + target.string() + ": " + std::strerror(errno));
    }
    char buffer[ZipExtractor::BUFFER_SIZE];
    std::uint64_t written = 0;
    for (;;) {
        zip_int64_t count = zip_fread(in.get(), buffer, sizeof buffer);
        if (count < 0) {
            ::close(fd);
            throw ZipError(std::string("Cannot read an entry: ") + zip_file_strerror(in.get()));
        }
        if (count == 0) {
            break;
        }
        // Both counters grow before the piece is written, so bytes beyond a limit never reach the
        // disk. Reaching a limit exactly is allowed.
        written += static_cast<std::uint64_t>(count);
        total += static_cast<std::uint64_t>(count);
        // Counted as read, not as declared: the header's sizes are the archive's word only.
        if (written > limits.maxEntryBytes || total > limits.maxTotalBytes) {
            ::close(fd);
            throw ZipError("Archive entry too large: " + target.filename().string());
        }
        // write may take less than asked: if it takes 1000 of 4096 bytes, the next round writes
        // the other 3096 from offset 1000.
        for (zip_int64_t done = 0; done < count;) {
            ssize_t n = ::write(fd, buffer + done, static_cast<size_t>(count - done));
            if (n < 0) {
                ::close(fd);
                throw ZipError("Cannot write " + target.string() + ": " + std::strerror(errno));
            }
            done += n;
        }
    }
    // Some file systems report a failed write only at close.
    if (::close(fd) != 0) {
        throw ZipError("Cannot write " + target.string() + ": " + std::strerror(errno));
    }
}

} // namespace

bool ZipExtractor::IsSafeEntryName(const std::string& name) {
    // A leading slash has to be caught here, because joining an absolute path with operator/ would
    // drop the "/package" part.
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) {
        return false;
    }
    return LiesInside(fs::path("/package"), fs::path("/package") / name);
}

// Opens the archive and closes it again; the entries' contents are not read, so a damaged entry
// can still make Extract fail.
bool ZipExtractor::IsReadable(const Bytes& data) {
    try {
        Open(data);
        return true;
    } catch (const ZipError&) {
        return false;
    }
}

std::vector<std::string> ZipExtractor::Extract(const std::string& folder, const Bytes& data, const ZipLimits& limits) {
    Archive archive = Open(data);
    zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries) {
        throw ZipError("Archive has too many entries: " + std::to_string(count));
    }
    const fs::path target = fs::path(folder).lexically_normal();
    std::vector<std::string> written;
    // An empty archive returns before anything on disk is touched, so an existing target stays.
    if (count == 0) {
        return written;
    }
    TemporaryFolder temporary(target);
    std::uint64_t total = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        // Raw: names are taken as UTF-8 whether or not the entry carries the UTF-8 flag.
        const char* rawName = zip_get_name(archive.get(), i, ZIP_FL_ENC_RAW);
        if (!rawName) {
            throw ZipError(std::string("Cannot read an entry name: ") + zip_strerror(archive.get()));
        }
        const std::string name = rawName;
        if (!IsSafeEntryName(name) || IsLinkEntry(archive.get(), i)) {
            // Skipped entries do not fail the extraction; they are merely absent from the returned
            // list.
            continue;
        }
        const fs::path path = (temporary.path / name).lexically_normal();
        if (!LiesInside(temporary.path, path)) {
            continue;
        }
        std::error_code ec;
        // Files may come without a directory entry of their own, so parents are created for each
        // path. For a name ending in '/', the parent path is the directory itself.
        fs::create_directories(path.parent_path(), ec);
        if (ec) {
            throw ZipError("Cannot create folder " + path.parent_path().string() + ": " + ec.message());
        }
        if (name.back() == '/') {
            continue; // a directory entry
        }
        zip_stat_t stat;
        // Refuses an oversized entry by its declared size before its file is created; WriteEntry
        // still counts the real bytes.
        if (zip_stat_index(archive.get(), i, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
            stat.size > limits.maxEntryBytes) {
            throw ZipError("Archive entry too large: " + name);
        }
        WriteEntry(archive.get(), i, path, limits, total);
        written.push_back(name);
    }
    // With only directories or skipped entries nothing was written, so the old target is kept and
    // the temporary folder is deleted.
    if (written.empty()) {
        return written;
    }
    std::error_code ec;
    // The old folder has to go first, since rename does not replace a directory that has content.
    fs::remove_all(target, ec);
    fs::rename(temporary.path, target, ec);
    if (ec) {
        throw ZipError("Cannot move the package into " + target.string() + ": " + ec.message());
    }
    // The files now belong to target, so the destructor has nothing to delete.
    temporary.Release();
    return written;
}

} // namespace platform::net
