#include "home/scene/PersonalizePod.h"

#include "platform/prefs/Preferences.h"

namespace home {

void PersonalizePod::SetSaveLatestQuizFormFinish(bool isFinish) { WriteFlag(SAVE_LATEST_QUIZ_FORM_FINISH, isFinish); }

void PersonalizePod::SetSaveLatestQuizTestFinish(bool isFinish) { WriteFlag(SAVE_LATEST_QUIZ_TEST_FINISH, isFinish); }

void PersonalizePod::WriteFlag(const std::string& key, bool isFinish) {
    // No explicit save: the flags reach the file with the store's next save.
    platform::prefs::Preferences::Default().SetString(key, isFinish ? TRUE_TEXT : FALSE_TEXT);
}

} // namespace home
