#include "platform/sound/OpenSoundBackend.h"
#include "platform/sound/SoundLibrary.h"
#include "ToneFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace platform::sound;
using testing::HasSubstr;

namespace {

// The mixer's output: 44100 frames a second of two 16-bit channels.
constexpr std::uintmax_t BYTES_PER_SECOND = 44100 * 2 * 2;

class OpenSoundBackendTest : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("open-sound-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        WriteTone(dir / "sounds" / "General" / "tap.wav");
        WriteTone(dir / "sounds" / "BGM" / "calm.wav");
    }
    void TearDown() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::error_code error;
        fs::remove_all(dir, error);
    }

    LogHook LogTo() {
        return [this](const std::string& message) { logs.push_back(message); };
    }

    fs::path dir;
    std::vector<std::string> logs;
};

// Bytes of the recording that are not silence (silence is all zero in 16-bit samples).
size_t HeardBytes(const fs::path& recording) {
    std::ifstream in(recording, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t heard = 0;
    for (char byte : bytes) heard += byte != 0 ? 1 : 0;
    return heard;
}

} // namespace

// Where no device opens, SoundLibraryTest.NoAudioDeviceFallsBackToSilentAndLogsOnce covers the
// fallback. SDL's disk driver stands in for a device: it writes what the device would play into a file,
// in real time, so each case lets a little more than the tone's length be recorded.
TEST_F(OpenSoundBackendTest, PlaysThroughTheMixerWhereADeviceOpens) {
    struct Case {
        const char* name;
        void (*play)(SoundLibrary&);
        bool heard;
    };
    const Case cases[] = {
        {"effect", [](SoundLibrary& l) { l.Play("General", "tap"); }, true},
        {"music", [](SoundLibrary& l) { l.PlayMusic("BGM", "calm", false); }, true},
        {"muted effect",
         [](SoundLibrary& l) {
             l.SetEffectsMuted(true);
             l.Play("General", "tap");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path recording = dir / (std::string(c.name) + ".raw");
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        {
            SoundLibrary library(dir / "sounds", OpenSoundBackend(LogTo()), LogTo());
            ASSERT_STREQ(library.Backend().Name(), "SDL2_mixer") << (logs.empty() ? "" : logs.back());
            c.play(library);
            // The tone lasts 0.1 s: a quarter of a second holds it, bounded should the driver stall.
            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            std::error_code error;
            while (fs::file_size(recording, error) < BYTES_PER_SECOND / 4 && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (c.heard) {
            EXPECT_GT(HeardBytes(recording), BYTES_PER_SECOND / 20) << "at least a twentieth of a second of sound";
        } else {
            EXPECT_EQ(HeardBytes(recording), 0u);
        }
    }
    for (const auto& line : logs) EXPECT_THAT(line, HasSubstr("OGG"));
}
