#pragma once

#include "platform/runtime/Component.h"

#include <string>
#include <vector>

namespace platform::runtime {
class Runtime;
}

namespace platform::ui {

// The root of a UI tree that is drawn and hit-tested. Root canvases (no Canvas above them) are
// drawn by sort order, lower first; equal orders keep scene order (the active scene, then the
// persistent one). A Canvas stretches its RectTransform over the logical canvas when added. The
// object's tag names it: the app puts dialogs on the canvas tagged "MasterCanvas".
class Canvas : public runtime::Component {
public:
    static constexpr const char* MASTER_CANVAS_TAG = "MasterCanvas";

    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int value);

    // Active root canvases, back to front.
    static std::vector<Canvas*> RootCanvases(runtime::Runtime& runtime);
    // The active canvas whose object carries the tag, or nullptr.
    static Canvas* FindByTag(runtime::Runtime& runtime, const std::string& tag);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortOrder = 0;
};

} // namespace platform::ui
