// A new user registers by e-mail on the app itself, played by the headless driver: the form, the
// e-mail and password step, the robot choice, and the home scene with the registration points
// popup. Pictures land in shots/register-e2e/ under the working folder.

#include "platform/render/Image.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

class RegisterScriptTest : public ::testing::Test {
protected:
    RegisterScriptTest() {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data / "backend");
    }
    ~RegisterScriptTest() override { std::filesystem::remove_all(data); }

    int Play(const std::string& script, std::string& output) {
        std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + Quoted(APP_BINARY) + " --headless --script " +
                              Quoted((std::filesystem::path(APP_SOURCE_DIR) / "tests/e2e/scripts" / script).string()) +
                              " --shots " + Quoted(shots.string()) + " --data " + Quoted(data.string()) + " 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return -1;
        std::array<char, 4096> buffer{};
        while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
        int status = ::pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path data = std::filesystem::temp_directory_path() / ("register-e2e-" + std::to_string(::getpid()));
    std::filesystem::path shots = std::filesystem::current_path() / "shots" / "register-e2e";
};

} // namespace

//  until the login scene builds the registration panels (RegistrationPanelsBuilder) in
// place of its placeholders and its root initialises them with a RegisterPod, and the home
// scene holds the points popup (RecievedPointPanelBuilder); enable it once both are wired.
TEST_F(RegisterScriptTest, ANewUserRegistersByEmailPicksARobotAndReachesHomeWithThePointsPopup) {
    std::string output;
    EXPECT_EQ(Play("register_email.txt", output), 0) << output;
    for (const char* shot : {"register_e2e_form", "register_e2e_password", "register_e2e_select_bot",
                             "register_e2e_home_points_popup"}) {
        EXPECT_TRUE(std::filesystem::exists(shots / (std::string(shot) + ".png"))) << shot << "\n" << output;
    }
    // The popup is in its picture: its dim darkens the sky that the plain home screen shows there.
    std::string error;
    auto popup = platform::render::Image::LoadFile((shots / "register_e2e_home_points_popup.png").string(), &error);
    ASSERT_TRUE(popup) << error;
    const auto sky = popup->PixelAt(270, 40);
    EXPECT_LT(sky.r + sky.g + sky.b, 1.5f) << "the points popup's dim is not in the screenshot";
}
