/*
 * Opens the popup and saves a picture at two moments of its animation.
 */
#include "RecievedPointPanelFixture.h"

#include "platform/render/SceneRenderer.h"

#include <filesystem>

namespace {

// The popup for a person to look at: shots/<name>.png under the test's working folder.
class RecievedPointPanelShotsTest : public RecievedPointPanelFixture {
protected:
    void Shot(const std::string& name) {
        std::filesystem::create_directories("shots");
        std::string error;
        std::string path = "shots/" + name + ".png";
        // A failed assertion leaves Shot at once, so file_size is not asked about a file that was
        // not written.
        ASSERT_TRUE(renderer.Snapshot(runtime, path, 720, 1280, &error)) << error;
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
    }
    platform::render::SceneRenderer renderer;
};

TEST_F(RecievedPointPanelShotsTest, Popup) {
    auto opening = Open(15);
    // The waits add up: the second picture comes at 0.75 + 0.9 = 1.65 seconds.
    Seconds(0.75);
    Shot("recieved_point_rising");
    Seconds(0.9);
    Shot("recieved_point_popup");
}

} // namespace
