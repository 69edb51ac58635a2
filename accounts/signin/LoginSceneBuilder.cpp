/*
 * Builds the login scene in code: its panels, the covers above them, the navigation graph and the
 * root component that runs it all. Register hands Build to the runtime, and Build calls the
 * helpers in an order that counts, because the cover looks up the sign-in panel by name. While the
 * panels are built, the views collect handles to their controls; the root then receives the views
 * and is enabled as the last step. Navigation rests on names: the graph shows panels and follows
 * buttons by category and name, so a name changed in a panel must change in the graph too.
 */
#include "accounts/signin/LoginSceneBuilder.h"

#include "accounts/agreement/AgreementPanel.h"
#include "accounts/agreement/CustomerAgreementView.h"
#include "accounts/password/ForgotPasswordPanelView.h"
#include "accounts/password/ForgotPasswordSuccessPanelView.h"
#include "accounts/password/PasswordResetPanel.h"
#include "accounts/registration/RegisterPanelView.h"
#include "accounts/registration/RegistrationPanelsBuilder.h"
#include "accounts/registration/SelectBotPanelView.h"
#include "accounts/registration/SetEmailPasswordPanelView.h"

#include "accounts/registration/FormFieldBuilder.h"
#include "accounts/signin/LoginGraphStateController.h"
#include "accounts/signin/LoginPanelView.h"
#include "accounts/signin/LoginView.h"
#include "accounts/social/AccountPickerView.h"
#include "foundation/input/RegistField.h"
#include "foundation/loading/SkyBackgroundBuilder.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/robot/BotGender.h"
#include "foundation/robot/RobotFigureBuilder.h"
#include "foundation/startup/AppScenes.h"
#include "foundation/startup/FoundationTemplates.h"
#include "foundation/theme/Theme.h"
#include "platform/graph/GraphController.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"

