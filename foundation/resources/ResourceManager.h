#pragma once

#include "foundation/providers/PersistentSingleton.h"
#include "foundation/resources/AssetCatalogue.h"
#include "foundation/resources/AssetTraits.h"
#include "foundation/resources/ResourceFolder.h"
#include "platform/backend/Task.h"
#include "platform/runtime/Handle.h"
#include "platform/runtime/SceneObject.h"
#include "platform/rx/Factories.h"
#include "platform/rx/Observable.h"

#include <exception>
#include <string>

namespace foundation {

// The one entry to the app's built-in assets: templates from the resource folder by path, and
// text assets and sprites from the asset catalogue by key. Keeps no cache: loading a key twice
// asks the catalogue twice.
class ResourceManager : public PersistentSingleton<ResourceManager> {
public:
    static constexpr const char* DOWNLOAD_SIZE_FAILED = "Get Download size failed because of error: {0}";
    static constexpr const char* CURRENT_CACHE = "Current cache: ";
    static constexpr const char* CACHE_PATH = "Cache path: ";

    using ObjectHandle = platform::runtime::Handle<platform::runtime::SceneObject>;

    // The template at path in the resource folder; null when there is none.
    template <class T> ResourceTemplate<T> Load(const std::string& path) const {
        return ResourceFolder::Instance().Find<T>(path);
    }

    // The catalogue asset under the key; the download-size query runs beside it and only logs a
    // failure. Completes on a worker.
    template <class T> platform::backend::Task<T> LoadAsync(const std::string& path) const;
    // LoadAsync as a stream: one value on the main thread, then completion, or the load's error.
    // The load starts when the stream is subscribed.
    template <class T> platform::rx::Observable<T> LoadObservable(const std::string& path) const;

    // A copy of the catalogue template under the key, with no parent.
    platform::backend::Task<ObjectHandle> InstantiateAsync(const std::string& path) const;
    platform::rx::Observable<ObjectHandle> InstantiateObservable(const std::string& path) const;

    // Logs the catalogue's download cache.
    void CheckCache() const;
    void ClearCache() const;

private:
    // Starts the size query and logs its failure.
    static void QueryDownloadSize(const std::string& path);
    template <class T>
    static platform::rx::Observable<T> ToObservable(std::function<platform::backend::Task<T>()> start);
};

template <class T> platform::backend::Task<T> ResourceManager::LoadAsync(const std::string& path) const {
    platform::backend::Task<AssetData> load = AssetCatalogue::Instance().Get().Load(path);
    QueryDownloadSize(path);
    return load.ContinueWith([](const platform::backend::Task<AssetData>& done) { return AssetTraits<T>::From(done.Result()); });
}

template <class T> platform::rx::Observable<T> ResourceManager::LoadObservable(const std::string& path) const {
    return ToObservable<T>([path] { return ResourceManager::Instance().LoadAsync<T>(path); });
}

template <class T>
platform::rx::Observable<T> ResourceManager::ToObservable(std::function<platform::backend::Task<T>()> start) {
    return platform::rx::FromAsync<T>([start = std::move(start)](platform::rx::AsyncValueFn<T> onValue,
                                                                 platform::rx::AsyncErrorFn onError) {
               platform::backend::Task<T> task;
               try {
                   task = start();
               } catch (...) {
                   onError(std::current_exception());
                   return;
               }
               task.ContinueWith([onValue, onError](const platform::backend::Task<T>& done) {
                   if (done.IsCompletedSuccessfully()) {
                       onValue(done.Result());
                   } else {
                       onError(done.Error());
                   }
               });
           })
        .ObserveOnMainThread();
}

} // namespace foundation
