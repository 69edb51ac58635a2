/*
 * Checks how SoundLibrary finds clips, applies volume and mute, and copes with missing folders,
 * clips and devices. SetUp builds a small sound tree on disk with one effect and one music tone;
 * tests that need more files add them before they make a library. Tests built through MakeSilent
 * read back what reached the backend through the silent pointer. Those that call
 * SoundLibrary::Open let it choose the backend, and judge the outcome by backend name, return
 * values and log lines. The log hook writes into the fixture, so a library must not outlive it.
 */
#include "platform/sound/SoundLibrary.h"
#include "platform/sound/MixerBackend.h"
#include "platform/sound/SilentBackend.h"
#include "ToneFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace platform::sound;
using testing::HasSubstr;

namespace {

// Used as a source only: tests that need to change or add clips copy from here into their own
// root.
const fs::path SHIPPED_SOUNDS = fs::path(APP_SOURCE_DIR) / "assets" / "sounds";

void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // library scans the folder.
    std::ofstream(path, std::ios::binary) << text;
}

class SoundLibraryTest : public testing::Test {
protected:
    void SetUp() override {
        // Process id plus test name keeps tests that run side by side in separate processes out of
        // each other's folders; the removal below clears what an aborted run with the same id
        // left.
        root = fs::temp_directory_path() / ("sound-test-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        WriteTone(root / "General" / "tap.wav");
        WriteTone(root / "BGM" / "calm.wav");
    }
    void TearDown() override {
        // The error_code overload reports a failed removal here instead of throwing out of
        // TearDown.
        std::error_code error;
        fs::remove_all(root, error);
    }

    // A library on the silent backend; the returned reference stays valid with the library.
    std::unique_ptr<SoundLibrary> MakeSilent(const fs::path& at) {
        auto backend = std::make_unique<SilentBackend>();
        // Taken before the move, since backend is null afterwards. Each call re-points silent, so
        // it must not be used once the library made by the latest call is destroyed.
        silent = backend.get();
        return std::make_unique<SoundLibrary>(at, std::move(backend), LogTo());
    }
    LogHook LogTo() {
        return [this](const std::string& message) { logs.push_back(message); };
    }
    std::string AllLogs() const {
        std::string all;
        for (const auto& line : logs)
            all += line + "\n";
        return all;
    }

    fs::path root;
    // Stays null in tests that go through SoundLibrary::Open, which must not touch it.
    SilentBackend* silent = nullptr;
    std::vector<std::string> logs;
};

TEST_F(SoundLibraryTest, FindsTheShippedClipsAndTheyAreSmall) {
    auto library = MakeSilent(SHIPPED_SOUNDS);
    // Clips are looked up by file name without extension, within the folder that serves as their
    // category.
    for (const char* name : {"alert_dialogue_popup_sfx", "get_point_sfx", "robot_notification_sfx"}) {
        const SoundClip* clip = library->Find("General", name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->file.extension(), ".wav");
        EXPECT_LT(fs::file_size(clip->file), 64u * 1024) << name;
    }
    const SoundClip* music = library->Find("BGM", "home_bgm");
    ASSERT_NE(music, nullptr);
    EXPECT_LT(fs::file_size(music->file), 200u * 1024);
    EXPECT_TRUE(logs.empty()) << AllLogs();
}

TEST_F(SoundLibraryTest, ScanTakesCategoryFoldersAndSoundFilesOnly) {
    // Two files with the same stem make one clip, and the .wav is the one kept. The one-letter
    // contents are no valid audio, so the count below also shows that listing a clip does not
    // depend on decoding it.
    WriteText(root / "General" / "both.ogg", "x");
    WriteText(root / "General" / "both.wav", "x");
    WriteText(root / "General" / "LOUD.WAV", "x");
    WriteText(root / "General" / "theme.ogg", "x");
    WriteText(root / "General" / "notes.txt", "x");
    WriteText(root / "loose.wav", "x");
    // A directory whose name ends in .wav must not pass for a sound file.
    fs::create_directories(root / "General" / "nested.wav");

    auto library = MakeSilent(root);
    EXPECT_EQ(library->ClipCount(), 5u); // tap, calm, both, LOUD, theme
    ASSERT_NE(library->Find("General", "both"), nullptr);
    EXPECT_EQ(library->Find("General", "both")->file.extension(), ".wav");
    EXPECT_NE(library->Find("General", "LOUD"), nullptr);
    EXPECT_NE(library->Find("General", "theme"), nullptr);
    // One reason for each miss: wrong file type, a folder, an extension in the name, and wrong
    // letter case.
    for (const char* name : {"notes", "nested", "tap.wav", "Tap"})
        EXPECT_EQ(library->Find("General", name), nullptr) << name;
    EXPECT_EQ(library->Find("", "loose"), nullptr);
    EXPECT_EQ(library->Find("general", "tap"), nullptr);
}

TEST_F(SoundLibraryTest, MissingRootIsLoggedAndPlaysNothing) {
    auto library = MakeSilent(root / "absent");
    EXPECT_EQ(library->ClipCount(), 0u);
    EXPECT_THAT(AllLogs(), HasSubstr("cannot read sound folder"));
    EXPECT_FALSE(library->Play("General", "tap"));
}

TEST_F(SoundLibraryTest, SilentBackendRecordsWhatWasPlayed) {
    auto library = MakeSilent(root);
    // Only the effects volume is lowered, so the music entry below must still carry the default
    // 1.0; this shows that the two settings are separate.
    library->SetEffectsVolume(0.5f);
    EXPECT_TRUE(library->Play("General", "tap"));
    EXPECT_TRUE(library->PlayMusic("BGM", "calm", true));
    // An assertion that stops the test, because the entries are indexed next.
    ASSERT_EQ(silent->Plays().size(), 2u);

    const auto& effect = silent->Plays()[0];
    EXPECT_EQ(effect.category, "General");
    EXPECT_EQ(effect.name, "tap");
    EXPECT_EQ(effect.kind, SoundKind::Effect);
    EXPECT_FLOAT_EQ(effect.volume, 0.5f);
    EXPECT_FALSE(effect.muted);

    const auto& music = silent->Plays()[1];
    EXPECT_EQ(music.kind, SoundKind::Music);
    EXPECT_FLOAT_EQ(music.volume, 1.0f);
    EXPECT_TRUE(music.loop);
    ASSERT_TRUE(silent->CurrentMusic().has_value());
    EXPECT_EQ(silent->CurrentMusic()->name, "calm");

    library->StopMusic();
    EXPECT_FALSE(silent->CurrentMusic().has_value());
    EXPECT_TRUE(logs.empty()) << AllLogs();
}

// Mute is checked at three points: the library's own flags, the mix level handed to the backend,
// and the flag stored with each play. A muted play is still recorded, so both entries exist in
// every case.
TEST_F(SoundLibraryTest, MuteSuppressesItsKindAndReachesTheBackend) {
    struct Case {
        const char* name;
        void (*apply)(SoundLibrary&);
        bool effectsMuted;
        bool musicMuted;
    };
    const Case cases[] = {
        {"MuteAll", [](SoundLibrary& l) { l.MuteAll(); }, true, true},
        {"EffectsOnly", [](SoundLibrary& l) { l.SetEffectsMuted(true); }, true, false},
        {"MusicOnly", [](SoundLibrary& l) { l.SetMusicMuted(true); }, false, true},
        {"MuteThenUnmuteAll",
         [](SoundLibrary& l) {
             l.MuteAll();
             l.UnmuteAll();
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh library per case keeps one case's mute state out of the next.
        auto library = MakeSilent(root);
        c.apply(*library);
        EXPECT_EQ(library->IsEffectsMuted(), c.effectsMuted);
        EXPECT_EQ(library->IsMusicMuted(), c.musicMuted);
        // Compares two booleans: the level must be exactly zero when muted and above or below it
        // otherwise. For EffectsOnly that means a zero effects level and a non-zero music level.
        EXPECT_EQ(silent->Mix().EffectsLevel() == 0.0f, c.effectsMuted);
        EXPECT_EQ(silent->Mix().MusicLevel() == 0.0f, c.musicMuted);

        library->Play("General", "tap");
        library->PlayMusic("BGM", "calm", false);
        ASSERT_EQ(silent->Plays().size(), 2u);
        EXPECT_EQ(silent->Plays()[0].muted, c.effectsMuted);
        EXPECT_EQ(silent->Plays()[1].muted, c.musicMuted);
        // Mute does not touch the volume settings, so unmuting restores them.
        EXPECT_FLOAT_EQ(silent->Plays()[0].volume, 1.0f);
    }
}

// Values outside the range go to the nearer end, so 2.5 becomes 1 and -1 becomes 0. NaN has no
// nearer end and must come out as 0; it would otherwise spread through every level computed from
// it.
TEST_F(SoundLibraryTest, VolumesAreClampedToZeroToOne) {
    const std::pair<float, float> cases[] = {{-1.0f, 0.0f},
                                             {0.0f, 0.0f},
                                             {0.25f, 0.25f},
                                             {1.0f, 1.0f},
                                             {2.5f, 1.0f},
                                             {std::numeric_limits<float>::infinity(), 1.0f},
                                             {-std::numeric_limits<float>::infinity(), 0.0f},
                                             {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    auto library = MakeSilent(root);
    for (auto [given, expected] : cases) {
        SCOPED_TRACE(given);
        library->SetMusicVolume(given);
        library->SetEffectsVolume(given);
        EXPECT_FLOAT_EQ(library->MusicVolume(), expected);
        EXPECT_FLOAT_EQ(library->EffectsVolume(), expected);
        // The backend must receive the clamped value too, not the one given.
        EXPECT_FLOAT_EQ(silent->Mix().musicVolume, expected);
        EXPECT_FLOAT_EQ(silent->Mix().effectsVolume, expected);
    }
}

TEST_F(SoundLibraryTest, MissingClipIsLoggedAndNothingIsPlayed) {
    auto library = MakeSilent(root);
    EXPECT_FALSE(library->Play("General", "no_such_sfx"));
    EXPECT_FALSE(library->Play("NoCategory", "tap"));
    EXPECT_FALSE(library->PlayMusic("BGM", "no_such_bgm", true));
    EXPECT_TRUE(silent->Plays().empty());
    // One line per failed request, in call order; the size is asserted first because the lines are
    // indexed.
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_THAT(logs[0], HasSubstr("no_such_sfx"));
    EXPECT_THAT(logs[1], HasSubstr("NoCategory"));
}

// The real mixer on SDL's dummy driver: decodes and mixes without an audio device.
TEST_F(SoundLibraryTest, MixerBackendPlaysOnTheDummyDriver) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Has the right extension but no wave header, so it is listed as a clip and fails only when it
    // is loaded.
    WriteText(root / "General" / "broken.wav", "not a wave file");
    for (const auto& entry : fs::directory_iterator(SHIPPED_SOUNDS / "General"))
        fs::copy_file(entry.path(), root / "General" / entry.path().filename());
    fs::copy_file(SHIPPED_SOUNDS / "BGM" / "home_bgm.wav", root / "BGM" / "home_bgm.wav");

    auto library = SoundLibrary::Open(root, LogTo());
    ASSERT_STREQ(library->Backend().Name(), "SDL2_mixer") << AllLogs();
    std::string error;
    // The library still holds the mixer, so a second open must return null and give its reason in
    // error.
    EXPECT_EQ(MixerBackend::TryOpen({}, error), nullptr);
    EXPECT_THAT(error, HasSubstr("already open"));

    for (const char* name : {"alert_dialogue_popup_sfx", "get_point_sfx", "robot_notification_sfx", "tap"})
        EXPECT_TRUE(library->Play("General", name)) << name;
    EXPECT_TRUE(library->PlayMusic("BGM", "home_bgm", true));
    library->SetMusicVolume(0.3f);
    library->MuteAll();
    library->Play("General", "tap");
    library->UnmuteAll();
    EXPECT_TRUE(library->PlayMusic("BGM", "calm", false));
    library->StopMusic();
    // Only OGG support may be missing from the mixer; no shipped clip may fail to load.
    for (const auto& line : logs)
        EXPECT_THAT(line, HasSubstr("OGG")) << AllLogs();

    // Drops any OGG notice so that the count below covers the broken clip alone.
    logs.clear();
    library->Play("General", "broken");
    // The second attempt must add no line: a clip that cannot be loaded is reported once, not at
    // each play.
    library->Play("General", "broken");
    ASSERT_EQ(logs.size(), 1u) << AllLogs();
    EXPECT_THAT(logs[0], HasSubstr("cannot load sound"));
}

TEST_F(SoundLibraryTest, NoAudioDeviceFallsBackToSilentAndLogsOnce) {
    ::setenv("SDL_AUDIODRIVER", "no_such_audio_driver", 1);
    // The driver name is read while opening, so the variable can go back to dummy straight after,
    // before an assertion could leave the test early and pass the bad name on.
    auto library = SoundLibrary::Open(root, LogTo());
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_STREQ(library->Backend().Name(), "silent");
    ASSERT_EQ(logs.size(), 1u) << AllLogs();
    EXPECT_THAT(logs[0], HasSubstr("sound is silent"));
    // Playing still reports success on the fallback, and adds no further log line.
    EXPECT_TRUE(library->Play("General", "tap"));
    EXPECT_EQ(logs.size(), 1u);
}

} // namespace