namespace accounts {

using foundation::L;
using foundation::Theme;
using platform::runtime::SceneObject;
using platform::ui::TextAlignment;

namespace {

// The panel's column: the canvas less the safe margins, and a card's inner width.
constexpr float CARD_PADDING = Theme::SPACE_XL;
// The padding is taken off on both sides: a column of 900 with a padding of 40 would leave 820.
constexpr float INNER_WIDTH = Theme::COLUMN_WIDTH - 2 * CARD_PADDING;

// Layout of the sign-in panel, top to bottom (y from the canvas centre).
constexpr float ROBOT_Y = 790;
constexpr float ROBOT_SCALE = 0.4f;
constexpr float TITLE_Y = 600;
constexpr float WELCOME_Y = 515;
// The card's upper edge, while the title, welcome, divider and button values are centres.
// BuildLoginPanel takes off half the card's height to get the centre it places the card at.
constexpr float CARD_TOP = 460;
constexpr float FIELD_HEIGHT = 112;
// Height of a whole field block as FormFieldBuilder works it out from the input's height. Taking
// it from the builder keeps the card's sum in step with what BuildField places.
constexpr float FIELD_BLOCK = FormFieldBuilder::BlockHeight(FIELD_HEIGHT);
constexpr float HEADING_HEIGHT = 64;
constexpr float LINK_HEIGHT = 64;
// The terms stand in the order in which BuildLoginPanel steps down the card. A row or gap added
// there needs its term here as well, or the login button no longer ends one padding above the
// card's lower edge.
constexpr float CARD_HEIGHT = CARD_PADDING + HEADING_HEIGHT + Theme::SPACE_L + FIELD_BLOCK + Theme::SPACE_S +
                              FIELD_BLOCK + Theme::SPACE_XS + LINK_HEIGHT + Theme::SPACE_M +
                              Theme::PRIMARY_BUTTON_HEIGHT + CARD_PADDING;
// Hangs 60 below the card's lower edge, so the divider and both provider buttons move with the
// card's height. With a card 800 high the edge would be at 460 - 800 = -340, the divider at -400
// and the Facebook button at -490.
constexpr float OR_Y = CARD_TOP - CARD_HEIGHT - 60;
constexpr float FACEBOOK_Y = OR_Y - 90;
// One button height plus a gap from centre to centre, which leaves exactly the gap between the two
// buttons.
constexpr float APPLE_Y = FACEBOOK_Y - Theme::SECONDARY_BUTTON_HEIGHT - Theme::SPACE_S;
// This and the next value are fixed and don't follow the card. A taller card pushes the provider
// buttons down towards them, so check the distance after changing a row.
constexpr float REGISTER_TEXT_Y = -745;
constexpr float REGISTER_Y = -840;

// A text that is a button: a clear tap area around a label in the primary colour.
platform::ui::Button& LinkButton(SceneObject& parent, const std::string& name, const std::string& text,
                                 platform::runtime::Vector2 size, platform::runtime::Vector2 position,
                                 TextAlignment alignment) {
    SceneObject& object = parent.CreateChild(name);
    Theme::Place(object, size, position);
    auto& area = object.AddComponent<platform::ui::Image>();
    // Alpha 0 keeps the image invisible while it still gives the button an area as large as the
    // object, not just the letters.
    area.SetColor({1, 1, 1, 0});
    auto& button = object.AddComponent<platform::ui::Button>();
    button.SetCategoryAndName(LoginSceneBuilder::CATEGORY, name);
    // The label has the size of the tap area and sits at its centre, so a right-aligned text ends
    // at the area's right edge.
    platform::ui::Text& label = Theme::Label(object, "Label", text, Theme::TextRole::Body, size, {}, Theme::PRIMARY);
    label.SetAlignment(alignment);
    label.SetWrap(false);
    label.SetBold(true);
    return button;
}

} // namespace

// Builds nothing yet: it only ties the scene's name to the function that fills it.
void LoginSceneBuilder::Register(platform::runtime::Runtime& runtime) {
    runtime.Scenes().RegisterScene(SCENE_NAME, Build);
}

void LoginSceneBuilder::Build(platform::runtime::Scene& scene) {
    SceneObject& canvas = foundation::AppScenes::BuildMasterCanvas(scene);
    foundation::SkyBackgroundBuilder::Build(canvas, "Sky");

    // Has to come before BuildForeground, which searches the canvas for this panel to give it its
    // cover.
    SceneObject& loginPanel = BuildLoginPanel(canvas);
    CustomerAgreementView& agreement = AgreementPanel::Build(canvas);
    RegistrationPanelsBuilder::Panels registration = RegistrationPanelsBuilder::Build(canvas);
    PasswordResetPanel::Views reset = PasswordResetPanel::Build(canvas);
    // The order of these three is the stacking order: the cover goes over the panels, the loading
    // overlay over the cover, and the account picker over both.
    BuildForeground(canvas);
    foundation::FoundationTemplates::AddAPILoadingPanel(canvas);
    BuildAccountPicker(canvas);

    // The graph: one node per login screen; "Login/About" leads on to the agreement page.
    SceneObject& navigation = scene.CreateObject("LoginGraph");
    auto& graph = navigation.AddComponent<platform::graph::GraphController>();
    platform::graph::Graph& nodes = graph.GetGraph();
    // The start node gets no back button and no exit link, since the other screens lead back to
    // it.
    nodes.AddNode(START_NODE).ShowOnEnter(CATEGORY, LOGIN_PANEL).HideOnExit(CATEGORY, LOGIN_PANEL);
    struct Screen {
        const char* node;
        const char* panel;
        const char* back; // where the panel's back button leads
    };
    // Both SelectBot nodes show the same panel and listen to the same back button, so the node
    // decides where back leads. From "Login/SelectBot" it is the password step; from
    // "Login/SelectBot/Facebook" it is the form, because a provider account skips the password.
    for (const Screen& screen : {Screen{"Login/CustomerAgreement", "CustomerAgreementPanel", START_NODE},
                                 Screen{"Login/Register", "RegisterPanel", START_NODE},
                                 Screen{"Login/SetPassword", "SetEmailPasswordPanel", "Login/Register"},
                                 Screen{"Login/SelectBot", "SelectBotPanel", "Login/SetPassword"},
                                 Screen{"Login/SelectBot/Facebook", "SelectBotPanel", "Login/Register"},
                                 Screen{"Login/ForgotPassword", "ForgotPasswordPanel", START_NODE},
                                 Screen{"Login/ForgotPasswordSuccess", "ForgotPasswordSuccessPanel", START_NODE}}) {
        // The back button's name is made from the panel's, such as "RegisterPanelBack", so each
        // panel in the table must name its button that way for the link to work.
        nodes.AddNode(screen.node)
            .ShowOnEnter(CATEGORY, screen.panel)
            .HideOnExit(CATEGORY, screen.panel)
            .LinkOnButton(CATEGORY, std::string(screen.panel) + "Back", screen.back)
            .ExitLink(START_NODE);
    }
    // Must follow the loop that adds this node, with the same spelling as in the table: the result
    // of the search is used without a test.
    nodes.FindNode("Login/CustomerAgreement")->LinkOnButton(CATEGORY, "CustomerAgreementAcceptButton", "Login/Register");
    // The lambda outlives this function, so it keeps a pointer to the component instead of
    // referring to the local name. The node shows no panel and moves on as soon as it is entered.
    platform::graph::GraphController* graphHandle = &graph;
    nodes.AddNode("Login/About").OnEnter([graphHandle] { graphHandle->GoToNodeByName("Login/CustomerAgreement"); });
    nodes.SetStartNode(START_NODE);

    // A button without image or label. The graph and the state controller are given the same one,
    // so both work with a single exit event.
    SceneObject& exitObject = navigation.CreateChild("ExitEventButton");
    auto& exitButton = exitObject.AddComponent<platform::ui::Button>();
    exitButton.SetCategoryAndName("LoginGraph", "ExitEventButton");
    graph.SetExitButton(&exitButton);
    auto& controller = navigation.AddComponent<LoginGraphStateController>();
    controller.SetGraphController(graph);
    controller.SetExitEventButton(exitButton);

    // The root runs when enabled, so it is enabled only once its settings are in place.
    SceneObject& rootObject = scene.CreateObject("LoginView");
    rootObject.SetActive(false);
    auto& root = rootObject.AddComponent<LoginView>();
    root.loginPanelView = loginPanel.GetComponent<LoginPanelView>();
    root.customerAgreementView = &agreement;
    root.registerPanelView = registration.registerPanelView;
    root.setEmailPasswordPanelView = registration.setEmailPasswordPanelView;
    root.selectBotPanelView = registration.selectBotPanelView;
    root.forgotPasswordPanelView = reset.form;
    root.forgotPasswordSuccessPanelView = reset.success;
    // Enabling the root starts it, so this stays behind the graph, the cover and all seven views.
    // Anything added to the scene that the root needs at its start belongs above this line.
    rootObject.SetActive(true);
}

// Fills the view's handles as it creates the controls. Only the foreground handle stays empty
// here; BuildForeground sets it later.
SceneObject& LoginSceneBuilder::BuildLoginPanel(SceneObject& canvas) {
    SceneObject& panel = Theme::Panel(canvas, LOGIN_PANEL, CATEGORY).GetSceneObject();
    auto& view = panel.AddComponent<LoginPanelView>();
    view.panelState = LoginState::Login;

    SceneObject& robot = foundation::RobotFigureBuilder::Build(panel, "Robot", foundation::BotGender::Male, {0, ROBOT_Y});
    robot.SetLocalScale({ROBOT_SCALE, ROBOT_SCALE});
    Theme::Label(panel, "Title", L("app_title"), Theme::TextRole::Display,
                 {Theme::COLUMN_WIDTH, Theme::DISPLAY_SIZE * Theme::LINE_HEIGHT}, {0, TITLE_Y}, Theme::PRIMARY)
        .SetBold(true);
    Theme::Label(panel, "Welcome", L("login_welcome"), Theme::TextRole::Body,
                 {Theme::COLUMN_WIDTH, Theme::BODY_SIZE * Theme::LINE_HEIGHT}, {0, WELCOME_Y}, Theme::TEXT_SECONDARY);

    const float cardCentre = CARD_TOP - CARD_HEIGHT / 2;
    Theme::Card(panel, "Card", {Theme::COLUMN_WIDTH, CARD_HEIGHT}, {0, cardCentre});
    // Found by the name given one line earlier. The card's contents become its children, so their
    // positions count from the card's centre, not from the canvas centre.
    SceneObject& card = *panel.FindChild("Card");
    // The upper edge of the next row, measured from the card's centre. Each row is placed half its
    // height below this value, then the value drops by the row's height and the gap after it.
    float top = CARD_HEIGHT / 2 - CARD_PADDING;
    Theme::LineLabel(card, "Heading", L("login_heading"), Theme::TextRole::Heading, {INNER_WIDTH, HEADING_HEIGHT},
                     {0, top - HEADING_HEIGHT / 2}, Theme::TEXT_PRIMARY)
        .SetBold(true);
    top -= HEADING_HEIGHT + Theme::SPACE_L;
    view.emailRegisField = &BuildField(card, EMAIL_FIELD, "login_email_label", "login_email_placeholder",
                                       "login_email_error", top, false);
    top -= FIELD_BLOCK + Theme::SPACE_S;
    view.passwordRegisField = &BuildField(card, PASSWORD_FIELD, "login_password_label", "login_password_placeholder",
                                          "login_password_error", top, true);
    top -= FIELD_BLOCK + Theme::SPACE_XS;
    view.forgotPasswordButton = &LinkButton(card, FORGOT_PASSWORD_BUTTON, L("login_forgot_password"),
                                            {INNER_WIDTH, LINK_HEIGHT}, {0, top - LINK_HEIGHT / 2},
                                            TextAlignment::Right);
    top -= LINK_HEIGHT + Theme::SPACE_M;
    view.loginButton = &Theme::PillButton(card, LOGIN_BUTTON, CATEGORY, L("login_button"), Theme::ButtonRole::Primary,
                                          INNER_WIDTH, {0, top - Theme::PRIMARY_BUTTON_HEIGHT / 2});

    Theme::Label(panel, "Or", L("login_or"), Theme::TextRole::Caption,
                 {Theme::COLUMN_WIDTH, Theme::CAPTION_SIZE * Theme::LINE_HEIGHT}, {0, OR_Y}, Theme::TEXT_SECONDARY);
    view.facebookLoginButton = &Theme::PillButton(panel, FACEBOOK_BUTTON, CATEGORY, L("login_facebook"),
                                                  Theme::ButtonRole::Secondary, Theme::COLUMN_WIDTH, {0, FACEBOOK_Y});
    view.appleLoginButton = &Theme::PillButton(panel, APPLE_BUTTON, CATEGORY, L("login_apple"),
                                               Theme::ButtonRole::Secondary, Theme::COLUMN_WIDTH, {0, APPLE_Y});
    // Shown by the panel where the device offers Sign in with Apple.
    view.appleLoginButton->GetSceneObject().SetActive(false);

    view.registerText = &Theme::Label(panel, "RegisterText", L("login_register_prompt"), Theme::TextRole::Body,
                                      {Theme::COLUMN_WIDTH, Theme::BODY_SIZE * Theme::LINE_HEIGHT}, {0, REGISTER_TEXT_Y},
                                      Theme::TEXT_SECONDARY);
    view.registerButton = &Theme::PillButton(panel, REGISTER_BUTTON, CATEGORY, L("login_register_button"),
                                             Theme::ButtonRole::Secondary, Theme::COLUMN_WIDTH, {0, REGISTER_Y});
    return panel;
}

// Takes the block's upper edge and turns it into the centre that the form builder expects: with a
// block 200 high and top at 300, the centre is 200 and the block reaches down to 100. The settings
// are passed by position and several neighbours are strings, so a swapped pair would still
// compile.
foundation::RegistField& LoginSceneBuilder::BuildField(SceneObject& card, const std::string& name,
                                                       const std::string& labelKey, const std::string& placeholderKey,
                                                       const std::string& errorKey, float top, bool isPassword) {
    return FormFieldBuilder::Build(card,
                                   {name + "Block", name, CATEGORY, L(labelKey), L(placeholderKey), L(errorKey),
                                    INNER_WIDTH, FIELD_HEIGHT, Theme::SPACE_L, isPassword},
                                   {0, top - FIELD_BLOCK / 2})
        .registField;
}

// Needs the sign-in panel on the canvas already. If the panel or its view isn't found, the cover
// is still built but the view's foreground handle stays empty, with no error.
void LoginSceneBuilder::BuildForeground(SceneObject& canvas) {
    SceneObject& cover = Theme::Panel(canvas, FOREGROUND, CATEGORY).GetSceneObject();
    foundation::SkyBackgroundBuilder::Build(cover, "Sky");
    SceneObject& robot = foundation::RobotFigureBuilder::Build(cover, "Robot", foundation::BotGender::Male, {0, 160});
    robot.SetLocalScale({0.6f, 0.6f});
    Theme::Label(cover, "Title", L("app_title"), Theme::TextRole::Display,
                 {Theme::COLUMN_WIDTH, Theme::DISPLAY_SIZE * Theme::LINE_HEIGHT}, {0, -140}, Theme::PRIMARY)
        .SetBold(true);
    // The panel on the same canvas knows its cover by name.
    if (SceneObject* panel = canvas.FindChild(LOGIN_PANEL)) {
        if (auto* view = panel->GetComponent<LoginPanelView>()) {
            view->foreground = &cover;
        }
    }
}

void LoginSceneBuilder::BuildAccountPicker(SceneObject& canvas) {
    // Over the busy overlay: the provider's screen comes up while the sign-in waits for it.
    SceneObject& object = canvas.CreateChild(AccountPickerView::VIEW_NAME);
    Theme::Stretch(object);
    // Inactive while the components are added, so the picker isn't enabled before its view, title
    // and card are set.
    object.SetActive(false);
    auto& view = object.AddComponent<platform::ui::UIView>();
    view.SetCategoryAndName(AccountPickerView::CATEGORY, AccountPickerView::VIEW_NAME);
    platform::ui::Image& dim = Theme::Dim(object, "Dim");
    dim.SetColor({Theme::DIM.r, Theme::DIM.g, Theme::DIM.b, Theme::DIM_ALPHA});
    Theme::Card(object, "Card", {Theme::COLUMN_WIDTH, 600}, {0, 0});
    SceneObject& card = *object.FindChild("Card");
    // Starts empty, with room for two lines of heading; the picker holds the handle through which
    // the text can be set.
    platform::ui::Text& title = Theme::Label(card, "Title", "", Theme::TextRole::Heading,
                                             {INNER_WIDTH, Theme::HEADING_SIZE * Theme::LINE_HEIGHT * 2}, {0, 200});
    title.SetBold(true);
    auto& picker = object.AddComponent<AccountPickerView>();
    picker.view = &view;
    picker.title = &title;
    picker.card = &card;
    object.SetActive(true);
    // Comes after the activation: the picker is enabled once with its settings in place, and is
    // then put away through its view so that the scene doesn't open with it showing.
    view.Hide(true);
}

} // namespace accounts
