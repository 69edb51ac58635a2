/*
 * Checks how the stored switches for music and effects reach the sound system, each through its
 * own manager. A manager applies its stored switch when it is created, so tests write the
 * preference before they first touch the manager. Later changes go through SetVolume, which takes
 * effect at once and is stored.
 */
#include "UiSceneFixture.h"
#include "foundation/sound/BGMManager.h"
#include "foundation/sound/SoundFXManager.h"
#include "foundation/sound/TriggerButtonSfxSound.h"

using foundation::BGMManager;
using foundation::SoundFXManager;
using foundation::UISoundLibrary;

namespace {

class SoundManagerTest : public UiSceneFixture {
protected:
    platform::sound::SoundLibrary& Library() { return UISoundLibrary::Instance().Get(); }
};

TEST_F(SoundManagerTest, WithoutStoredSwitchesBothAreOnAndNothingIsWritten) {
    EXPECT_TRUE(BGMManager::Instance().isOn());
    EXPECT_TRUE(SoundFXManager::Instance().isOn());
    // Being on by default must not be written back, so the keys stay absent.
    EXPECT_FALSE(preferences->HasKey("isBGMOn"));
    EXPECT_FALSE(preferences->HasKey("isSoundFXOn"));
    EXPECT_FALSE(Library().IsEffectsMuted());
    EXPECT_FLOAT_EQ(BGMManager::Instance().Player()->Volume(), 1);
}

TEST_F(SoundManagerTest, AStoredEffectsOffMutesTheLibraryAtCreation) {
    preferences->SetInt("isSoundFXOn", 0);
    SoundFXManager& effects = SoundFXManager::Instance();
    EXPECT_FALSE(effects.isOn());
    EXPECT_TRUE(Library().IsEffectsMuted());
    effects.PlayLibrarySound("General", "get_point_sfx");
    ASSERT_FALSE(silent->Plays().empty());
    // A muted effect is still played and recorded, only marked as muted, so the test looks at the
    // mark and not for an empty list.
    EXPECT_TRUE(silent->Plays().back().muted);
    // The fallback of -1 sets a stored 0 apart from a missing key.
    EXPECT_EQ(preferences->GetInt("isSoundFXOn", -1), 0);

    effects.SetVolume(true);
    EXPECT_FALSE(Library().IsEffectsMuted());
    EXPECT_EQ(preferences->GetInt("isSoundFXOn", -1), 1);
    effects.PlayLibrarySound("General", "get_point_sfx");
    EXPECT_FALSE(silent->Plays().back().muted);
}

TEST_F(SoundManagerTest, TheMusicSwitchSetsThePlayerVolumeAndIsStored) {
    BGMManager& music = BGMManager::Instance();
    music.SetVolume(false);
    // The switch maps to a volume, 0 for off and 1 for on, and the music volume of the library
    // follows it.
    EXPECT_FLOAT_EQ(music.Player()->Volume(), 0);
    EXPECT_FLOAT_EQ(Library().MusicVolume(), 0);
    EXPECT_EQ(preferences->GetInt("isBGMOn", -1), 0);
    EXPECT_FALSE(music.isOn());
    EXPECT_FALSE(Library().IsEffectsMuted()) << "the music switch leaves the interface sounds alone";
    music.SetVolume(true);
    EXPECT_FLOAT_EQ(music.Player()->Volume(), 1);
    EXPECT_EQ(preferences->GetInt("isBGMOn", -1), 1);
}

TEST_F(SoundManagerTest, AStoredMusicOffAppliesToAPlayerTheSceneSet) {
    preferences->SetInt("isBGMOn", 0);
    SceneObject& object = runtime.CreateObject("Music");
    auto& player = object.AddComponent<foundation::AudioPlayer>(platform::sound::SoundKind::Music);
    // The manager is handed a player instead of being created through Instance(). It must keep
    // that player and apply the stored 0 to it straight away.
    BGMManager& music = object.AddComponent<BGMManager>(&player);
    EXPECT_EQ(music.Player(), &player);
    EXPECT_FLOAT_EQ(player.Volume(), 0);
}

TEST_F(SoundManagerTest, AButtonSoundPlaysItsClip) {
    SceneObject& object = runtime.CreateObject("Button");
    auto& trigger = object.AddComponent<foundation::TriggerButtonSfxSound>();
    // PlaySFX takes the clip from these two names, so both are set before the call.
    trigger.DatabaseName = "General";
    trigger.SoundName = "robot_notification_sfx";
    trigger.PlaySFX();
    EXPECT_EQ(PlaysOf("robot_notification_sfx"), 1u);
}

} // namespace
