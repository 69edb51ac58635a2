/*
 * Turns a store error into a log entry and a stopped start: the error's kind selects the title and
 * message, and the message's placeholders are filled before the scene is registered.
 */
#include "app/DamagedStoreStart.h"

#include "backend/store/DamagedStoreError.h"
#include "backend/store/StoreCheck.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/startup/AppScenes.h"
#include "platform/runtime/Log.h"

#include <string>
#include <utility>

namespace app {

using backend::store::DamagedStoreError;
using foundation::LocalizeManager;

namespace {

// The tables' texts take the file and the commands by position.
std::string Filled(std::string text, const std::string (&values)[4]) {
    for (size_t i = 0; i < 4; ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // The search goes on behind the inserted value, so a mark that occurs several times is
        // filled each time, and a value containing its own mark cannot make the loop run forever.
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + values[i].size())) {
            text.replace(at, mark.size(), values[i]);
        }
    }
    return text;
}

} // namespace

void DamagedStoreStart::Register(platform::runtime::Runtime& runtime, const DamagedStoreError& error) {
    platform::runtime::Log::Error(error.what());
    const bool damaged = error.GetKind() == DamagedStoreError::Kind::Damaged;
    // The order is fixed by the tables' texts: {0} is the store file, {1} the recover command, {2}
    // the backup command and {3} the marker's path.
    const std::string values[4] = {error.File().string(), error.RecoverCommand(), error.BackupCommand(),
                                   backend::store::StoreCheck::MarkerOf(error.File()).string()};
    foundation::AppScenes::RegisterStopped(
        runtime, LocalizeManager::GetLocalize(damaged ? DAMAGED_TITLE_KEY : EMPTIED_TITLE_KEY),
        Filled(LocalizeManager::GetLocalize(damaged ? DAMAGED_MESSAGE_KEY : EMPTIED_MESSAGE_KEY), values),
        LocalizeManager::GetLocalize(QUIT_KEY));
}

} // namespace app
