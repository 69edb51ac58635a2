// A button that cannot be pressed, on the app itself: the registration form's next button with
// nothing typed is drawn in the disabled colours, and a tap on it brings up the error lines of
// the fields that hold it back. Pictures land in shots/register-e2e/ under the working folder.

#include "AppScript.h"

#include "foundation/theme/Theme.h"
#include "platform/render/Image.h"
#include "platform/ui/DisabledLook.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace {

bool Near(platform::render::Color seen, platform::runtime::Color expected) {
    return std::abs(seen.r - expected.r) < 0.03f && std::abs(seen.g - expected.g) < 0.03f &&
           std::abs(seen.b - expected.b) < 0.03f;
}

// Pixels of the error lines' colour in the form's card (the shot is half the logical size).
int ErrorInk(const platform::render::Image& shot) {
    int count = 0;
    for (int y = 150; y < 780; ++y) {
        for (int x = 30; x < 510; ++x) count += Near(shot.PixelAt(x, y), foundation::Theme::DANGER) ? 1 : 0;
    }
    return count;
}

class DisabledButtonScriptTest : public ::testing::Test {
protected:
    DisabledButtonScriptTest() {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data / "backend");
    }
    ~DisabledButtonScriptTest() override { std::filesystem::remove_all(data); }

    std::unique_ptr<platform::render::Image> Shot(const std::string& name) {
        std::string error;
        auto image = platform::render::Image::LoadFile((shots / (name + ".png")).string(), &error);
        EXPECT_TRUE(image) << name << ": " << error;
        return image;
    }

    std::filesystem::path data = std::filesystem::temp_directory_path() / ("disabled-e2e-" + std::to_string(::getpid()));
    std::filesystem::path shots = std::filesystem::current_path() / "shots" / "register-e2e";
};

} // namespace

TEST_F(DisabledButtonScriptTest, TheEmptyFormsNextButtonLooksDisabledAndATapShowsWhatHoldsItBack) {
    e2e::Played run = e2e::Play("register_disabled_next.txt", data, shots);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto before = Shot("register_e2e_next_disabled");
    auto after = Shot("register_e2e_next_disabled_tapped");
    ASSERT_TRUE(before && after);

    // The pill's fill beside its label, at (540, 1632) logical.
    EXPECT_TRUE(Near(before->PixelAt(150, 816), platform::ui::DisabledLook::FILL));
    EXPECT_FALSE(Near(before->PixelAt(150, 816), foundation::Theme::PRIMARY));
    EXPECT_EQ(ErrorInk(*before), 0) << "nothing typed: no line yet";
    EXPECT_GT(ErrorInk(*after), 100) << "the lines of the empty fields";
}
