/*
 * Opens the database file once and hands it out through one live manager. Awake claims the shared
 * handle first and then opens the file; a failed open is logged and its reason stored, so the
 * scene keeps running and the error surfaces when DB() is called.
 */
#include "foundation/database/DataBaseManager.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

#include <filesystem>
#include <stdexcept>

namespace foundation {

using platform::runtime::Log;

DataBaseManager::DataBaseManager(std::string databaseFileName) : databaseFileName(std::move(databaseFileName)) {}

DataBaseManager& DataBaseManager::Instance() {
    DataBaseManager* live = instance.Get();
    if (!live) {
        throw std::logic_error("DataBaseManager: no database manager exists yet");
    }
    return *live;
}

LocalDatabase& DataBaseManager::DB() const {
    if (!db) {
        throw std::logic_error("DataBaseManager: the local database is not open: " + openFailure);
    }
    return *db;
}

void DataBaseManager::Awake() {
    // A second manager leaves before it touches the handle or the file, so its own db stays null.
    if (instance.IsAlive() && instance.Get() != this) {
        GetSceneObject().Destroy();
        return;
    }
    instance = platform::runtime::Handle<DataBaseManager>(this);
    platform::runtime::SceneObject& object = GetSceneObject();
    GetRuntime().DontDestroyOnLoad(object.Parent() ? *object.Parent() : object);
    std::filesystem::path file = std::filesystem::path(GetRuntime().App().DataFolder()) / databaseFileName;
    try {
        db = LocalDatabase::Open(file);
    } catch (const std::exception& e) {
        openFailure = e.what();
        Log::Error("DataBaseManager: " + openFailure);
    }
}

void DataBaseManager::Start() {
    // Awake may have given way to an earlier manager, and such a copy must not log.
    if (instance.Get() == this) {
        Log::Info("DataBasePath : " + GetRuntime().App().DataFolder());
    }
}

} // namespace foundation
