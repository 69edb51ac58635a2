/*
 * Registers builders for the boot and login scenes and lays out their screens in code. Each
 * builder makes the master canvas, adds a stretched child that carries a UIView, and places its
 * labels there. In a normal start the boot scene also gets the database holder and a Main that is
 * told which scene to load; in a stopped start it gets neither, just a card of text and a quit
 * button. The app's title is looked up while a scene is built, not when it is registered.
 */
#include "foundation/startup/AppScenes.h"

#include "foundation/database/DataBaseManager.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/startup/FoundationTemplates.h"
#include "foundation/startup/Main.h"
#include "foundation/theme/SceneObjectUtil.h"
#include "foundation/theme/Theme.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"

namespace foundation {

using platform::runtime::Scene;
// foundation::SceneObject is the scene reference of Main's setting; here the scene node is meant.
using Node = platform::runtime::SceneObject;

namespace {
// The title sits a little above the middle, where the eye lands first.
constexpr float TITLE_Y = 120;
// Offsets run from the middle of the parent with y upwards, so the status line's centre is 140
// below the title's (120 to -20).
constexpr float STATUS_Y = -20;
// The stopped start: the title high up, the card below it, the button at the foot.
constexpr float STOPPED_TITLE_Y = 760;
constexpr float STOPPED_CARD_HEIGHT = 1180;
// At a height of 1180 the card spans y -550 to 630. That leaves the title's centre (760) above it
// and the button's (-720) below it, so a change to one of these values has to be checked against
// the others.
constexpr float STOPPED_CARD_Y = 40;
constexpr float STOPPED_BUTTON_WIDTH = 520;
constexpr float STOPPED_BUTTON_Y = -720;

void AddTitle(Node& parent) {
    Theme::Label(parent, "AppTitle", LocalizeManager::GetLocalize(AppScenes::APP_TITLE_KEY), Theme::TextRole::Display,
                 {Theme::COLUMN_WIDTH, Theme::DISPLAY_SIZE * Theme::LINE_HEIGHT * 1.5f},
                 {0, TITLE_Y}, Theme::PRIMARY)
        .SetBold(true);
}
} // namespace

void AppScenes::Register(platform::runtime::Runtime& runtime, const std::string& startUpScene) {
    // The name is captured by value, so the builder does not depend on the caller's string still
    // existing when the scene is built.
    runtime.Scenes().RegisterScene(BOOT_SCENE, [startUpScene](Scene& scene) { BuildBootScene(scene, startUpScene); });
    runtime.Scenes().RegisterScene(LOGIN_SCENE, BuildLoginScenePlaceholder);
}

Node& AppScenes::BuildMasterCanvas(Scene& scene) {
    Node& canvas = scene.CreateObject("MasterCanvas");
    canvas.SetTag(SceneObjectUtil::MASTER_CANVAS_TAG);
    // The renderer paints the sky behind every scene's canvases.
    canvas.AddComponent<platform::ui::Canvas>();
    return canvas;
}

void AppScenes::BuildBootScene(Scene& scene, const std::string& startUpScene) {
    Node& canvas = BuildMasterCanvas(scene);
    Node& content = canvas.CreateChild("Main");
    Theme::Stretch(content);
    content.AddComponent<platform::ui::UIView>().SetCategoryAndName(BOOT_VIEW_CATEGORY, BOOT_VIEW_NAME);
    AddTitle(content);
    Theme::Label(content, "Status", LocalizeManager::GetLocalize(BOOT_STATUS_KEY), Theme::TextRole::Body,
                 {Theme::COLUMN_WIDTH, Theme::BODY_SIZE * Theme::LINE_HEIGHT * 1.5f},
                 {0, STATUS_Y}, Theme::TEXT_SECONDARY);

    // The local database is a setting of the boot scene; its holder lives for the whole run.
    scene.CreateObject("DataBase").AddComponent<DataBaseManager>();
    // This is a second object called "Main": the one under the canvas holds the view, this one
    // holds the component that runs the start. A search by name alone does not tell them apart.
    Node& boot = scene.CreateObject("Main");
    Main& main = boot.AddComponent<Main>();
    // Set once AddComponent has returned, so Main cannot rely on this value while it is being
    // added.
    main.startUpScene = startUpScene;
}

void AppScenes::RegisterStopped(platform::runtime::Runtime& runtime, const std::string& title,
                                const std::string& message, const std::string& quitLabel) {
    // Uses the same scene name as Register, so loading BOOT_SCENE needs no special case for a
    // stopped start.
    runtime.Scenes().RegisterScene(BOOT_SCENE, [title, message, quitLabel](Scene& scene) {
        BuildStoppedBootScene(scene, title, message, quitLabel);
    });
}

void AppScenes::BuildStoppedBootScene(Scene& scene, const std::string& title, const std::string& message,
                                      const std::string& quitLabel) {
    Node& canvas = BuildMasterCanvas(scene);
    Node& content = canvas.CreateChild(STOPPED_VIEW_NAME);
    Theme::Stretch(content);
    content.AddComponent<platform::ui::UIView>().SetCategoryAndName(BOOT_VIEW_CATEGORY, STOPPED_VIEW_NAME);
    Theme::Label(content, "AppTitle", LocalizeManager::GetLocalize(APP_TITLE_KEY), Theme::TextRole::Display,
                 {Theme::COLUMN_WIDTH, Theme::DISPLAY_SIZE * Theme::LINE_HEIGHT * 1.5f}, {0, STOPPED_TITLE_Y},
                 Theme::PRIMARY)
        .SetBold(true);
    // A long message with commands in it: the card takes most of the screen.
    Node& card = Theme::Card(content, "Card", {Theme::COLUMN_WIDTH, STOPPED_CARD_HEIGHT}, {0, STOPPED_CARD_Y})
                     .GetSceneObject();
    const float inner = Theme::COLUMN_WIDTH - 2 * Theme::SPACE_XL;
    const float headingHeight = Theme::HEADING_SIZE * Theme::LINE_HEIGHT * 2;
    // Positions in the card are measured from its centre: its upper edge is at 590, and the text
    // begins SPACE_XL below that.
    const float top = STOPPED_CARD_HEIGHT / 2 - Theme::SPACE_XL;
    Theme::Label(card, "Title", title, Theme::TextRole::Heading, {inner, headingHeight}, {0, top - headingHeight / 2})
        .SetBold(true);
    // What remains after the padding, the heading and the gap under it. The message's lower edge
    // therefore lands at -(590 - SPACE_XL), the mirror of top, whatever the theme's sizes are.
    const float messageHeight = STOPPED_CARD_HEIGHT - 2 * Theme::SPACE_XL - headingHeight - Theme::SPACE_M;
    Theme::Label(card, "Message", message, Theme::TextRole::Body, {inner, messageHeight},
                 {0, top - headingHeight - Theme::SPACE_M - messageHeight / 2}, Theme::TEXT_SECONDARY);
    Theme::PillButton(content, QUIT_BUTTON_NAME, BOOT_VIEW_CATEGORY, quitLabel, Theme::ButtonRole::Primary,
                      STOPPED_BUTTON_WIDTH, {0, STOPPED_BUTTON_Y})
        .AddListener([] {
            // The runtime is looked up when the button is pressed, not captured; with no current
            // runtime the press does nothing.
            if (platform::runtime::Runtime* runtime = platform::runtime::Runtime::Current()) {
                runtime->App().Quit();
            }
        });
}

void AppScenes::BuildLoginScenePlaceholder(Scene& scene) {
    Node& canvas = BuildMasterCanvas(scene);
    Node& content = canvas.CreateChild("Title");
    Theme::Stretch(content);
    content.AddComponent<platform::ui::UIView>().SetCategoryAndName(VIEW_CATEGORY, LOGIN_SCENE);
    AddTitle(content);
    // Added to the canvas and not to content, so the loading panel is a sibling of the title's
    // view and not part of it.
    FoundationTemplates::AddAPILoadingPanel(canvas);
}

} // namespace foundation
