#pragma once

namespace app {

// The app's interface sounds: the UI sound library on SDL2_mixer where an audio device opens,
// silent (with one log line saying why) where none does and in headless runs, so scripts and CI
// never reach a device. Start once before the first scene; Stop as the run ends, so the mixer
// closes before the process's exit clean-up.
class AppSound {
public:
    static void Start(bool headless);
    static void Stop();
};

} // namespace app
