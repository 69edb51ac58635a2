#pragma once

#include "foundation/providers/PersistentSingleton.h"
#include "foundation/sound/AudioPlayer.h"
#include "platform/prefs/Preferences.h"
#include "platform/runtime/Handle.h"
#include "platform/runtime/Log.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"

#include <string>

namespace foundation {

// Base of the two sound managers: a volume 0..100 that drives the manager's player, and the
// switch stored under the manager's preference key (1 on, 0 off; absent counts as on and is not
// written until the switch is flipped). T provides SetVolume(bool), PREFERENCE_KEY and
// PLAYER_KIND.
template <class T> class SoundManager : public PersistentSingleton<T> {
public:
    static constexpr float MAX_VOLUME = 100;

    platform::rx::ReactiveProperty<float> Volume{MAX_VOLUME};

    // While the switch is on.
    bool isOn() const { return Volume.Value() > 0; }
    AudioPlayer* Player() const { return player.Get(); }

    // A player the scene sets for the manager; used instead of adding one at creation.
    explicit SoundManager(AudioPlayer* scenePlayer = nullptr) : player(scenePlayer) {}

protected:
    void Awake() override;

    platform::runtime::Handle<AudioPlayer> player;
    // Kept for the playing operations of a scene's own music.
    std::string currentBGM;
    platform::rx::Disposable loadingSound;
};

template <class T> void SoundManager<T>::Awake() {
    PersistentSingleton<T>::Awake();
    // A player set by the scene is used as it is; the volume and the stored switch apply to it
    // all the same (skipping them would leave the switch without effect).
    if (!player) {
        player = &this->GetSceneObject().template AddComponent<AudioPlayer>(T::PLAYER_KIND);
    }
    platform::runtime::Handle<AudioPlayer> target = player;
    Volume.AsObservable()
        .Subscribe([target](float value) {
            if (AudioPlayer* audio = target.Get()) {
                audio->SetVolume(value / MAX_VOLUME);
            }
        })
        .AddTo(*this);
    if (!platform::prefs::Preferences::HasDefault()) {
        platform::runtime::Log::Warning(std::string("No preference store: ") + T::PREFERENCE_KEY +
                                        " read as absent");
        return;
    }
    platform::prefs::Preferences& store = platform::prefs::Preferences::Default();
    if (store.HasKey(T::PREFERENCE_KEY)) {
        static_cast<T*>(this)->SetVolume(store.GetInt(T::PREFERENCE_KEY, 0) == 1);
    }
}

} // namespace foundation
