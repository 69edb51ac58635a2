/*
 * Indexes the sound folder once, then serves play requests from that index and forwards them to
 * the backend. The library owns the only mix that callers change; each setter updates it and
 * pushes the whole mix to the backend, so sound already playing follows. Each play request also
 * carries the current mix. Files added after construction are not seen.
 */
#include "platform/sound/SoundLibrary.h"

#include "platform/sound/OpenSoundBackend.h"

#include <algorithm>
#include <cctype>

namespace platform::sound {

namespace {

// Written as a negated comparison because NaN fails every comparison and would slip past a plain
// volume < 0 test. So -0.2 and NaN give 0, and 1.7 gives 1.
float ClampVolume(float volume) {
    if (!(volume >= 0.0f))
        return 0.0f; // negative or NaN
    return std::min(volume, 1.0f);
}

std::string LowerExtension(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

} // namespace

std::unique_ptr<SoundLibrary> SoundLibrary::Open(const std::filesystem::path& root, LogHook log) {
    // The hook is copied here because the library needs it again on the next line.
    std::unique_ptr<ISoundBackend> backend = OpenSoundBackend(log);
    return std::make_unique<SoundLibrary>(root, std::move(backend), std::move(log));
}

SoundLibrary::SoundLibrary(const std::filesystem::path& root, std::unique_ptr<ISoundBackend> backend,
                           LogHook log)
    : root(root), backend(std::move(backend)), log(std::move(log)) {
    // Both calls rely on backend and log being initialised already. The push gives the backend the
    // default mix before any clip plays.
    Scan();
    ApplyMix();
}

SoundLibrary::~SoundLibrary() = default;

// The pointer stays valid for the library's lifetime, since only the constructor's scan changes
// the map.
const SoundClip* SoundLibrary::Find(const std::string& category, const std::string& name) const {
    auto group = clips.find(category);
    if (group == clips.end())
        return nullptr;
    auto clip = group->second.find(name);
    return clip == group->second.end() ? nullptr : &clip->second;
}

std::size_t SoundLibrary::ClipCount() const {
    std::size_t count = 0;
    for (const auto& [category, named] : clips)
        count += named.size();
    return count;
}

// True means the clip was found and handed over, not that it was heard; the backend reports its
// own failures through the log.
bool SoundLibrary::Play(const std::string& category, const std::string& name) {
    const SoundClip* clip = FindOrLog(category, name);
    if (!clip)
        return false;
    backend->PlayEffect(*clip, mix);
    return true;
}

bool SoundLibrary::PlayMusic(const std::string& category, const std::string& name, bool loop) {
    const SoundClip* clip = FindOrLog(category, name);
    if (!clip)
        return false;
    backend->PlayMusic(*clip, loop, mix);
    return true;
}

void SoundLibrary::StopMusic() {
    backend->StopMusic();
}

void SoundLibrary::MuteAll() {
    mix.musicMuted = mix.effectsMuted = true;
    ApplyMix();
}

void SoundLibrary::UnmuteAll() {
    mix.musicMuted = mix.effectsMuted = false;
    ApplyMix();
}

void SoundLibrary::SetMusicMuted(bool muted) {
    mix.musicMuted = muted;
    ApplyMix();
}

void SoundLibrary::SetEffectsMuted(bool muted) {
    mix.effectsMuted = muted;
    ApplyMix();
}

// The volume is stored even while muted and takes effect on unmuting.
void SoundLibrary::SetMusicVolume(float volume) {
    mix.musicVolume = ClampVolume(volume);
    ApplyMix();
}

void SoundLibrary::SetEffectsVolume(float volume) {
    mix.effectsVolume = ClampVolume(volume);
    ApplyMix();
}

// Looks exactly one level deep: files directly in the root and folders inside a category are
// skipped. An unreadable root leaves the library empty, while an unreadable category costs only
// its own clips.
void SoundLibrary::Scan() {
    std::error_code error;
    std::filesystem::directory_iterator categories(root, error);
    if (error) {
        Log(log, "cannot read sound folder " + root.string() + ": " + error.message());
        return;
    }
    for (const auto& category : categories) {
        if (!category.is_directory(error))
            continue;
        std::filesystem::directory_iterator files(category.path(), error);
        if (error) {
            Log(log, "cannot read sound folder " + category.path().string() + ": " + error.message());
            continue;
        }
        for (const auto& file : files) {
            std::string extension = LowerExtension(file.path());
            if ((extension != ".wav" && extension != ".ogg") || !file.is_regular_file(error))
                continue;
            // The name loses its extension but keeps its case, so ui/Click.WAV is found as "ui"
            // and "Click".
            SoundClip clip{category.path().filename().string(), file.path().stem().string(), file.path()};
            auto [it, inserted] = clips[clip.category].try_emplace(clip.name, clip);
            // Directory order is unspecified, so a .wav replaces an earlier entry and an .ogg
            // never does; either order ends with the .wav.
            if (!inserted && extension == ".wav")
                it->second = clip;
        }
    }
}

void SoundLibrary::ApplyMix() {
    backend->ApplyMix(mix);
}

const SoundClip* SoundLibrary::FindOrLog(const std::string& category, const std::string& name) const {
    const SoundClip* clip = Find(category, name);
    if (!clip)
        Log(log, "no sound \"" + name + "\" in category \"" + category + "\" under " + root.string());
    return clip;
}

} // namespace platform::sound
