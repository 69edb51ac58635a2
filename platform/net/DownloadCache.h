#pragma once

#include "platform/net/Bytes.h"
#include "platform/rx/Factories.h"
#include "platform/rx/Observable.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace platform::net {

// A download cache on disk: a key per URL, a file per key in one folder, entries that never
// expire. A fetch reads the entry when there is one, else downloads, accepts and stores it; the
// disk and the network are used on the executor's thread, and the result arrives on the main
// thread. A body the caller's accept function refuses (throws) is not stored.
class DownloadCache {
public:
    using Downloader = std::function<Bytes(const std::string& url)>;          // throws on failure
    using UrlLocator = std::function<std::string(const std::string& url)>;    // url -> key
    using CacheLocator = std::function<std::string(const std::string& key)>;  // key -> file name
    using Executor = std::function<void(std::function<void()> job)>;          // runs job off the main thread

    DownloadCache(std::string folder, Downloader downloader, UrlLocator urlLocator, CacheLocator cacheLocator,
                  Executor executor);

    // One value on the main thread, then completion; or the download's / accept's error.
    template <class T>
    rx::Observable<T> Fetch(const std::string& url, std::function<T(const Bytes&)> accept) const;
    rx::Observable<Bytes> Fetch(const std::string& url) const;

    // Blocking: the bytes of url from the entry or the network, accepted before they are stored.
    Bytes Load(const std::string& url, const std::function<void(const Bytes&)>& accept) const;
    bool Contains(const std::string& url) const;
    std::string EntryPath(const std::string& url) const;
    // Removes every entry of the folder.
    void Clear() const;
    const std::string& Folder() const { return folder; }

private:
    std::string folder;
    Downloader downloader;
    UrlLocator urlLocator;
    CacheLocator cacheLocator;
    Executor executor;
};

template <class T>
rx::Observable<T> DownloadCache::Fetch(const std::string& url, std::function<T(const Bytes&)> accept) const {
    auto self = std::make_shared<DownloadCache>(*this);
    return rx::FromAsync<T>([self, url, accept](rx::AsyncValueFn<T> onValue, rx::AsyncErrorFn onError) {
               self->executor([self, url, accept, onValue, onError] {
                   std::exception_ptr failure;
                   std::shared_ptr<T> value;
                   try {
                       self->Load(url, [&](const Bytes& bytes) { value = std::make_shared<T>(accept(bytes)); });
                   } catch (...) {
                       failure = std::current_exception();
                   }
                   if (failure) {
                       onError(failure);
                   } else {
                       onValue(std::move(*value));
                   }
               });
           })
        .ObserveOnMainThread();
}

} // namespace platform::net
