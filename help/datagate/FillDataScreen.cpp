/*
 * Lays out the personal-data form from the top down and hands each piece the view works with to a
 * FillDataPanelView added to parent. The header and the reason have fixed places worked out from
 * shared layout constants; from the first field on, a running y carries the position, so the order
 * of the calls is the order on the screen.
 */
#include "help/datagate/FillDataScreen.h"

#include "foundation/input/FieldLimits.h"
#include "foundation/input/RegistField.h"
#include "help/call/HotlineFallbackBuilder.h"
#include "help/call/HotlineFallbackView.h"
#include "help/datagate/FillDataPanelView.h"
#include "help/sos/SOSLayout.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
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

// Half a secondary button down from M, then half a title up, which centres the title on a
// secondary button whose top is at M. With heights of 80 and 60, for example, the title would
// start 10 below M.
constexpr float HEADER_Y = Layout::M + Theme::SECONDARY_BUTTON_HEIGHT / 2 - Layout::TITLE_HEIGHT / 2;
constexpr float REASON_Y = Layout::TITLE_Y;
constexpr float REASON_HEIGHT = 170;
// Derived from the block above it, so a taller reason pushes down the fields and, through y, the
// button and the hotlines as well.
constexpr float FIELDS_Y = REASON_Y + REASON_HEIGHT + Theme::SPACE_M;
constexpr float FIELD_HEIGHT = 100;
constexpr float FIELD_GAP = 0;

// A field at y from the screen's top; y moves past it.
foundation::RegistField& AddField(SceneObject& screen, const char* name, const char* keyName, std::size_t limit, float& y) {
    foundation::RegistField& field = Layout::Field(screen, name, keyName, FIELD_HEIGHT, limit);
    Q::TopLeft(field.GetSceneObject(), {Layout::COLUMN, Layout::FieldHeight(FIELD_HEIGHT)}, Layout::M, y);
    // The step uses the same Layout::FieldHeight as the size given above, not the bare
    // FIELD_HEIGHT, so with a gap of 0 the next field starts exactly at this one's lower edge.
    y += Layout::FieldHeight(FIELD_HEIGHT) + FIELD_GAP;
    return field;
}

} // namespace

FillDataPanelView& FillDataScreen::Build(SceneObject& parent) {
    auto& view = parent.AddComponent<FillDataPanelView>();
    platform::ui::UIView& screen = Layout::Screen(parent, SCREEN);
    SceneObject& object = screen.GetSceneObject();
    Layout::CloseButton(object, CLOSE_BUTTON);
    // Created empty, because the text comes later through SetHeader. The width leaves out one top
    // button's width, which keeps the title clear of the close button.
    platform::ui::Text& header = Q::LeftLabel(object, "Header", "", Theme::TextRole::Title,
                                              {Layout::COLUMN - Layout::TOP_BUTTON_WIDTH, Layout::TITLE_HEIGHT}, Layout::M,
                                              HEADER_Y, Theme::DANGER);
    header.SetBold(true);
    view.fillData_HeaderText = &header;
    Layout::Label(object, "Reason", "sos_fill_data_reason", Theme::TextRole::Body, {Layout::COLUMN, REASON_HEIGHT},
                  Layout::M, REASON_Y, Theme::TEXT_SECONDARY)
        .SetVerticalAlignment(platform::ui::TextVerticalAlignment::Top);
    float y = FIELDS_Y;
    view.phoneNumberField = &AddField(object, PHONE_FIELD, "sos_fill_data_phone", FieldLimits::PHONE_NUMBER, y);
    view.citizenIDField = &AddField(object, CITIZEN_ID_FIELD, "sos_fill_data_citizen_id", FieldLimits::CITIZEN_ID, y);
    // The limit is the same constant that the pod's ValidateSchoolName checks against; changing
    // one use alone would make the field and its check disagree.
    view.schoolNameField = &AddField(object, SCHOOL_FIELD, "sos_fill_data_school", FieldLimits::SCHOOL_NAME, y);
    view.SubmitDataFillButton = &Layout::Pill(object, SUBMIT_BUTTON, "sos_fill_data_submit_button",
                                              Theme::ButtonRole::Primary, Layout::COLUMN, Layout::M, y);
    // Pill takes y without moving it, so the step is made here. The height added has to match the
    // Primary role chosen above, or the hotlines would overlap the button or drift from it.
    y += Theme::PRIMARY_BUTTON_HEIGHT + Theme::SPACE_L;
    view.hotlineFallback = &HotlineFallbackBuilder::Build(object, HOTLINES, Layout::COLUMN, Layout::M, y, false);
    return view;
}

} // namespace help
