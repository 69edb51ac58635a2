/*
 * Plays clips through SDL2_mixer, whose device and channels are global, so a file-level flag
 * admits one backend at a time. TryOpen brings up SDL audio, then the mixer, and only then
 * constructs the object; the destructor undoes this in reverse. Effects are decoded on first
 * audible play and stay cached until destruction, while one music track at a time is held open.
 * Load and play failures go to the log hook and never reach the caller.
 */
#include "platform/sound/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>

namespace platform::sound {

namespace {

constexpr int FREQUENCY = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int CHUNK_SIZE = 1024;
constexpr int EFFECT_CHANNELS = 16;

bool mixerOpen = false;

// Maps a level of 0..1 to SDL_mixer's 0..128, rounding to nearest: 0.5 gives 64 and 0.3 gives 38.
int ToMixerVolume(float level) {
    return static_cast<int>(std::lround(level * MIX_MAX_VOLUME));
}

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

} // namespace

struct MixerBackend::State {
    // A file that failed to load stays here as null, so it is reported once, not on every play.
    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks;
    std::unique_ptr<Mix_Music, MusicDeleter> music;
};

std::unique_ptr<MixerBackend> MixerBackend::TryOpen(LogHook log, std::string& error) {
    if (mixerOpen) {
        error = "the mixer is already open";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(FREQUENCY, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, CHUNK_SIZE) != 0) {
        error = std::string("SDL_mixer: ") + Mix_GetError();
        // Balances the SDL_InitSubSystem above, since no backend will exist whose destructor could
        // do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // WAV needs no decoder library; without OGG support only .ogg clips fail, each logged on load.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log(log, std::string("SDL_mixer has no OGG support: ") + Mix_GetError());
    Mix_AllocateChannels(EFFECT_CHANNELS);
    mixerOpen = true;
    return std::unique_ptr<MixerBackend>(new MixerBackend(std::move(log)));
}

MixerBackend::MixerBackend(LogHook log) : log(std::move(log)), state(std::make_unique<State>()) {}

// Playback stops first, then the chunks and music are freed while the mixer is still open, because
// SDL_mixer must not free them after Mix_CloseAudio. Clearing the flag last lets TryOpen succeed
// again.
MixerBackend::~MixerBackend() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    state.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixerOpen = false;
}

void MixerBackend::PlayEffect(const SoundClip& clip, const SoundMix& mix) {
    if (mix.EffectsLevel() <= 0.0f)
        return; // muted: nothing to hear, nothing to decode
    // One lookup serves both cases: a new path gets a null entry to fill, a known path returns its
    // chunk or its remembered failure.
    auto [it, inserted] = state->chunks.try_emplace(clip.file);
    if (inserted) {
        it->second.reset(Mix_LoadWAV(clip.file.c_str()));
        if (!it->second)
            Log(log, "cannot load sound " + clip.file.string() + ": " + Mix_GetError());
    }
    if (!it->second)
        return;
    // Channel -1 picks any free one, so with all 16 busy the effect is dropped and logged.
    int channel = Mix_PlayChannel(-1, it->second.get(), 0);
    if (channel < 0) {
        Log(log, "cannot play sound " + clip.category + "/" + clip.name + ": " + Mix_GetError());
        return;
    }
    // The channel is known only once playing, and it may still carry the volume of an earlier
    // effect.
    Mix_Volume(channel, ToMixerVolume(mix.EffectsLevel()));
}

// The old track stops even if the new one then fails to load. A loop count of -1 repeats forever,
// 1 plays once.
void MixerBackend::PlayMusic(const SoundClip& clip, bool loop, const SoundMix& mix) {
    StopMusic();
    state->music.reset(Mix_LoadMUS(clip.file.c_str()));
    if (!state->music) {
        Log(log, "cannot load music " + clip.file.string() + ": " + Mix_GetError());
        return;
    }
    Mix_VolumeMusic(ToMixerVolume(mix.MusicLevel()));
    // Muted music still runs, at volume 0, so unmuting picks it up where it is.
    if (Mix_PlayMusic(state->music.get(), loop ? -1 : 1) != 0) {
        Log(log, "cannot play music " + clip.category + "/" + clip.name + ": " + Mix_GetError());
        state->music.reset();
    }
}

void MixerBackend::StopMusic() {
    Mix_HaltMusic();
    state->music.reset();
}

void MixerBackend::ApplyMix(const SoundMix& mix) {
    // Channel -1 addresses all channels, so effects already sounding change too.
    Mix_Volume(-1, ToMixerVolume(mix.EffectsLevel()));
    Mix_VolumeMusic(ToMixerVolume(mix.MusicLevel()));
}

} // namespace platform::sound
