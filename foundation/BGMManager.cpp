/*
 * Sets Volume to MAX_VOLUME or 0 and stores the choice under PREFERENCE_KEY.
 */
#include "foundation/BGMManager.h"

#include "foundation/PreferencesExtension.h"

namespace foundation {

void BGMManager::SetVolume(bool isON) {
    Volume.SetValue(isON ? MAX_VOLUME : 0);
    PreferencesExtension::SetBool(PREFERENCE_KEY, isON);
}

} // namespace foundation
