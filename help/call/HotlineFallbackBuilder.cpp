/*
 * Lays the card out from top to bottom with a running offset and hands its widgets to a
 * HotlineFallbackView, which wires them at its first Show. The card's size comes from Height
 * before a row is placed, so a row added in Build needs its height and gap added in Height too.
 * Build leaves the card active; a caller that wants it hidden calls Hide on the returned view.
 */
#include "help/call/HotlineFallbackBuilder.h"

#include "help/call/ContactManager.h"
#include "help/call/HotlineFallbackView.h"
#include "help/sos/SOSLayout.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "quiz/shell/QuizLayout.h"

namespace help {

using foundation::Theme;
using platform::runtime::SceneObject;
using L = SOSLayout;
using Q = quiz::QuizLayout;

// The last term stands for one row whether or not there is a close button, because Close shares
// the retry button's row.
float HotlineFallbackBuilder::Height() {
    return 2 * L::PAD + MESSAGE_HEIGHT + Theme::SPACE_M + 2 * Theme::PRIMARY_BUTTON_HEIGHT + 2 * Theme::SPACE_S +
           Theme::SECONDARY_BUTTON_HEIGHT;
}

HotlineFallbackView& HotlineFallbackBuilder::Build(SceneObject& parent, const std::string& name, float width, float x,
                                                   float y, bool withClose, bool dimmed) {
    SceneObject* holder = &parent;
    if (dimmed) {
        holder = &parent.CreateChild(name + "Dim");
        Theme::Stretch(*holder);
        platform::ui::Image& dim = Theme::Dim(*holder, "Dim");
        dim.SetColor({Theme::DIM.r, Theme::DIM.g, Theme::DIM.b, Theme::DIM_ALPHA});
    }
    SceneObject& card = L::Card(*holder, name, {width, Height()}, x, y);
    // The view sits on the object that Show and Hide switch. With dimmed that is the holder, so
    // hiding the card also takes away the dim that would otherwise go on catching taps.
    auto& view = (dimmed ? *holder : card).AddComponent<HotlineFallbackView>();
    const float inner = width - 2 * L::PAD;
    float at = L::PAD;
    platform::ui::Text& message =
        Q::LeftLabel(card, "Message", "", Theme::TextRole::Body, {inner, MESSAGE_HEIGHT}, L::PAD, at);
    message.SetVerticalAlignment(platform::ui::TextVerticalAlignment::Top);
    view.messageText = &message;
    at += MESSAGE_HEIGHT + Theme::SPACE_M;
    view.abuseHelpButton = &L::CallPill(card, name + "AbuseHelp", "sos_call_abuse_help_button", inner, L::PAD, at,
                                        ContactManager::AbuseHelpPhone);
    at += Theme::PRIMARY_BUTTON_HEIGHT + Theme::SPACE_S;
    view.mentalHealthButton = &L::CallPill(card, name + "MentalHealth", "sos_call_mental_health_button", inner, L::PAD,
                                           at, ContactManager::MentalHealthPhone);
    at += Theme::PRIMARY_BUTTON_HEIGHT + Theme::SPACE_S;
    // Two buttons split the row around one gap: an inner width of 400 with a gap of 20 would give
    // 190 each, the second starting 210 past the padding. Alone, the retry button takes the full
    // width.
    const float rowWidth = withClose ? (inner - Theme::SPACE_S) / 2 : inner;
    view.retryButton = &L::Pill(card, name + "Retry", "sos_retry_button", Theme::ButtonRole::Secondary, rowWidth, L::PAD, at);
    if (withClose) {
        view.closeButton = &L::Pill(card, name + "Close", "sos_close_button", Theme::ButtonRole::Secondary, rowWidth,
                                    L::PAD + rowWidth + Theme::SPACE_S, at);
    }
    return view;
}

} // namespace help
