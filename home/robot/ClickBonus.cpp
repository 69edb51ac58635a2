/*
 * Keeps the tap count in the default preference store, while the caller holds the running value
 * and passes it by reference.
 */
#include "home/robot/ClickBonus.h"

#include "platform/prefs/Preferences.h"

namespace home {

int64_t ClickBonus::Read() { return platform::prefs::Preferences::Default().GetInt(KEY, 0); }

bool ClickBonus::CountTap(int64_t& clickBonus) {
    ++clickBonus;
    platform::prefs::Preferences& store = platform::prefs::Preferences::Default();
    store.SetInt(KEY, clickBonus);
    store.Save();
    // Passing in 4999 gives true; passing in 5000 gives false.
    return clickBonus == AWARD_TAP_COUNT;
}

void ClickBonus::Reset() { platform::prefs::Preferences::Default().SetInt(KEY, 0); }

} // namespace home
