/*
 * Starts the app's sound on different SDL drivers and checks what comes out of it, by the recorded
 * bytes or by the backend's name and the log. The driver is chosen through environment variables,
 * which must be set before AppSound::Start opens the device, and each start is paired with a Stop
 * so that the next row opens the mixer afresh. The fixture supplies what the sound code runs in: a
 * runtime with an active scene, preferences in a temporary folder and a log sink that collects the
 * lines.
 */
#include "app/AppSound.h"
#include "foundation/sound/BGMManager.h"
#include "foundation/sound/SoundFXManager.h"
#include "foundation/sound/UISoundLibrary.h"
#include "platform/prefs/Preferences.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using foundation::BGMManager;
using foundation::SoundFXManager;
using foundation::UISoundLibrary;

namespace {

// The mixer's output: 44100 frames a second of two 16-bit channels.
constexpr std::uintmax_t BYTES_PER_SECOND = 44100 * 2 * 2;

class AppSoundTest : public testing::Test {
protected:
    // The process id in the folder name keeps parallel runs apart, and remove_all clears what an
    // earlier process with the same id may have left.
    AppSoundTest() {
        dir = fs::temp_directory_path() / ("app-sound-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        runtime.App().SetDataFolder(dir.string());
        preferences = platform::prefs::Preferences::Open(dir / "prefs");
        platform::prefs::Preferences::SetDefault(preferences.get());
        previousSink = platform::runtime::Log::SetSink([this](platform::runtime::LogLevel, const std::string& line) {
            std::lock_guard guard(mutex);
            logs.push_back(line);
        });
        runtime.Scenes().RegisterScene("Empty", [](platform::runtime::Scene&) {});
        runtime.Scenes().LoadSceneAsync("Empty");
        // The load finishes during steps. The cap of 20 keeps a scene that never becomes active
        // from hanging the constructor.
        for (int i = 0; i < 20 && runtime.Scenes().ActiveSceneName() != "Empty"; ++i) runtime.Step();
    }
    ~AppSoundTest() override {
        // Sound stops first, while the runtime, the preferences and the log sink it may use still
        // exist.
        app::AppSound::Stop();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The sink captures this and the default points into preferences, so both are detached
        // before the members are destroyed.
        platform::runtime::Log::SetSink(previousSink);
        platform::prefs::Preferences::SetDefault(nullptr);
        // The overload with an error code does not throw on a failed removal, which in a
        // destructor would end the process.
        std::error_code error;
        fs::remove_all(dir, error);
    }

    // Returns a copy made under the lock, so the caller can walk it while other threads go on
    // logging.
    std::vector<std::string> Logs() {
        std::lock_guard guard(mutex);
        return logs;
    }

    fs::path dir;
    platform::runtime::Runtime runtime;
    std::unique_ptr<platform::prefs::Preferences> preferences;
    platform::runtime::Log::Sink previousSink;
    std::mutex mutex;
    std::vector<std::string> logs;
};

// Bytes of the recording that are not silence (silence is all zero in 16-bit samples).
size_t HeardBytes(const fs::path& recording) {
    std::ifstream in(recording, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t heard = 0;
    // Counts bytes, not samples: a sample of 256 has one non-zero byte and adds 1, a sample of 257
    // adds 2.
    for (char byte : bytes) heard += byte != 0 ? 1 : 0;
    return heard;
}

// SDL's disk driver stands in for a device: it writes what the device plays into a file, in real
// time. Each case starts the app's sound on it, sets the settings' switches, plays, records a
// little more than the clip and releases the sound again (so the next start can open the mixer).
TEST_F(AppSoundTest, TheSettingsSwitchesActOnTheMixerTheAppOpens) {
    struct Case {
        const char* name;
        bool effectsOn;
        bool musicOn;
        std::function<void()> play;
        bool heard;
    };
    // The effect goes through its manager but the music straight to the library, so the music
    // switch has to act below BGMManager's own methods.
    auto effect = [] { SoundFXManager::Instance().PlayLibrarySound("General", "get_point_sfx"); };
    auto music = [] { UISoundLibrary::Instance().Get().PlayMusic("BGM", "home_bgm", false); };
    // The third row crosses the two: with the music off an effect must still be heard, so the
    // switches may not share one level.
    const Case cases[] = {
        {"effect, effects on", true, true, effect, true},
        {"effect, effects off", false, true, effect, false},
        {"effect, music off", true, false, effect, true},
        {"music, music on", true, true, music, true},
        {"music, music off", true, false, music, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row's name becomes the file's name, so names must differ; a shared file would mix
        // the rows' sound.
        fs::path recording = dir / (std::string(c.name) + ".raw");
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        app::AppSound::Start(false);
        // Fatal, because on the silent backend the rows that expect no sound would pass without
        // testing a switch.
        ASSERT_STREQ(UISoundLibrary::Instance().Get().Backend().Name(), "SDL2_mixer");
        SoundFXManager::Instance().SetVolume(c.effectsOn);
        BGMManager::Instance().SetVolume(c.musicOn);
        c.play();
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        std::error_code error;
        // A third of a second is 176400 / 3 = 58800 bytes. Watching the size adapts to the
        // machine's speed, and the deadline ends the wait if the device stalls.
        while (fs::file_size(recording, error) < BYTES_PER_SECOND / 3 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Releasing the device before reading means no more sound is written while the bytes are
        // counted.
        app::AppSound::Stop();
        if (c.heard) {
            // 176400 / 20 = 8820 bytes, far below the 58800 waited for, so silent stretches in the
            // clip do not fail the row.
            EXPECT_GT(HeardBytes(recording), BYTES_PER_SECOND / 20) << "at least a twentieth of a second of sound";
        } else {
            EXPECT_EQ(HeardBytes(recording), 0u);
        }
    }
}

TEST_F(AppSoundTest, HeadlessOrWithoutADeviceTheSoundIsSilentAndTheLogSaysSo) {
    // Two ways to silence: a device exists but is not wanted, or is wanted but does not exist. The
    // second row's text is also part of the first's message, so it matches whatever reason
    // precedes it.
    struct Case {
        const char* name;
        bool headless;
        const char* driver;
        const char* logged;
    };
    const Case cases[] = {
        {"headless, a device there", true, "dummy", "headless run; sound is silent"},
        {"window, no device", false, "no_such_audio_driver", "sound is silent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        ::setenv("SDL_AUDIODRIVER", c.driver, 1);
        app::AppSound::Start(c.headless);
        EXPECT_STREQ(UISoundLibrary::Instance().Get().Backend().Name(), "silent");
        EXPECT_TRUE(UISoundLibrary::Instance().Get().Play("General", "get_point_sfx")) << "the clips are still known";
        size_t saying = 0;
        for (const std::string& line : Logs()) saying += line.find(c.logged) != std::string::npos ? 1 : 0;
        // Exactly one line per start: neither unexplained silence nor a repeated message.
        EXPECT_EQ(saying, 1u);
        app::AppSound::Stop();
    }
}

} // namespace
