/*
 * Builds the boot screen from code: a canvas, a stretched main view and two centred lines of text.
 * Both lines come from one helper that sets their geometry, and the builder then adds font, size,
 * colour and words.
 */
#include "app/BootScene.h"

#include "app/AppScenes.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"

namespace app {

namespace {

using platform::runtime::Color;
using platform::runtime::SceneObject;
using namespace platform::ui;

// #23264A and #6B6F92: primary and secondary text.
constexpr Color TEXT_PRIMARY{0x23 / 255.0f, 0x26 / 255.0f, 0x4A / 255.0f, 1};
constexpr Color TEXT_SECONDARY{0x6B / 255.0f, 0x6F / 255.0f, 0x92 / 255.0f, 1};

Text& AddLine(SceneObject& parent, const char* name, float centreY, float height) {
    SceneObject& object = parent.CreateChild(name);
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors({0, 0.5f}, {1, 0.5f});
    rect.SetSizeDelta({-2 * 48.0f, height}); // the safe margin on each side
    rect.SetAnchoredPosition({0, centreY});
    Text& text = object.AddComponent<Text>();
    text.SetAlignment(TextAlignment::Center);
    text.SetVerticalAlignment(TextVerticalAlignment::Middle);
    return text;
}

} // namespace

void BuildBootScene(platform::runtime::Scene& scene) {
    SceneObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    SceneObject& main = canvasObject.CreateChild("Main");
    RectTransform::Of(main).Stretch();
    main.AddComponent<UIView>().SetCategoryAndName("Boot", "Main");

    Text& title = AddLine(main, "Title", 60, 140);
    title.SetFontFamily(Text::HEADING_FONT);
    title.SetFontSize(72);
    title.SetColor(TEXT_PRIMARY);
    title.SetText(APP_TITLE);

    Text& status = AddLine(main, "Status", -48, 80);
    status.SetFontSize(38);
    status.SetColor(TEXT_SECONDARY);
    // Thai for "Starting…", written in place and not looked up in the localisation tables.
    status.SetText("กำลังเริ่มต้น…");
}

} // namespace app
