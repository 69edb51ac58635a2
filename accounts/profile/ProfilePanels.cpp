#include "accounts/profile/ProfilePanels.h"

#include "accounts/profile/EditProfileButtonView.h"
#include "accounts/profile/EditProfileDataPanelView.h"
#include "accounts/profile/ProfilePanelView.h"
#include "accounts/registration/FormFieldBuilder.h"
#include "foundation/calendar/CalendarController.h"
#include "foundation/calendar/CalendarControllerBuilder.h"
#include "foundation/input/FieldLimits.h"
#include "foundation/input/RegistField.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/theme/Theme.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

#include <string>

namespace accounts {

using foundation::L;
using foundation::Theme;
using platform::runtime::SceneObject;

namespace {

constexpr float PADDING = 40;
constexpr float INNER_WIDTH = Theme::COLUMN_WIDTH - 2 * PADDING;
constexpr float TITLE_Y = 800;
constexpr float AREA_TOP = 700;
constexpr float AREA_HEIGHT = 1500;
constexpr float ROW_HEIGHT = 148;
constexpr float EDIT_BUTTON_WIDTH = 200;
constexpr float FIELD_HEIGHT = 104;

struct FieldRow {
    EditProfileState state;
    const char* labelKey;
    // The input field's limit; 0 for the birthday, which only the date picker writes.
    std::size_t characterLimit;
};
using foundation::FieldLimits;
constexpr FieldRow ROWS[] = {
    {EditProfileState::firstName, "profile_first_name_label", FieldLimits::FIRST_NAME},
    {EditProfileState::lastName, "profile_last_name_label", FieldLimits::LAST_NAME},
    {EditProfileState::nickName, "profile_nick_name_label", FieldLimits::NICK_NAME},
    {EditProfileState::birthday, "profile_birthday_label", 0},
    {EditProfileState::email, "profile_email_label", FieldLimits::EMAIL},
    {EditProfileState::phoneNumber, "profile_phone_label", FieldLimits::PHONE_NUMBER},
    {EditProfileState::citizenID, "profile_citizen_id_label", FieldLimits::CITIZEN_ID},
    {EditProfileState::address, "profile_address_label", FieldLimits::ADDRESS},
    {EditProfileState::schoolName, "profile_school_label", FieldLimits::SCHOOL_NAME},
};

// A clipped scroll area holding a card of contentHeight; returns the card.
SceneObject& ScrollCard(SceneObject& part, float contentHeight, float areaHeight,
                        platform::runtime::Handle<platform::ui::ScrollView>& scroll) {
    SceneObject& area = part.CreateChild("Scroll");
    Theme::Place(area, {Theme::COLUMN_WIDTH, areaHeight}, {0, AREA_TOP - areaHeight / 2});
    area.AddComponent<platform::ui::RectMask>();
    SceneObject& content = area.CreateChild("Content");
    platform::ui::RectTransform& contentRect = Theme::Place(content, {Theme::COLUMN_WIDTH, contentHeight});
    auto& scrollView = area.AddComponent<platform::ui::ScrollView>();
    scrollView.SetContent(&contentRect);
    scrollView.SetVertical(true);
    scrollView.SetHorizontal(false);
    scroll = &scrollView;
    Theme::Card(content, "Card", {Theme::COLUMN_WIDTH, contentHeight});
    return *content.FindChild("Card");
}

void BuildDescription(ProfilePanelView& view, SceneObject& panel) {
    SceneObject& part = panel.CreateChild("Description");
    Theme::Stretch(part);
    view.descriptionPart = &part;
    constexpr int COUNT = sizeof(ROWS) / sizeof(ROWS[0]);
    constexpr float HEIGHT = 2 * PADDING + COUNT * ROW_HEIGHT;
    SceneObject& card = ScrollCard(part, HEIGHT, AREA_HEIGHT, view.descriptionScroll);
    platform::runtime::Handle<platform::ui::Text>* texts[] = {
        &view.firstNameText, &view.lastNameText, &view.nickNameText, &view.birthdayDateText, &view.emailText,
        &view.telNumberText, &view.citizenIDText, &view.addressText, &view.schoolText};
    const float textWidth = INNER_WIDTH - EDIT_BUTTON_WIDTH - Theme::SPACE_M;
    const float textX = -(INNER_WIDTH - textWidth) / 2;
    for (int i = 0; i < COUNT; ++i) {
        const std::string name = EDIT_PROFILE_STATE_NAMES.Of(ROWS[i].state).data();
        SceneObject& row = card.CreateChild("Row" + name);
        const float y = HEIGHT / 2 - PADDING - ROW_HEIGHT / 2 - i * ROW_HEIGHT;
        Theme::Place(row, {INNER_WIDTH, ROW_HEIGHT}, {0, y});
        Theme::LineLabel(row, "Label", L(ROWS[i].labelKey), Theme::TextRole::Caption, {textWidth, 44}, {textX, 34},
                         Theme::TEXT_SECONDARY);
        *texts[i] = &Theme::LineLabel(row, "Value", "-", Theme::TextRole::Body, {textWidth, 60}, {textX, -22},
                                      Theme::TEXT_PRIMARY);
        platform::ui::Button& button =
            Theme::PillButton(row, "Edit", ProfilePanels::CATEGORY, L("profile_edit_button"), Theme::ButtonRole::Secondary,
                              EDIT_BUTTON_WIDTH, {(INNER_WIDTH - EDIT_BUTTON_WIDTH) / 2, 0});
        button.SetCategoryAndName(ProfilePanels::CATEGORY, "Edit" + name);
        // The graph's move to the edit part (scene wiring), after the field is chosen.
        button.AddListener([] { foundation::HomeGraphStateController::Instance().GotoNodeByName(ProfilePanels::EDIT_NODE); });
        auto& editButton = row.AddComponent<EditProfileButtonView>();
        editButton.state = ROWS[i].state;
        editButton.buttonState = &button;
        view.editProfileButtonViewList.emplace_back(&editButton);
        if (i + 1 < COUNT) {
            Theme::Divider(row, INNER_WIDTH, {0, -ROW_HEIGHT / 2});
        }
    }
}

// One field of the edit part, hidden until its row's edit button picks it.
foundation::RegistField& BuildField(SceneObject& card, const FieldRow& row, float centreY,
                                    platform::ui::Button** untypedButton) {
    const std::string name = EDIT_PROFILE_STATE_NAMES.Of(row.state).data();
    FormFieldBuilder::Field field = FormFieldBuilder::Build(
        card,
        {name + "Block", name + "Field", ProfilePanels::CATEGORY, L(row.labelKey), L("profile_placeholder_" + name),
         L("profile_error_" + name), INNER_WIDTH, FIELD_HEIGHT, Theme::SPACE_M, false, untypedButton == nullptr,
         row.characterLimit},
        {0, centreY});
    if (untypedButton) {
        *untypedButton = &field.tapArea;
    }
    field.registField.GetSceneObject().SetActive(false);
    return field.registField;
}

void BuildEditor(ProfilePanelView& view, SceneObject& panel, SceneObject& canvas) {
    SceneObject& part = panel.CreateChild("Edit");
    Theme::Stretch(part);
    view.editPart = &part;
    constexpr float HEIGHT = 480;
    // A little taller than the card, so that its shadow is not clipped.
    SceneObject& card = ScrollCard(part, HEIGHT, HEIGHT + Theme::SPACE_L, view.editScroll);
    auto& editor = part.AddComponent<EditProfileDataPanelView>();
    view.editProfileDataPanelView = &editor;

    Theme::Label(card, "Hint", L("profile_edit_hint"), Theme::TextRole::Body, {INNER_WIDTH, 60}, {0, HEIGHT / 2 - 80},
                 Theme::TEXT_SECONDARY);
    const float fieldY = HEIGHT / 2 - 140 - 115;
    platform::runtime::Handle<foundation::RegistField>* fields[] = {
        &editor.firstNameField, &editor.lastnameField, &editor.nicknameField, &editor.birthdayField, &editor.emailField,
        &editor.phoneField,     &editor.citizenIDField, &editor.addressField, &editor.schoolField};
    for (std::size_t i = 0; i < sizeof(ROWS) / sizeof(ROWS[0]); ++i) {
        platform::ui::Button* dateButton = nullptr;
        const bool isDate = ROWS[i].state == EditProfileState::birthday;
        *fields[i] = &BuildField(card, ROWS[i], fieldY, isDate ? &dateButton : nullptr);
        if (isDate) {
            dateButton->SetCategoryAndName(ProfilePanels::CATEGORY, ProfilePanels::CALENDAR_BUTTON);
            editor.calendarButton = dateButton;
        }
    }
    const float submitY = AREA_TOP - HEIGHT - Theme::SPACE_L - Theme::SPACE_XL - Theme::PRIMARY_BUTTON_HEIGHT / 2;
    editor.SubmitButton = &Theme::PillButton(part, ProfilePanels::SUBMIT_BUTTON, ProfilePanels::CATEGORY,
                                             L("profile_submit_button"), Theme::ButtonRole::Primary, Theme::COLUMN_WIDTH,
                                             {0, submitY});
    platform::ui::Button& cancel =
        Theme::PillButton(part, ProfilePanels::CANCEL_BUTTON, ProfilePanels::CATEGORY, L("profile_cancel_button"),
                          Theme::ButtonRole::Secondary, Theme::COLUMN_WIDTH,
                          {0, submitY - Theme::PRIMARY_BUTTON_HEIGHT / 2 - Theme::SPACE_M - Theme::SECONDARY_BUTTON_HEIGHT / 2});
    cancel.AddListener([] { foundation::HomeGraphStateController::Instance().GotoNodeByName(ProfilePanels::PROFILE_NODE); });
    part.SetActive(false);
    editor.calendarController = &foundation::CalendarControllerBuilder::Build(canvas, false, ProfilePanels::CALENDAR_CATEGORY);
}

} // namespace

ProfilePanelView& ProfilePanels::Build(SceneObject& panel, SceneObject& canvas) {
    auto& view = panel.AddComponent<ProfilePanelView>();
    Theme::Label(panel, "Title", L("profile_title"), Theme::TextRole::Title,
                 {Theme::COLUMN_WIDTH, Theme::TITLE_SIZE * Theme::LINE_HEIGHT}, {0, TITLE_Y}, Theme::TEXT_PRIMARY)
        .SetBold(true);
    BuildDescription(view, panel);
    BuildEditor(view, panel, canvas);
    return view;
}

} // namespace accounts
