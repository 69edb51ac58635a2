/*
 * Builds the form and success screens in code and fills in the widget references their views work
 * with. Heights are measured from the screen's top: the title, the topic line and a scrolling
 * column of fields come down from there, while the submit button is placed up from the bottom
 * edge. The hotline card is built with the form but hidden until a submission fails.
 */
#include "help/contactform/ContactLaterScreens.h"

#include "foundation/input/FieldLimits.h"
#include "foundation/input/RegistField.h"
#include "foundation/robot/RobotFigureBuilder.h"
#include "help/call/ContactManager.h"
#include "help/call/HotlineFallbackBuilder.h"
#include "help/call/HotlineFallbackView.h"
#include "help/contactform/SOSSubmitContactLaterPanelPod.h"
#include "help/contactform/SOSSubmitContactLaterPanelView.h"
#include "help/contactform/SOSSuccessSubmitContactLaterPanelView.h"
#include "help/sos/SOSLayout.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichInputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "quiz/shell/QuizLayout.h"

#include <cstddef>

namespace help {

using foundation::FieldLimits;
using foundation::Theme;
using platform::runtime::SceneObject;
using Layout = SOSLayout;
using Q = quiz::QuizLayout;

namespace {

// The topic line starts where the title ends and the fields start below the topic, so a change to
// the title's height moves them all.
constexpr float TOPIC_Y = Layout::TITLE_Y + Layout::TITLE_HEIGHT;
constexpr float TOPIC_HEIGHT = 60;
constexpr float FORM_TOP = TOPIC_Y + TOPIC_HEIGHT + Theme::SPACE_M;
// The button's top edge, found by going up from the bottom by the margin and the button's own
// height. The field area's lower end is derived from it as well.
constexpr float SUBMIT_Y = Layout::H - Layout::M - Theme::PRIMARY_BUTTON_HEIGHT;
constexpr float FIELD_HEIGHT = 104;
constexpr float DETAIL_HEIGHT = 4 * Theme::BODY_SIZE * Theme::LINE_HEIGHT;
constexpr float FIELD_GAP = Theme::SPACE_S;
// The success panel's robot, its centre from the screen's centre.
constexpr float ROBOT_Y = 300;

// A field laid from the top of content at y; y moves past it.
foundation::RegistField& AddField(SceneObject& content, const char* name, const char* keyName, float height,
                                  std::size_t limit, float& y) {
    foundation::RegistField& field = Layout::Field(content, name, keyName, height, limit);
    Q::TopLeft(field.GetSceneObject(), {Layout::COLUMN, Layout::FieldHeight(height)}, 0, y);
    // FieldHeight(height), not height, is what the field takes up in the column, and the step has
    // to use the same value as the placement above or the fields would overlap.
    y += Layout::FieldHeight(height) + FIELD_GAP;
    return field;
}

// The message runs over several lines, from the field's top.
void MakeMultiLine(foundation::RegistField& field) {
    // The typed text and the placeholder get the same treatment, so that the hint stands where the
    // first typed line will. A field without an input, or an input without one of these children,
    // is passed over.
    for (const char* part : {"Text", "Placeholder"}) {
        SceneObject* object = field.inputField ? field.inputField->GetSceneObject().FindChild(part) : nullptr;
        if (auto* text = object ? object->GetComponent<platform::ui::Text>() : nullptr) {
            text->SetWrap(true);
            text->SetVerticalAlignment(platform::ui::TextVerticalAlignment::Top);
            platform::ui::RectTransform& rect = platform::ui::RectTransform::Of(*object);
            // The width stays as it was; the height becomes the field's less one small gap above
            // and one below.
            rect.SetSizeDelta({rect.SizeDelta().x, DETAIL_HEIGHT - 2 * Theme::SPACE_S});
        }
    }
}

} // namespace

SOSSubmitContactLaterPanelView& ContactLaterScreens::BuildForm(SceneObject& parent) {
    platform::ui::UIView& screen = Layout::Screen(parent, FORM_SCREEN);
    SceneObject& object = screen.GetSceneObject();
    auto& view = object.AddComponent<SOSSubmitContactLaterPanelView>();
    Layout::BackButton(object, BACK_BUTTON);
    Layout::Label(object, "Title", "sos_form_title", Theme::TextRole::Title, {Layout::COLUMN, Layout::TITLE_HEIGHT},
                  Layout::M, Layout::TITLE_Y)
        .SetBold(true);
    view.topicText = &Q::LeftLabel(object, "Topic", "", Theme::TextRole::Body, {Layout::COLUMN, TOPIC_HEIGHT}, Layout::M,
                                   TOPIC_Y, Theme::TEXT_SECONDARY);

    // The last argument works out to the bottom margin, the button's height and one medium gap,
    // which ends the scrolling area just above the submit button.
    SceneObject& area = Q::ListArea(object, "FormArea", FORM_TOP, Layout::H - SUBMIT_Y + Theme::SPACE_M);
    // Depends on ListArea giving its area a child of this name.
    SceneObject& content = *area.FindChild("Content");
    platform::ui::RectTransform& contentRect = platform::ui::RectTransform::Of(content);
    // Stretched along the area's top edge with the pivot at the top, so the content grows
    // downwards and a field's y counts from its upper edge.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetAnchoredPosition({0, 0});
    float y = 0;
    foundation::RegistField& detail =
        AddField(content, DETAIL_FIELD, "sos_form_detail", DETAIL_HEIGHT, SOSSubmitContactLaterPanelPod::DETAIL_LIMIT, y);
    MakeMultiLine(detail);
    view.detailSOSField = &detail;
    view.phoneSOSField = &AddField(content, PHONE_FIELD, "sos_form_phone", FIELD_HEIGHT, FieldLimits::PHONE_NUMBER, y);
    view.provinceSOSField = &AddField(content, PROVINCE_FIELD, "sos_form_province", FIELD_HEIGHT, FieldLimits::PROVINCE, y);
    view.AddressSOSField = &AddField(content, ADDRESS_FIELD, "sos_form_address", FIELD_HEIGHT, FieldLimits::ADDRESS, y);
    // Comes after the last AddField, when y holds the full height, including the gap that follows
    // the address. A width delta of 0 keeps the content as wide as the area.
    contentRect.SetSizeDelta({0, y});
    view.submitContactLaterScrollRect = area.GetComponent<platform::ui::ScrollView>();
    view.submitContactLaterButton = &Layout::Pill(object, SUBMIT_BUTTON, "sos_form_submit_button",
                                                  Theme::ButtonRole::Primary, Layout::COLUMN, Layout::M, SUBMIT_Y);
    view.SubmitNormal = Theme::CARD;
    view.SubmitPressed = Theme::SECONDARY_BUTTON;

    // Centres the card vertically: a card of 600 on a screen of 2000 would start at 700.
    const float cardY = (Layout::H - HotlineFallbackBuilder::Height()) / 2;
    HotlineFallbackView& hotlines =
        HotlineFallbackBuilder::Build(object, HOTLINES, Layout::COLUMN, Layout::M, cardY, true, true);
    // Build returns the card shown, and its dim would cover the form from the start.
    hotlines.Hide();
    view.hotlineFallback = &hotlines;
    return view;
}

SOSSuccessSubmitContactLaterPanelView& ContactLaterScreens::BuildSuccess(SceneObject& parent) {
    platform::ui::UIView& screen = Layout::Screen(parent, SUCCESS_SCREEN);
    SceneObject& object = screen.GetSceneObject();
    auto& view = object.AddComponent<SOSSuccessSubmitContactLaterPanelView>();
    // Both figures are built at the same point, and the view receives a reference to each.
    view.maleRobot = &foundation::RobotFigureBuilder::Build(object, "MaleBot", foundation::BotGender::Male, {0, ROBOT_Y});
    view.femaleRobot =
        &foundation::RobotFigureBuilder::Build(object, "FemaleBot", foundation::BotGender::Female, {0, ROBOT_Y});
    // Converts the robot's place, counted upwards from the centre, to a distance from the top,
    // then goes down half the figure and a gap. On a screen of 2000 with a figure 600 tall that is
    // 1000 - 300 + 300 = 1000, plus the gap.
    const float textY = Layout::H / 2 - ROBOT_Y + foundation::RobotFigureBuilder::SIZE.y / 2 + Theme::SPACE_L;
    platform::ui::Text& title = Layout::Label(object, "Title", "sos_success_title", Theme::TextRole::Title,
                                              {Layout::COLUMN, Layout::TITLE_HEIGHT}, Layout::M, textY);
    title.SetBold(true);
    title.SetAlignment(platform::ui::TextAlignment::Center);
    platform::ui::Text& text =
        Layout::Label(object, "Text", "sos_success_text", Theme::TextRole::Body, {Layout::COLUMN, 280}, Layout::M,
                      textY + Layout::TITLE_HEIGHT + Theme::SPACE_S, Theme::TEXT_SECONDARY, ContactManager::MentalHealthPhone);
    text.SetAlignment(platform::ui::TextAlignment::Center);
    text.SetVerticalAlignment(platform::ui::TextVerticalAlignment::Top);
    Layout::Pill(object, DONE_BUTTON, "sos_success_done_button", Theme::ButtonRole::Primary, Layout::COLUMN, Layout::M,
                 Layout::H - Layout::M - Theme::PRIMARY_BUTTON_HEIGHT);
    return view;
}

} // namespace help
