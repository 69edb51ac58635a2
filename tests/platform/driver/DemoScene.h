/*
 * Builds a canvas of 1080 by 1920 whose views, field and buttons give driver scripts something to
 * tap, type into and wait for. Build creates the objects from back to front, and the listeners it
 * attaches write what happened into the struct's counters and endEdit, which a test reads after a
 * script. Those listeners keep references to the struct, so it must outlive the scene. Build does
 * not reset the counters, so they add up when the scene is built again.
 */
#pragma once

#include "platform/runtime/Handle.h"
#include "platform/runtime/Scene.h"
#include "platform/rx/FrameStreams.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "tests/platform/ui/ScreenPlacement.h"

#include <string>

// A small scene of the tests' own: view Demo/Main with a Thai title, a name field, the button
// Demo/Next that swaps it for view Demo/Second, the button Demo/Under beneath a blocking overlay,
// the button Demo/Off that is not interactable, and the button Demo/Award that opens the popup
// Demo/Popup: it fades in, glows in an endless loop and closes itself after AWARD_SECONDS.
struct DemoScene {
    using SceneObject = platform::runtime::SceneObject;
    using Color = platform::runtime::Color;

    static constexpr Color PRIMARY{0x5B / 255.0f, 0x7C / 255.0f, 0xFA / 255.0f, 1};
    static constexpr Color INK{0x23 / 255.0f, 0x26 / 255.0f, 0x4A / 255.0f, 1};
    static constexpr Color AWARD{0xFF / 255.0f, 0xB8 / 255.0f, 0x6B / 255.0f, 1};
    static constexpr double AWARD_SECONDS = 2;

    int nextTaps = 0;
    int underTaps = 0;
    int offTaps = 0;
    int awardTaps = 0;
    std::string endEdit;
    // Holds the subscription to the popup's closing timer beyond the tap that started it; the next
    // tap on Demo/Award replaces it.
    platform::rx::Disposable awardClose;

    // The position is in canvas coordinates, not relative to the parent: a label that fills its
    // button is given the button's own left and top.
    static platform::ui::Text& Label(SceneObject& parent, const std::string& name, float left, float top, float width,
                                     float height, const std::string& value, float size = 38) {
        auto& text = Place(parent, name, left, top, width, height).AddComponent<platform::ui::Text>();
        text.SetColor(INK);
        text.SetFontSize(size);
        text.SetVerticalAlignment(platform::ui::TextVerticalAlignment::Middle);
        text.SetText(value);
        return text;
    }

    // Taps are counted through a reference, so the counter passed in must live as long as the
    // button. The button is returned so that the caller can add its own listener, which comes
    // after the counting one.
    platform::ui::Button& MakeButton(SceneObject& parent, const std::string& name, float top, const std::string& label,
                                     int& taps) {
        SceneObject& object = Place(parent, name, 48, top, 984, 120);
        auto& image = object.AddComponent<platform::ui::Image>();
        image.SetColor(PRIMARY);
        image.SetCornerRadius(60);
        auto& button = object.AddComponent<platform::ui::Button>();
        button.SetCategoryAndName("Demo", name);
        button.AddListener([&taps] { ++taps; });
        auto& text = Label(object, "Label", 48, top, 984, 120, label);
        text.SetColor({1, 1, 1, 1});
        text.SetAlignment(platform::ui::TextAlignment::Center);
        return button;
    }

