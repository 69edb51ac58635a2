/*
 * Bumps the UI version whenever the mask turns on or off.
 */
#include "platform/ui/RectMask.h"

#include "platform/ui/UIVersion.h"

namespace platform::ui {

void RectMask::OnEnable() { UIVersion::Bump(); }
void RectMask::OnDisable() { UIVersion::Bump(); }

} // namespace platform::ui
