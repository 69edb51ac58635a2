/*
 * Builds the two password-reset panels on the canvas, the form and the reset-sent message, and
 * leaves both hidden. Each is a card whose height is summed beforehand from its parts, then filled
 * from the top down with a running edge that drops past each part and its gap. The form's view is
 * given the field's block, input and error text, along with its buttons, which its Init later
 * binds. The views returned point to components that live on the panels.
 */
#include "accounts/password/PasswordResetPanel.h"

#include "accounts/password/ForgotPasswordPanelView.h"
#include "accounts/password/ForgotPasswordSuccessPanelView.h"
#include "accounts/registration/FormFieldBuilder.h"
#include "foundation/input/RegistField.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/robot/BotGender.h"
#include "foundation/robot/RobotFigureBuilder.h"
#include "foundation/theme/Theme.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"

namespace accounts {

using foundation::L;
using foundation::Theme;
using platform::runtime::SceneObject;
using platform::ui::TextAlignment;

namespace {

constexpr float PADDING = Theme::SPACE_XL;
constexpr float INNER_WIDTH = Theme::COLUMN_WIDTH - 2 * PADDING;
constexpr float TITLE_HEIGHT = Theme::TITLE_SIZE * Theme::LINE_HEIGHT;
// Room for three lines of body text; the reset-sent message scales it to four.
constexpr float TEXT_HEIGHT = Theme::BODY_SIZE * Theme::LINE_HEIGHT * 3;
constexpr float FIELD_HEIGHT = 112;
// The height of the whole field block, not just of the input. The card's sum and the placing of
// the field both use it, so they agree.
constexpr float FIELD_BLOCK = FormFieldBuilder::BlockHeight(FIELD_HEIGHT);

// A label as wide as the card's inside, aligned left. centreY is the middle of the label, not its
// top edge.
platform::ui::Text& LeftText(SceneObject& parent, const std::string& name, const std::string& text,
                             Theme::TextRole role, float height, float centreY, Theme::Color color) {
    platform::ui::Text& label = Theme::Label(parent, name, text, role, {INNER_WIDTH, height}, {0, centreY}, color);
    label.SetAlignment(TextAlignment::Left);
    return label;
}

} // namespace

PasswordResetPanel::Views PasswordResetPanel::Build(SceneObject& canvas) {
    Views views;
    views.form = &BuildForm(canvas);
    views.success = &BuildSuccess(canvas);
    return views;
}

ForgotPasswordPanelView& PasswordResetPanel::BuildForm(SceneObject& canvas) {
    platform::ui::UIView& uiView = Theme::Panel(canvas, PANEL, CATEGORY);
    SceneObject& panel = uiView.GetSceneObject();
    auto& view = panel.AddComponent<ForgotPasswordPanelView>();
    view.panelState = LoginState::ForgotPassword;

    // Lists the parts in the order they are placed below. A part or gap added there must be added
    // here too, or the last button no longer ends one PADDING above the card's lower edge.
    constexpr float height = PADDING + TITLE_HEIGHT + Theme::SPACE_S + TEXT_HEIGHT + Theme::SPACE_L + FIELD_BLOCK +
                             Theme::SPACE_L + Theme::PRIMARY_BUTTON_HEIGHT + Theme::SPACE_S +
                             Theme::SECONDARY_BUTTON_HEIGHT + PADDING;
    Theme::Card(panel, "Card", {Theme::COLUMN_WIDTH, height}, {0, 0});
    // Found by the name given to Theme::Card just above, so the two names must stay the same. The
    // parts are children of the card, and their positions count from its centre.
    SceneObject& card = *panel.FindChild("Card");
    // top is the upper edge of the next part. In a card 1000 high with a padding of 40 it starts
    // at 460; a title 60 high is centred at 430, and a gap of 10 after it brings top to 390.
    float top = height / 2 - PADDING;
    LeftText(card, "Title", L("password_reset_title"), Theme::TextRole::Title, TITLE_HEIGHT, top - TITLE_HEIGHT / 2,
             Theme::TEXT_PRIMARY)
        .SetBold(true);
    top -= TITLE_HEIGHT + Theme::SPACE_S;
    LeftText(card, "Description", L("password_reset_description"), Theme::TextRole::Body, TEXT_HEIGHT,
             top - TEXT_HEIGHT / 2, Theme::TEXT_SECONDARY);
    top -= TEXT_HEIGHT + Theme::SPACE_L;
    foundation::RegistField& field =
        FormFieldBuilder::Build(card,
                                {"EmailBlock", EMAIL_FIELD, CATEGORY, L("password_reset_email_label"),
                                 L("password_reset_email_placeholder"), L("password_reset_email_error"), INNER_WIDTH,
                                 FIELD_HEIGHT, Theme::SPACE_L},
                                {0, top - FIELD_BLOCK / 2})
            .registField;
    // Moves past the whole block, including the room it keeps around the input, so the send button
    // starts SPACE_L below the block.
    top -= FIELD_BLOCK + Theme::SPACE_L;
    view.nextButton = &Theme::PillButton(card, NEXT_BUTTON, CATEGORY, L("password_reset_send"),
                                         Theme::ButtonRole::Primary, INNER_WIDTH,
                                         {0, top - Theme::PRIMARY_BUTTON_HEIGHT / 2});
    top -= Theme::PRIMARY_BUTTON_HEIGHT + Theme::SPACE_S;
    view.backButton = &Theme::PillButton(card, BACK_BUTTON, CATEGORY, L("password_reset_back"),
                                         Theme::ButtonRole::Secondary, INNER_WIDTH,
                                         {0, top - Theme::SECONDARY_BUTTON_HEIGHT / 2});
    // With the block set, the view shows and hides the error line through it, and errorText stays
    // as the fallback.
    view.emailRegistField = &field;
    view.emailInputField = field.inputField;
    view.errorText = field.errorText;
    uiView.Hide(true);
    return view;
}

ForgotPasswordSuccessPanelView& PasswordResetPanel::BuildSuccess(SceneObject& canvas) {
    platform::ui::UIView& uiView = Theme::Panel(canvas, SUCCESS_PANEL, CATEGORY);
    SceneObject& panel = uiView.GetSceneObject();
    auto& view = panel.AddComponent<ForgotPasswordSuccessPanelView>();
    view.panelState = LoginState::ForgotPasswordSuccess;

    constexpr float robotRoom = 360;
    // The message gets TEXT_HEIGHT * 4 / 3, which is four lines since TEXT_HEIGHT is three. The
    // same expression is used for its size and for the step past it, and half of it, TEXT_HEIGHT *
    // 2 / 3, finds its centre.
    constexpr float height = PADDING + robotRoom + TITLE_HEIGHT + Theme::SPACE_S + TEXT_HEIGHT * 4 / 3 +
                             Theme::SPACE_L + Theme::PRIMARY_BUTTON_HEIGHT + PADDING;
    Theme::Card(panel, "Card", {Theme::COLUMN_WIDTH, height}, {0, 0});
    SceneObject& card = *panel.FindChild("Card");
    float top = height / 2 - PADDING;
    // Centred in its room of 360, so 180 below top. The scale set next shrinks the figure but not
    // the room: the title starts 360 below top whatever the figure's size.
    SceneObject& robot = foundation::RobotFigureBuilder::Build(card, "Robot", foundation::BotGender::Male, {0, top - robotRoom / 2});
    robot.SetLocalScale({0.3f, 0.3f});
    top -= robotRoom;
    Theme::Label(card, "Title", L("password_reset_sent_title"), Theme::TextRole::Title, {INNER_WIDTH, TITLE_HEIGHT},
                 {0, top - TITLE_HEIGHT / 2}, Theme::TEXT_PRIMARY)
        .SetBold(true);
    top -= TITLE_HEIGHT + Theme::SPACE_S;
    Theme::Label(card, "Message", L("password_reset_sent_message"), Theme::TextRole::Body,
                 {INNER_WIDTH, TEXT_HEIGHT * 4 / 3}, {0, top - TEXT_HEIGHT * 2 / 3}, Theme::TEXT_SECONDARY);
    top -= TEXT_HEIGHT * 4 / 3 + Theme::SPACE_L;
    view.nextButton = &Theme::PillButton(card, SUCCESS_BUTTON, CATEGORY, L("password_reset_sent_button"),
                                         Theme::ButtonRole::Primary, INNER_WIDTH,
                                         {0, top - Theme::PRIMARY_BUTTON_HEIGHT / 2});
    uiView.Hide(true);
    return view;
}

} // namespace accounts
