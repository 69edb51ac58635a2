/*
 * Builds the dialogs, the toast and the loading overlay in code, as object trees whose view
 * components are given pointers to their parts. RegisterAll hands a ResourceFolder one builder per
 * name, and each builder gets its root from NewRoot. The two dialogs share BuildDialog and differ
 * in view type and in the room kept for an error code. Dialog and toast texts start empty; the
 * loading text is localised once, when the overlay is built.
 */
#include "foundation/startup/FoundationTemplates.h"

#include "foundation/dialogs/AlertDialogButton.h"
#include "foundation/dialogs/AlertDialogView.h"
#include "foundation/dialogs/ErrorAlertDialogView.h"
#include "foundation/dialogs/ToastView.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/overlay/APILoadingView.h"
#include "foundation/resources/ResourceFolder.h"
#include "foundation/theme/Theme.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"

#include <stdexcept>

namespace foundation {

using platform::runtime::SceneObject;
using platform::runtime::Vector2;
using platform::ui::Button;
using platform::ui::Image;
using platform::ui::RectTransform;
using platform::ui::Text;
using TextRole = Theme::TextRole;
using ButtonRole = Theme::ButtonRole;

namespace {

// The dialog box: centred, wide enough for two buttons, tall enough for a five-line message.
constexpr float BOX_WIDTH = 864;
constexpr float BOX_HEIGHT = 720;
constexpr float BOX_PADDING = 56;
constexpr float TITLE_HEIGHT = 132;
constexpr float CODE_HEIGHT = 56;
constexpr float CONFIRM_WIDTH = 560;
constexpr float ROW_GAP = 24;

constexpr float TOAST_WIDTH = 760; // until the text sizes it
constexpr float TOAST_HEIGHT = 112;
constexpr float TOAST_FROM_BOTTOM = 280;
constexpr float TOAST_ALPHA = 0.92f;

constexpr float OVERLAY_DIM_ALPHA = 0.35f;
constexpr Vector2 OVERLAY_CARD{520, 200};

// A null parent puts the new object at the runtime's top level, which needs a current runtime;
// with a parent the runtime is not consulted.
SceneObject& NewRoot(SceneObject* parent, const std::string& name) {
    if (parent) {
        return parent->CreateChild(name);
    }
    auto* runtime = platform::runtime::Runtime::Current();
    if (!runtime) {
        throw std::logic_error("A template was built before the runtime exists");
    }
    return runtime->CreateObject(name);
}

AlertDialogButton& DialogButton(SceneObject& box, const std::string& category, const std::string& name,
                                AlertDialogType type, ButtonRole role, float width, Vector2 position) {
    Button& button = Theme::PillButton(box, name, category, "", role, width, position);
    SceneObject& object = button.GetSceneObject();
    auto& dialogButton = object.AddComponent<AlertDialogButton>();
    dialogButton.type = type;
    dialogButton.button = &button;
    dialogButton.backgroundImage = object.GetComponent<Image>();
    // The text is found by the child name "Label" under the pill button, so that name must match
    // what Theme::PillButton creates. If there is no such child, the field is null.
    SceneObject* label = object.FindChild("Label");
    dialogButton.Label = label ? label->GetComponent<Text>() : nullptr;
    return dialogButton;
}

// Both dialogs: dim, box, title, message, buttons; withCode leaves room for the code line.
template <class TView> SceneObject& BuildDialog(SceneObject* parent, const std::string& category, bool withCode) {
    // The category names the root and also goes to the buttons, so "YesButton" in one dialog is
    // told from "YesButton" in the other by its category.
    SceneObject& root = NewRoot(parent, category);
    Theme::Stretch(root);
    auto& view = root.AddComponent<TView>();

    Image& dim = Theme::Dim(root, "Background");
    auto& backgroundButton = dim.GetSceneObject().AddComponent<Button>();
    backgroundButton.SetCategoryAndName(category, "Background");
    view.Background = &dim;
    view.BackgroundButton = &backgroundButton;

    // The box and its shadow scale together, so both sit under one panel object.
    SceneObject& panel = root.CreateChild("ParentPanel");
    view.ParentPanel = &Theme::Place(panel, {BOX_WIDTH, BOX_HEIGHT});
    Image& card = Theme::Card(panel, "Box", {BOX_WIDTH, BOX_HEIGHT});
    SceneObject& box = card.GetSceneObject();

    // In numbers: inner is 864 - 112 = 752 and top is 360 - 56 = 304, measured from the box's
    // centre. The title fills 304 down to 172, and after the 24 gap the message starts at 148.
    float inner = BOX_WIDTH - 2 * BOX_PADDING;
    float top = BOX_HEIGHT / 2 - BOX_PADDING;
    float buttonsCentre = -BOX_HEIGHT / 2 + BOX_PADDING + Theme::PRIMARY_BUTTON_HEIGHT / 2;
    float messageTop = top - TITLE_HEIGHT - ROW_GAP;
    // The message gives way to what lies below it. Its lower edge is 24 above the buttons, or,
    // with a code line, a further CODE_HEIGHT + SPACE_S up. A taller theme button therefore
    // shrinks the message and leaves the box as it is.
    float messageBottom = buttonsCentre + Theme::PRIMARY_BUTTON_HEIGHT / 2 + ROW_GAP +
                          (withCode ? CODE_HEIGHT + Theme::SPACE_S : 0);

    Text& title = Theme::Label(box, "Title", "", TextRole::Heading, {inner, TITLE_HEIGHT}, {0, top - TITLE_HEIGHT / 2});
    title.SetBold(true);
    view.Title = &title;
    view.Message = &Theme::Label(box, "Message", "", TextRole::Body, {inner, messageTop - messageBottom},
                                 {0, (messageTop + messageBottom) / 2}, Theme::TEXT_SECONDARY);
    // A compile-time test, so ErrorCode is not looked for in the plain dialog's view. It has to
    // agree with withCode: the flag reserves the room, this branch fills it.
    if constexpr (std::is_same_v<TView, ErrorAlertDialogView>) {
        // The code line starts 24 above the buttons and is 56 high, which leaves exactly SPACE_S
        // between it and the message.
        float codeCentre = buttonsCentre + Theme::PRIMARY_BUTTON_HEIGHT / 2 + ROW_GAP + CODE_HEIGHT / 2;
        Text& code = Theme::Label(box, "ErrorCode", "", TextRole::Caption, {inner, CODE_HEIGHT}, {0, codeCentre},
                                  Theme::TEXT_DISABLED);
        code.SetWrap(false);
        view.ErrorCode = &code;
    }

    // Half is (752 - 24) / 2 = 364, and the centres are at -194 and 194. No covers -376 to -12 and
    // Yes 12 to 376, so the pair fills the inner width with the 24 gap in the middle.
    float half = (inner - ROW_GAP) / 2;
    // Yes, the primary answer, on the right where the thumb rests; No beside it.
    view.NoButton = &DialogButton(box, category, "NoButton", AlertDialogType::No, ButtonRole::Secondary, half,
                                  {-(half + ROW_GAP) / 2, buttonsCentre});
    view.YesButton = &DialogButton(box, category, "YesButton", AlertDialogType::Yes, ButtonRole::Primary, half,
                                   {(half + ROW_GAP) / 2, buttonsCentre});
    // Centred on the same row, from -280 to 280, so it overlaps both other buttons: it can be
    // shown in their place but not beside them.
    view.ConfirmButton = &DialogButton(box, category, "ConfirmButton", AlertDialogType::Confirm, ButtonRole::Primary,
                                       CONFIRM_WIDTH, {0, buttonsCentre});
    return root;
}

} // namespace

void FoundationTemplates::RegisterAll(ResourceFolder& folder) {
    // The return type is written out because a lambda would otherwise deduce a plain SceneObject
    // and try to return a copy.
    folder.Register(ALERT_DIALOG, [](SceneObject* parent) -> SceneObject& { return BuildAlertDialog(parent); });
    folder.Register(ERROR_ALERT_DIALOG, [](SceneObject* parent) -> SceneObject& { return BuildErrorAlertDialog(parent); });
    folder.Register(TOAST, [](SceneObject* parent) -> SceneObject& { return BuildToast(parent); });
    folder.Register(API_LOADING, [](SceneObject* parent) -> SceneObject& { return BuildAPILoadingPanel(parent); });
}

SceneObject& FoundationTemplates::BuildAlertDialog(SceneObject* parent) {
    return BuildDialog<AlertDialogView>(parent, ALERT_DIALOG, false);
}

SceneObject& FoundationTemplates::BuildErrorAlertDialog(SceneObject* parent) {
    return BuildDialog<ErrorAlertDialogView>(parent, ERROR_ALERT_DIALOG, true);
}

SceneObject& FoundationTemplates::BuildToast(SceneObject* parent) {
    SceneObject& root = NewRoot(parent, TOAST);
    RectTransform& rect = RectTransform::Of(root);
    // Anchored to the middle of the parent's bottom edge with the pivot at the toast's centre. The
    // centre is thus 280 above that edge, and the toast covers 224 to 336 whatever the screen's
    // height.
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({TOAST_WIDTH, TOAST_HEIGHT});
    rect.SetAnchoredPosition({0, TOAST_FROM_BOTTOM});
    auto& group = platform::ui::CanvasGroup::Of(root);
    // A toast tells, it does not stop a tap.
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    auto& pill = root.AddComponent<Image>();
    Theme::Color back = Theme::TEXT_PRIMARY;
    back.a = TOAST_ALPHA;
    pill.SetColor(back);
    // Half the height, 56, rounds the ends fully. A change to the toast's height at run time would
    // need a new radius to keep that shape.
    pill.SetCornerRadius(TOAST_HEIGHT / 2);
    pill.SetRaycastTarget(false);
    Text& text = Theme::Label(root, "ToastText", "", TextRole::Body, {TOAST_WIDTH - 2 * Theme::SPACE_L, TOAST_HEIGHT},
                              {}, Theme::ON_PRIMARY);
    text.SetWrap(false);
    auto& view = root.AddComponent<ToastView>();
    view.SetFields(&group, &text);
    return root;
}

SceneObject& FoundationTemplates::BuildAPILoadingPanel(SceneObject* parent) {
    SceneObject& root = NewRoot(parent, "APILoading");
    Theme::Stretch(root);
    // APILoadingView sits on the root and the UIView on the child, so showing and hiding is done
    // on the child and not on the object that carries the controlling component.
    auto& loading = root.AddComponent<APILoadingView>();

    SceneObject& panelObject = root.CreateChild(API_LOADING);
    Theme::Stretch(panelObject);
    auto& panel = panelObject.AddComponent<platform::ui::UIView>();
    panel.SetCategoryAndName(APILoadingView::VIEW_CATEGORY, APILoadingView::VIEW_NAME);
    panel.SetShowAnimation(platform::ui::UIViewAnimation::Fade());
    panel.SetHideAnimation(platform::ui::UIViewAnimation::Fade());

    Image& dim = Theme::Dim(panelObject, "Dim");
    // Replaces the alpha that Theme::Dim gave, for this overlay alone; the dialogs keep the
    // theme's value.
    dim.SetAlpha(OVERLAY_DIM_ALPHA);
    Image& card = Theme::Card(panelObject, "Card", OVERLAY_CARD);
    Text& text = Theme::Label(card.GetSceneObject(), "LoadingText", LocalizeManager::GetLocalize(LOADING_TEXT_KEY),
                              TextRole::Heading, {OVERLAY_CARD.x - 2 * Theme::SPACE_L, OVERLAY_CARD.y}, {},
                              Theme::PRIMARY);
    text.SetWrap(false);
    loading.SetFields(&panel, &text);
    // Comes after the panel and text have been handed over, so the overlay is complete but hidden
    // until something shows it.
    panel.Hide(true);
    return root;
}

APILoadingView& FoundationTemplates::AddAPILoadingPanel(SceneObject& masterCanvas) {
    // The dereference relies on BuildAPILoadingPanel putting APILoadingView on the root it
    // returns; moving the component to a child would make this pointer null.
    return *BuildAPILoadingPanel(&masterCanvas).GetComponent<APILoadingView>();
}

} // namespace foundation
