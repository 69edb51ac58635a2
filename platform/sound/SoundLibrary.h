#pragma once

#include "platform/sound/ISoundBackend.h"
#include "platform/sound/SoundClip.h"
#include "platform/sound/SoundLog.h"
#include "platform/sound/SoundMix.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace platform::sound {

// Clips by category and name, found once at construction under <root>/<category>/<name>.wav
// or .ogg (.wav wins when both exist). Effects and music have their own volume (0..1, clamped)
// and mute. A clip that is not in the library is logged and plays nothing. Main thread only.
class SoundLibrary {
public:
    // On OpenSoundBackend: SDL2_mixer, or silent with one log line where no device opens.
    static std::unique_ptr<SoundLibrary> Open(const std::filesystem::path& root, LogHook log = {});

    SoundLibrary(const std::filesystem::path& root, std::unique_ptr<ISoundBackend> backend, LogHook log = {});
    ~SoundLibrary();
    SoundLibrary(const SoundLibrary&) = delete;
    SoundLibrary& operator=(const SoundLibrary&) = delete;

    // Null when the library has no such clip.
    const SoundClip* Find(const std::string& category, const std::string& name) const;
    std::size_t ClipCount() const;

    // True when the clip exists (it is handed to the backend even when muted).
    bool Play(const std::string& category, const std::string& name);
    bool PlayMusic(const std::string& category, const std::string& name, bool loop = true);
    void StopMusic();

    void MuteAll();
    void UnmuteAll();
    void SetMusicMuted(bool muted);
    void SetEffectsMuted(bool muted);
    bool IsMusicMuted() const { return mix.musicMuted; }
    bool IsEffectsMuted() const { return mix.effectsMuted; }

    // Clamped to 0..1; a NaN counts as 0.
    void SetMusicVolume(float volume);
    void SetEffectsVolume(float volume);
    float MusicVolume() const { return mix.musicVolume; }
    float EffectsVolume() const { return mix.effectsVolume; }

    ISoundBackend& Backend() { return *backend; }

private:
    void Scan();
    void ApplyMix();
    const SoundClip* FindOrLog(const std::string& category, const std::string& name) const;

    std::filesystem::path root;
    std::unique_ptr<ISoundBackend> backend;
    LogHook log;
    std::map<std::string, std::map<std::string, SoundClip>> clips; // category -> name -> clip
    SoundMix mix;
};

} // namespace platform::sound
