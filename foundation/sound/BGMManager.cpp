/*
 * Sets Volume, whose subscription from Awake passes it to the player, then stores the switch.
 */
#include "foundation/sound/BGMManager.h"

#include "foundation/database/PreferencesExtension.h"

namespace foundation {

void BGMManager::SetVolume(bool isON) {
    Volume.SetValue(isON ? MAX_VOLUME : 0);
    PreferencesExtension::SetBool(PREFERENCE_KEY, isON);
}

} // namespace foundation
