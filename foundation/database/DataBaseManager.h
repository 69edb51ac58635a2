#pragma once

#include "foundation/database/LocalDatabase.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <memory>
#include <string>

namespace foundation {

// Holds the local SQLite database for the whole run. The first manager to be created becomes
// Instance and survives scene changes (with the object it sits under); a copy in a later scene
// destroys its own object. The database file <data folder>/<databaseFileName> is opened when the
// manager is created, so it is ready before the first repository takes Instance().
class DataBaseManager : public platform::runtime::Component {
public:
    static constexpr const char* DEFAULT_FILE_NAME = "KindCompanion.db";

    explicit DataBaseManager(std::string databaseFileName = DEFAULT_FILE_NAME);

    // The live manager; std::logic_error when no scene has made one.
    static DataBaseManager& Instance();
    static bool HasInstance() { return instance.IsAlive(); }

    // The database; std::logic_error (with the reason) when the file could not be opened.
    LocalDatabase& DB() const;
    const std::string& DatabaseFileName() const { return databaseFileName; }

protected:
    void Awake() override;
    void Start() override;

private:
    static inline platform::runtime::Handle<DataBaseManager> instance;

    std::string databaseFileName;
    std::unique_ptr<LocalDatabase> db;
    std::string openFailure;
};

} // namespace foundation
