#pragma once

#include "foundation/dialogs/AlertDialogButtonType.h"
#include "foundation/dialogs/AlertDialogView.h"
#include "foundation/resources/ResourceTemplate.h"
#include "platform/runtime/Handle.h"
#include "platform/tween/TweenHandle.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace foundation {

class AlertDialogButton;

// Owns one dialog instance on the master canvas and wires it. Handlers hold the builder, so it
// lives as long as its dialog does; nobody needs to keep the returned pointer.
class AlertDialogBuilder : public std::enable_shared_from_this<AlertDialogBuilder> {
public:
    static constexpr const char* TEMPLATE_PATH = "AlertDialog";
    static constexpr const char* DEFAULT_MESSAGE = "Caution!";
    static constexpr const char* YES_KEY = "alert_dialog_yes";
    static constexpr const char* NO_KEY = "alert_dialog_no";
    static constexpr const char* CONFIRM_KEY = "alert_dialog_confirm";
    static constexpr const char* POPUP_SOUND_CATEGORY = "General";
    static constexpr const char* POPUP_SOUND = "alert_dialogue_popup_sfx";
    static constexpr float DIM_ALPHA = 0.6f;

    // A new dialog from the "AlertDialog" template (loaded once per run), all buttons hidden.
    // Throws when the template is missing or the scene has no master canvas.
    static std::shared_ptr<AlertDialogBuilder> Create();
    virtual ~AlertDialogBuilder() = default;
    AlertDialogBuilder(const AlertDialogBuilder&) = delete;
    AlertDialogBuilder& operator=(const AlertDialogBuilder&) = delete;

    AlertDialogBuilder& SetTitle(const std::string& title);
    AlertDialogBuilder& SetMessage(const std::string& message);
    AlertDialogBuilder& SetSizeTitle(int size);
    AlertDialogBuilder& SetSizeMessage(int size);
    // Shows the button of buttonType with name (null: the type's localised default; the empty
    // text stays empty); a tap runs onClickCallback, then Hide(). Throws std::invalid_argument
    // for State.
    AlertDialogBuilder& SetButton(const std::optional<std::string>& name, AlertDialogButtonType buttonType,
                                  std::function<void()> onClickCallback);
    // Yes leaves or deletes something: the safe No becomes the filled button, Yes the pale one.
    AlertDialogBuilder& SetYesDestructive();
    AlertDialogBuilder& SetActiveDismiss(bool isActive);
    AlertDialogBuilder& SetActionDismiss(std::function<void()> onClickCallback);
    AlertDialogBuilder& Show();
    // Animates away, deactivates, runs callback and (auto-kill) destroys. A dialog whose scene
    // has gone runs callback at once.
    AlertDialogBuilder& Hide(std::function<void()> callback = {});
    AlertDialogBuilder& SetAutoKill(bool isAuto);
    AlertDialogBuilder& ShowAndAutoDestroy();
    void Kill();
    // Ends the builder's use; releases nothing.
    virtual void Dispose();

    AlertDialogView* View() const { return view.Get(); }
    const std::vector<AlertDialogButton*>& ActiveButtons() const { return activeButtonList; }
    bool IsAutoKill() const { return isAutoKill; }
    bool IsDisposed() const { return disposed; }

protected:
    explicit AlertDialogBuilder(AlertDialogView& dialogView);

    // Copies a template onto the master canvas, loading it first when the class has not yet.
    template <class TView> static TView& CreateInstance(ResourceTemplate<TView>& held, bool& inited, const char* path);
    void SetButtonsTappable(bool tappable);

private:
    platform::runtime::Handle<AlertDialogView> view;
    std::vector<AlertDialogButton*> allButtonList;
    std::vector<AlertDialogButton*> activeButtonList;
    std::map<AlertDialogButtonType, AlertDialogButton*> allButtonDict;
    bool isAutoKill = true;
    bool disposed = false;
    // The show animation, stopped by Hide so that its end cannot make the buttons tappable again.
    platform::tween::TweenHandle showFade;
    platform::tween::TweenHandle showScale;

    static inline ResourceTemplate<AlertDialogView> dialogTemplate;
    static inline bool isInited = false;
};

} // namespace foundation

#include "foundation/resources/ResourceManager.h"
#include "foundation/theme/SceneObjectUtil.h"

namespace foundation {

template <class TView>
TView& AlertDialogBuilder::CreateInstance(ResourceTemplate<TView>& held, bool& inited, const char* path) {
    if (!inited) {
        held = ResourceManager::Instance().Load<TView>(path);
        // A missing template is not held, so a later registration can still serve.
        inited = static_cast<bool>(held);
    }
    return SceneObjectUtil::Instance().AddToMainCanvas(held);
}

} // namespace foundation
