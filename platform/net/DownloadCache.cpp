/*
 * Serves downloads from files on disk and goes to the network only when the URL has no file yet.
 * EntryPath maps a URL to its file for both Contains and Load, so the two agree on what is cached.
 * Load does the blocking work, and the Fetch functions wrap it.
 */
#include "platform/net/DownloadCache.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace platform::net {

namespace fs = std::filesystem;

DownloadCache::DownloadCache(std::string folder, Downloader downloader, UrlLocator urlLocator,
                             CacheLocator cacheLocator, Executor executor)
    : folder(std::move(folder)), downloader(std::move(downloader)), urlLocator(std::move(urlLocator)),
      cacheLocator(std::move(cacheLocator)), executor(std::move(executor)) {}

rx::Observable<Bytes> DownloadCache::Fetch(const std::string& url) const {
    return Fetch<Bytes>(url, [](const Bytes& bytes) { return bytes; });
}

std::string DownloadCache::EntryPath(const std::string& url) const {
    return (fs::path(folder) / cacheLocator(urlLocator(url))).string();
}

bool DownloadCache::Contains(const std::string& url) const {
    // With an error code a failed lookup counts as not cached instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(EntryPath(url), ec);
}

Bytes DownloadCache::Load(const std::string& url, const std::function<void(const Bytes&)>& accept) const {
    const std::string path = EntryPath(url);
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) {
        std::ifstream in(path, std::ios::binary);
        Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) {
            throw std::runtime_error("Cannot read cache entry " + path);
        }
        // Stored bytes go through accept too, because Fetch builds its value there.
        accept(bytes);
        return bytes;
    }
    Bytes bytes = downloader(url);
    // Must come before any write: a throw here leaves the folder untouched.
    accept(bytes);
    // Written beside and renamed, so a reader never sees half an entry.
    fs::create_directories(folder, ec);
    // Shared by all caches of the process, so two threads loading the same URL write different
    // part files.
    static std::atomic<unsigned> partCount{0};
    const std::string temporary = path + ".part" + std::to_string(partCount++);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a late write error still shows in the check below.
        out.close();
        if (!out) {
            fs::remove(temporary, ec);
            throw std::runtime_error("Cannot write cache entry " + path);
        }
    }
    fs::rename(temporary, path, ec);
    if (ec) {
        fs::remove(temporary, ec);
        throw std::runtime_error("Cannot store cache entry " + path);
    }
    return bytes;
}

void DownloadCache::Clear() const {
    // A missing folder gives an empty loop, not an exception.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::error_code removeError;
        fs::remove_all(entry.path(), removeError);
    }
}

} // namespace platform::net
