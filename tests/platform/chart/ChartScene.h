#pragma once

#include "platform/chart/ChartView.h"
#include "platform/render/SceneRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/platform/ui/ScreenPlacement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A phone screen with a white card holding a chart, and pictures of it at the smallest phone
// size a person must read it at: shots/<name>.png under the test's working folder.
class ChartScene : public ::testing::Test {
protected:
    static constexpr int SHOT_WIDTH = 450;
    static constexpr int SHOT_HEIGHT = 800;
    // The chart's screen rect inside the card (logical units).
    static constexpr float CHART_LEFT = 80;
    static constexpr float CHART_TOP = 420;
    static constexpr float CHART_WIDTH = 920;
    static constexpr float CHART_HEIGHT = 760;

    platform::render::SceneRenderer renderer; // before the scene, so texts measure with Pango
    platform::runtime::Runtime runtime;
    platform::runtime::SceneObject& canvasObject = runtime.CreateObject("Canvas");
    platform::ui::Canvas& canvas = canvasObject.AddComponent<platform::ui::Canvas>();
    platform::runtime::SceneObject& card = CardObject();
    platform::chart::ChartView& chart =
        Place(card, "Chart", CHART_LEFT, CHART_TOP, CHART_WIDTH, CHART_HEIGHT).AddComponent<platform::chart::ChartView>();

    void Shot(const std::string& name) {
        std::filesystem::create_directories("shots");
        std::string path = "shots/" + name + ".png";
        std::string error;
        ASSERT_TRUE(renderer.Snapshot(runtime, path, SHOT_WIDTH, SHOT_HEIGHT, &error)) << error;
    }

private:
    platform::runtime::SceneObject& CardObject() {
        auto& object = Place(canvasObject, "Card", 48, 360, 984, 880);
        auto& image = object.AddComponent<platform::ui::Image>();
        image.SetCornerRadius(32);
        return object;
    }
};
