#pragma once

#include "platform/render/SceneRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A fixture with a runtime, plus pictures of its screen for a person to look at:
// shots/<name>.png under the test's working folder.
template <class Fixture> class ShotsFixture : public Fixture {
protected:
    void Shot(const std::string& name) {
        std::filesystem::create_directories("shots");
        std::string error;
        std::string path = "shots/" + name + ".png";
        ASSERT_TRUE(renderer.Snapshot(this->runtime, path, 720, 1280, &error)) << error;
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
    }

    // Made before the test's scene, so every text is measured with Pango.
    platform::render::SceneRenderer renderer;
};