    void Build(platform::runtime::Scene& scene) {
        using namespace platform::ui;
        SceneObject& canvasObject = scene.CreateObject("Canvas");
        canvasObject.AddComponent<Canvas>();

        SceneObject& main = Place(canvasObject, "Main", 0, 0, 1080, 1920);
        auto& mainView = main.AddComponent<UIView>();
        mainView.SetCategoryAndName("Demo", "Main");
        Label(main, "Title", 48, 160, 984, 120, "สวัสดี วันนี้รู้สึกอย่างไรบ้าง", 56).SetFontFamily(Text::HEADING_FONT);

        SceneObject& fieldObject = Place(main, "Field", 48, 400, 984, 120);
        auto& fieldImage = fieldObject.AddComponent<Image>();
        fieldImage.SetCornerRadius(32);
        auto& field = fieldObject.AddComponent<InputField>();
        // The text and the placeholder share one box, inset by 32 on both sides of the field: 48 +
        // 32 = 80 and 984 - 64 = 920.
        field.SetTextComponent(&Label(fieldObject, "Text", 80, 400, 920, 120, ""));
        Text& hint = Label(fieldObject, "Placeholder", 80, 400, 920, 120, "ชื่อเล่นของคุณ");
        hint.SetColor({0xA4 / 255.0f, 0xA7 / 255.0f, 0xC2 / 255.0f, 1});
        field.SetPlaceholder(&hint);
        field.OnEndEdit().AddListener([this](const std::string& text) { endEdit = text; });

        SceneObject& second = Place(canvasObject, "Second", 0, 0, 1080, 1920);
        auto& secondView = second.AddComponent<UIView>();
        secondView.SetCategoryAndName("Demo", "Second");
        Label(second, "Title", 48, 160, 984, 120, "หน้าที่สอง", 56);
        secondView.Hide(true);

        // mainView and secondView are references to components, so capturing them by reference
        // binds to the components themselves and stays valid after Build returns, for as long as
        // the components exist.
        MakeButton(main, "Next", 1500, "ถัดไป", nextTaps).AddListener([&mainView, &secondView] {
            mainView.Hide();
            secondView.Show();
        });
        MakeButton(main, "Under", 1000, "ข้างใต้", underTaps);
        MakeButton(main, "Off", 1200, "ปิดอยู่", offTaps).SetInteractable(false);
        // A dim layer over Demo/Under: its image takes the taps.
        SceneObject& overlay = Place(main, "Overlay", 0, 950, 1080, 220);
        // The overlay spans 950 to 1170 and so covers Demo/Under (1000 to 1120) completely, but
        // ends above Demo/Off, which starts at 1200. A tap on Demo/Off therefore fails for its own
        // reason and not because of the overlay.
        CanvasGroup::Of(overlay).SetBlocksRaycasts(true);
        overlay.AddComponent<Image>().SetColor({0, 0, 0, 0.6f});

        // Last, so it lies over everything else.
        SceneObject& popup = Place(canvasObject, "Popup", 140, 1300, 800, 500);
        popup.AddComponent<Image>().SetColor(AWARD);
        auto& popupView = popup.AddComponent<UIView>();
        popupView.SetCategoryAndName("Demo", "Popup");
        Label(popup, "Points", 140, 1300, 800, 500, "+50 แต้ม").SetAlignment(TextAlignment::Center);
        auto& glow = Place(popup, "Glow", 160, 1320, 80, 80).AddComponent<Image>();
        glow.SetColor({1, 1, 1, 0});
        popupView.Hide(true);
        MakeButton(main, "Award", 700, "รับแต้ม", awardTaps).AddListener([this, &popupView, &glow] {
            popupView.Show();
            // The alpha runs from 0 to 1 in half a second and back again. With -1 loops the tween
            // has no end of its own, so it is linked to the glow's object, which its two lambdas
            // refer to.
            platform::tween::Tweens::To<float>([&glow] { return glow.GetColor().a; },
                                               [&glow](float a) { glow.SetColor({1, 1, 1, a}); }, 1.0f, 0.5f)
                .SetLoops(-1, platform::tween::LoopType::Yoyo)
                .SetLink(glow.GetSceneObject());
            // The timer fires long after the tap, so it holds a handle and checks it for null
            // instead of keeping a plain reference to the view.
            platform::runtime::Handle<UIView> view(&popupView);
            awardClose = platform::rx::Timer(std::chrono::duration<double>(AWARD_SECONDS))
                             .Subscribe([view](platform::rx::Unit) {
                                 if (auto* shown = view.Get()) shown->Hide();
                             });
        });
    }
};
