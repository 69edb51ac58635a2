#pragma once

#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/ui/ScreenPlacement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A runtime with one root canvas and the event system; helpers place objects by their screen
// rect (y down), the way a person reads a screenshot.
class UiFixture : public ::testing::Test {
protected:
    using Vector2 = platform::runtime::Vector2;
    using SceneObject = platform::runtime::SceneObject;

    platform::runtime::Runtime runtime;
    SceneObject& canvasObject = runtime.CreateObject("Canvas");
    platform::ui::Canvas& canvas = canvasObject.AddComponent<platform::ui::Canvas>();
    platform::ui::EventSystem events{runtime};

    platform::ui::Button& MakeButton(SceneObject& parent, const std::string& name, float left, float top, float width,
                                     float height, int& taps) {
        SceneObject& object = Place(parent, name, left, top, width, height);
        object.AddComponent<platform::ui::Image>();
        auto& button = object.AddComponent<platform::ui::Button>();
        button.SetCategoryAndName("Test", name);
        button.AddListener([&taps] { ++taps; });
        return button;
    }
};
