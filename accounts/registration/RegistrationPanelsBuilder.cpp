/*
 * Builds the three registration steps as panels on the login canvas and hands their views back
 * with the controls wired in. Each step runs the same way: StepPanel makes the panel, view and
 * heading, the middle part is filled in, and FinishStep adds the two buttons and hides the panel.
 * Positions are centres measured from the parent's centre with y pointing up, so most sums add or
 * take off half a height. Heights are derived from the number of rows, so the buttons follow when
 * a card grows. The calendar is built last and given to the first step's view.
 */
#include "accounts/registration/RegistrationPanelsBuilder.h"

#include "accounts/registration/FormFieldBuilder.h"
#include "accounts/registration/RegisterPanelView.h"
#include "accounts/registration/SelectBotPanelView.h"
#include "accounts/registration/SetEmailPasswordPanelView.h"
#include "foundation/calendar/CalendarController.h"
#include "foundation/calendar/CalendarControllerBuilder.h"
#include "foundation/input/FieldLimits.h"
#include "foundation/input/RegistField.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/robot/BotGender.h"
#include "foundation/robot/RobotFigureBuilder.h"
#include "foundation/theme/Theme.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"

namespace accounts {

using foundation::FieldLimits;
using foundation::L;
using foundation::Theme;
using platform::runtime::SceneObject;
using platform::runtime::Vector2;

namespace {

constexpr float CARD_PADDING = 40;
// The width left inside a card once both side paddings are taken off, 80 in all.
constexpr float INNER_WIDTH = Theme::COLUMN_WIDTH - 2 * CARD_PADDING;
// Two fields of this width plus one SPACE_M between them fill INNER_WIDTH exactly.
constexpr float HALF_WIDTH = (INNER_WIDTH - Theme::SPACE_M) / 2;

// The heading block every step shares (y from the canvas centre).
constexpr float STEP_Y = 850;
constexpr float TITLE_Y = 780;
constexpr float SUBTITLE_Y = 705;
// The top edge of the field cards. FieldCard hangs the card from it and the steps with a card
// place their buttons from its bottom, so moving it shifts all of that together, but not the
// heading or the robot stage.
constexpr float CARD_TOP = 640;

constexpr float FIELD_HEIGHT = 104;
// The height of a whole field block as FormFieldBuilder reckons it for this input height. Card
// heights and row positions both use it, so they cannot drift apart.
constexpr float FIELD_BLOCK = FormFieldBuilder::BlockHeight(FIELD_HEIGHT);
constexpr float ROW_GAP = Theme::SPACE_S;

// Filled by position in the braces below, so a member added in the middle would shift the values
// after it; add new ones at the end with a default.
struct FieldSpec {
    const char* name;
    const char* labelKey;
    const char* placeholderKey;
    const char* errorKey;
    bool isPassword = false;
    // False: the field takes no typing; its tap area is a plain button (the date picker's).
    bool isTyped = true;
    // Left at 0 by the birthday and the two password fields, which pass no limit.
    std::size_t characterLimit = 0;
};

// Builds one labelled field on card and returns its RegistField. The block object is named after
// the field with "Block" added, and the keys are turned into text here, at build time. tapButton
// is an optional out parameter for a caller that needs the field's tap area.
foundation::RegistField& BuildField(SceneObject& card, const FieldSpec& spec, float width, Vector2 centre,
                                    platform::ui::Button** tapButton = nullptr) {
    FormFieldBuilder::Field field = FormFieldBuilder::Build(
        card,
        {std::string(spec.name) + "Block", spec.name, RegistrationPanelsBuilder::CATEGORY, L(spec.labelKey),
         L(spec.placeholderKey), L(spec.errorKey), width, FIELD_HEIGHT, Theme::SPACE_M, spec.isPassword, spec.isTyped,
         spec.characterLimit},
        centre);
    // Null for the typed fields; only the birthday field passes a pointer.
    if (tapButton) {
        *tapButton = &field.tapArea;
    }
    return field.registField;
}

// The three texts sit at fixed heights, so the step headings line up from panel to panel.
void Heading(SceneObject& panel, const char* stepKey, const char* titleKey, const char* subtitleKey) {
    Theme::Label(panel, "Step", L(stepKey), Theme::TextRole::Caption,
                 {Theme::COLUMN_WIDTH, Theme::CAPTION_SIZE * Theme::LINE_HEIGHT}, {0, STEP_Y}, Theme::PRIMARY)
        .SetBold(true);
    Theme::Label(panel, "Title", L(titleKey), Theme::TextRole::Title, {Theme::COLUMN_WIDTH, Theme::TITLE_SIZE * Theme::LINE_HEIGHT},
                 {0, TITLE_Y}, Theme::TEXT_PRIMARY)
        .SetBold(true);
    Theme::Label(panel, "Subtitle", L(subtitleKey), Theme::TextRole::Body,
                 {Theme::COLUMN_WIDTH, Theme::BODY_SIZE * Theme::LINE_HEIGHT}, {0, SUBTITLE_Y}, Theme::TEXT_SECONDARY);
}

// A step's panel on canvas with its view and the heading.
template <class View>
View& StepPanel(SceneObject& canvas, const char* name, LoginState state, const char* stepKey, const char* titleKey,
                const char* subtitleKey) {
    SceneObject& panel = Theme::Panel(canvas, name, RegistrationPanelsBuilder::CATEGORY).GetSceneObject();
    auto& view = panel.AddComponent<View>();
    // Ties the panel to its login state; each step passes a different one.
    view.panelState = state;
    Heading(panel, stepKey, titleKey, subtitleKey);
    return view;
}

// The card of field rows under the heading, cardHeight tall.
SceneObject& FieldCard(SceneObject& panel, float cardHeight) {
    // Taking off half the height keeps the top edge at CARD_TOP for any height: a card 600 tall is
    // centred at 340 and reaches from 640 down to 40.
    Theme::Card(panel, "Card", {Theme::COLUMN_WIDTH, cardHeight}, {0, CARD_TOP - cardHeight / 2});
    // The card is fetched by its name, so the name here must match the one given to Theme::Card.
    return *panel.FindChild("Card");
}

// The centre of a card's row-th field block, from the card's centre.
float RowY(float cardHeight, int row) {
    // Starts at the card's top edge, goes down by the padding and half a block to row 0, then by
    // one block and one gap per row. On the five-row card, row 2 comes out at 0, the card's
    // centre, and rows 0 and 4 lie equally far above and below it.
    return cardHeight / 2 - CARD_PADDING - FIELD_BLOCK / 2 - row * (FIELD_BLOCK + ROW_GAP);
}

// The primary action and the way back under a card (or stage) whose bottom edge is at cardBottom;
// the step then waits hidden for the graph.
template <class View>
void FinishStep(View& view, const std::string& panelName, const char* nextName, const char* nextKey, float cardBottom) {
    SceneObject& panel = view.GetSceneObject();
    // One SPACE_XL below the given edge, plus half the button's own height because positions are
    // centres.
    const float nextY = cardBottom - Theme::SPACE_XL - Theme::PRIMARY_BUTTON_HEIGHT / 2;
    // From the centre of the first button: its lower half, a SPACE_M gap, then the upper half of
    // the second button.
    const float backY = nextY - Theme::PRIMARY_BUTTON_HEIGHT / 2 - Theme::SPACE_M - Theme::SECONDARY_BUTTON_HEIGHT / 2;
    view.nextButton = &Theme::PillButton(panel, nextName, RegistrationPanelsBuilder::CATEGORY, L(nextKey),
                                         Theme::ButtonRole::Primary, Theme::COLUMN_WIDTH, {0, nextY});
    view.backButton = &Theme::PillButton(panel, panelName + "Back", RegistrationPanelsBuilder::CATEGORY,
                                         L("register_back_button"), Theme::ButtonRole::Secondary, Theme::COLUMN_WIDTH,
                                         {0, backY});
    // The result is used without a null check, so the object made by Theme::Panel must carry a
    // UIView.
    panel.GetComponent<platform::ui::UIView>()->Hide(true);
}

} // namespace

RegistrationPanelsBuilder::Panels RegistrationPanelsBuilder::Build(SceneObject& canvas) {
    // The members are plain pointers to components on the canvas, valid only as long as those
    // objects exist.
    Panels panels;
    panels.registerPanelView = &BuildRegisterPanel(canvas);
    panels.setEmailPasswordPanelView = &BuildSetPasswordPanel(canvas);
    panels.selectBotPanelView = &BuildSelectBotPanel(canvas);
    // Over the panels, so that the open picker covers the form.
    panels.registerPanelView->calendarController =
        &foundation::CalendarControllerBuilder::Build(canvas, false, CALENDAR_CATEGORY);
    return panels;
}

// Lays out seven fields in five rows: first and last name share row 0, nickname and birthday share
// row 1, and telephone, school and province take a full row each.
RegisterPanelView& RegistrationPanelsBuilder::BuildRegisterPanel(SceneObject& canvas) {
    auto& view = StepPanel<RegisterPanelView>(canvas, REGISTER_PANEL, LoginState::Register, "register_step_one",
                                              "register_title", "register_subtitle");

    constexpr int ROWS = 5;
    // Padding above and below, the blocks, and one gap fewer than there are rows. ROWS has to
    // match the highest row index used below plus one.
    constexpr float CARD_HEIGHT = 2 * CARD_PADDING + ROWS * FIELD_BLOCK + (ROWS - 1) * ROW_GAP;
    SceneObject& card = FieldCard(view.GetSceneObject(), CARD_HEIGHT);
    auto rowY = [](int row) { return RowY(CARD_HEIGHT, row); };
    // The centre of a left half-width field. If INNER_WIDTH were 820 and SPACE_M 20, HALF_WIDTH
    // would be 400 and the centres -210 and 210: the fields then reach from 410 to 10 on either
    // side, leaving the gap of 20.
    constexpr float LEFT_X = -(HALF_WIDTH + Theme::SPACE_M) / 2;
    constexpr float RIGHT_X = (HALF_WIDTH + Theme::SPACE_M) / 2;

    view.firstNameRegisField = &BuildField(card, {FIRST_NAME_FIELD, "register_first_name_label",
                                                  "register_first_name_placeholder", "register_name_error", false, true,
                                                  FieldLimits::FIRST_NAME},
                                           HALF_WIDTH, {LEFT_X, rowY(0)});
    view.lastNameRegisField = &BuildField(card, {LAST_NAME_FIELD, "register_last_name_label",
                                                 "register_last_name_placeholder", "register_name_error", false, true,
                                                 FieldLimits::LAST_NAME},
                                          HALF_WIDTH, {RIGHT_X, rowY(0)});
    view.nickNameRegisField = &BuildField(card, {NICK_NAME_FIELD, "register_nick_name_label",
                                                 "register_nick_name_placeholder", "register_name_error", false, true,
                                                 FieldLimits::NICK_NAME},
                                          HALF_WIDTH, {LEFT_X, rowY(1)});
    // Filled in by BuildField, so it can be handed to the view only after that call.
    platform::ui::Button* dateButton = nullptr;
    // The last flag turns typing off, so the tap area acts as the button that view.dateButton
    // receives.
    view.birthDayRegisField = &BuildField(card, {BIRTHDAY_FIELD, "register_birthday_label",
                                                 "register_birthday_placeholder", "register_birthday_error", false, false},
                                          HALF_WIDTH, {RIGHT_X, rowY(1)}, &dateButton);
    view.dateButton = dateButton;
    view.phoneNumberRegisField = &BuildField(
        card, {PHONE_FIELD, "register_phone_label", "register_phone_placeholder", "register_phone_error", false, true,
                      FieldLimits::PHONE_NUMBER}, INNER_WIDTH,
        {0, rowY(2)});
    view.schoolNameRegisField = &BuildField(
        card, {SCHOOL_FIELD, "register_school_label", "register_school_placeholder", "register_text_error", false, true,
                       FieldLimits::SCHOOL_NAME}, INNER_WIDTH,
        {0, rowY(3)});
    view.provinceRegisField = &BuildField(
        card, {PROVINCE_FIELD, "register_province_label", "register_province_placeholder", "register_text_error", false, true,
                         FieldLimits::PROVINCE},
        INNER_WIDTH, {0, rowY(4)});

    // The card's bottom edge, from which the two buttons are placed.
    FinishStep(view, REGISTER_PANEL, REGISTER_NEXT_BUTTON, "register_next_button", CARD_TOP - CARD_HEIGHT);
    return view;
}

SetEmailPasswordPanelView& RegistrationPanelsBuilder::BuildSetPasswordPanel(SceneObject& canvas) {
    auto& view = StepPanel<SetEmailPasswordPanelView>(canvas, SET_PASSWORD_PANEL, LoginState::SetPassword,
                                                      "register_step_two", "register_set_password_title",
                                                      "register_set_password_subtitle");

    constexpr int ROWS = 3;
    constexpr float MISMATCH_HEIGHT = Theme::CAPTION_SIZE * Theme::LINE_HEIGHT;
    // Like the first step's card, with one caption line added at the bottom for the mismatch text.
    // RowY counts from the top edge, so the extra height does not open a gap between the rows.
    constexpr float CARD_HEIGHT = 2 * CARD_PADDING + ROWS * FIELD_BLOCK + (ROWS - 1) * ROW_GAP + MISMATCH_HEIGHT;
    SceneObject& card = FieldCard(view.GetSceneObject(), CARD_HEIGHT);
    auto rowY = [](int row) { return RowY(CARD_HEIGHT, row); };

    view.emailRegisField = &BuildField(
        card, {EMAIL_FIELD, "register_email_label", "register_email_placeholder", "register_email_error", false, true,
                      FieldLimits::EMAIL}, INNER_WIDTH,
        {0, rowY(0)});
    // The fifth value marks a password field; isTyped keeps its default of true.
    view.passwordRegisField = &BuildField(card, {PASSWORD_FIELD, "register_password_label",
                                                 "register_password_placeholder", "register_password_error", true},
                                          INNER_WIDTH, {0, rowY(1)});
    view.confirmPasswordRegisField =
        &BuildField(card, {CONFIRM_PASSWORD_FIELD, "register_confirm_password_label",
                           "register_confirm_password_placeholder", "register_confirm_password_error", true},
                    INNER_WIDTH, {0, rowY(2)});
    // Its centre is reckoned up from the card's bottom edge: the padding, then half the line. That
    // puts it directly under the last row.
    view.passwordMatch = &Theme::LineLabel(card, "PasswordMatch", L("register_password_not_match"),
                                           Theme::TextRole::Caption, {INNER_WIDTH, MISMATCH_HEIGHT},
                                           {0, -CARD_HEIGHT / 2 + CARD_PADDING + MISMATCH_HEIGHT / 2}, Theme::DANGER);
    // Starts inactive, as an empty form has no mismatch to report; it is switched through
    // view.passwordMatch.
    view.passwordMatch->GetSceneObject().SetActive(false);

    FinishStep(view, SET_PASSWORD_PANEL, SET_PASSWORD_NEXT_BUTTON, "register_next_button", CARD_TOP - CARD_HEIGHT);
    return view;
}

// Lays out the robot choice: a stage, three marker objects for the places a robot can take, the
// two robots, the arrows and the step's buttons.
SelectBotPanelView& RegistrationPanelsBuilder::BuildSelectBotPanel(SceneObject& canvas) {
    auto& view = StepPanel<SelectBotPanelView>(canvas, SELECT_BOT_PANEL, LoginState::SelectBot, "register_step_three",
                                               "register_select_bot_title", "register_select_bot_subtitle");
    SceneObject& panel = view.GetSceneObject();

    // The stage: the chosen robot in the middle, the other one small at its side.
    constexpr float STAGE_Y = 90;
    // Centred at 90, the stage reaches from 470 down to -290.
    constexpr float STAGE_HEIGHT = 760;
    constexpr float SIDE_X = 340;
    constexpr float SIDE_Y = STAGE_Y + 80;
    constexpr float SIDE_SCALE = 0.5f;
    SceneObject& stage = panel.CreateChild("Stage");
    Theme::Place(stage, {Theme::CANVAS_WIDTH, STAGE_HEIGHT}, {0, STAGE_Y});
    // Receives the stage's rectangle, not a button.
    view.botLimitButton = &platform::ui::RectTransform::Of(stage);

    struct Marker {
        const char* name;
        Vector2 position;
        float scale;
    };
    // The order sets the indices in botPositon: 0 is left and small, 1 the middle at full size, 2
    // right and small. Reordering the list would change which place an index means.
    for (const Marker& marker : {Marker{"BotPosition0", {-SIDE_X, SIDE_Y}, SIDE_SCALE}, Marker{"BotPosition1", {0, STAGE_Y}, 1},
                                 Marker{"BotPosition2", {SIDE_X, SIDE_Y}, SIDE_SCALE}}) {
        SceneObject& object = panel.CreateChild(marker.name);
        Theme::Place(object, foundation::RobotFigureBuilder::SIZE, marker.position);
        object.SetLocalScale({marker.scale, marker.scale});
        view.botPositon.push_back(object.GetHandle());
    }
    // The male robot starts on marker 1 and the female one on marker 2, with the same positions
    // and scales. This fits RegisterPod, whose gender starts as Male; change the three together.
    SceneObject& maleBot = foundation::RobotFigureBuilder::Build(panel, "MaleBot", foundation::BotGender::Male, {0, STAGE_Y});
    SceneObject& femaleBot = foundation::RobotFigureBuilder::Build(panel, "FemaleBot", foundation::BotGender::Female, {SIDE_X, SIDE_Y});
    femaleBot.SetLocalScale({SIDE_SCALE, SIDE_SCALE});
    view.maleBot = maleBot.GetHandle();
    view.femaleBot = femaleBot.GetHandle();

    // The arrows sit under the chosen robot, clear of both figures.
    constexpr float ARROW_SIZE = Theme::SECONDARY_BUTTON_HEIGHT;
    constexpr float ARROW_X = 160;
    // Down from the robot's centre by half its height, a SPACE_XL gap and half an arrow, so the
    // arrows' top edge stays clear of the middle figure whatever its size.
    constexpr float ARROW_Y = STAGE_Y - foundation::RobotFigureBuilder::SIZE.y / 2 - Theme::SPACE_XL - ARROW_SIZE / 2;
    // ARROW_SIZE is passed as the width and equals the secondary button height, which gives a
    // square button.
    view.leftButton = &Theme::PillButton(panel, LEFT_BUTTON, CATEGORY, L("register_select_bot_left"),
                                         Theme::ButtonRole::Secondary, ARROW_SIZE, {-ARROW_X, ARROW_Y});
    view.rightButton = &Theme::PillButton(panel, RIGHT_BUTTON, CATEGORY, L("register_select_bot_right"),
                                          Theme::ButtonRole::Secondary, ARROW_SIZE, {ARROW_X, ARROW_Y});

    // Measured from the lower edge of the arrows and not of the stage, so that the step's buttons
    // stay below the arrows.
    FinishStep(view, SELECT_BOT_PANEL, SELECT_BOT_NEXT_BUTTON, "register_select_bot_next_button",
               ARROW_Y - ARROW_SIZE / 2);
    return view;
}

} // namespace accounts
