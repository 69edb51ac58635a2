#pragma once

#include "platform/driver/HeadlessScript.h"
#include "platform/runtime/Vector2.h"

#include <optional>
#include <string>

namespace platform::runtime {
class Runtime;
}

namespace platform::render {
class SceneRenderer;
}

namespace platform::ui {
class Button;
class EventSystem;
}

namespace platform::driver {

// Plays a headless script against a runtime on the virtual clock, keeping time as the window
// does: a wait lets exactly its time pass, a shot or a check takes none. Input goes through the
// runtime's input stage like a person's would; after it the frames run until the app is at rest
// (at most settleFrames), so a script gives the same pictures on every run. At rest: nothing
// queued, no scene loading, no tween playing that will end. Timers, per-frame streams and
// endless loops are the app keeping time, and only a wait runs them on.
class HeadlessDriver {
public:
    // Two seconds: long enough for the views' animations, bounded for ones that keep starting
    // each other.
    static constexpr int DEFAULT_SETTLE_FRAMES = 120;
    // Real time one "wait" gives the backend's workers at the most, should their work never end.
    static constexpr int WAIT_WORKERS_LIMIT_SECONDS = 30;

    HeadlessDriver(runtime::Runtime& runtime, ui::EventSystem& events, render::SceneRenderer& renderer,
                   std::string shotsFolder);

    // Every command in order; stops at the first that fails, with
    // "SCRIPT:LINE: the line\n  reason" in *failure.
    bool Run(const HeadlessScript& script, std::string* failure = nullptr);
    // One command, then, after input or a scene, the settling frames; false with the reason in
    // *reason.
    bool Execute(const ScriptCommand& command, std::string* reason = nullptr);

    // Names the script in failure messages.
    void SetScriptName(std::string name) { scriptName = std::move(name); }
    int SettleFrames() const { return settleFrames; }
    void SetSettleFrames(int frames) { settleFrames = frames; }
    const std::string& ShotsFolder() const { return shotsFolder; }

private:
    bool Tap(const ScriptCommand& command, std::string& reason);
    bool Scroll(const ScriptCommand& command, std::string& reason);
    bool Swipe(const ScriptCommand& command, std::string& reason);
    bool HasText(const ScriptCommand& command, std::string& reason);
    bool Shot(const ScriptCommand& command, std::string& reason);
    bool LoadScene(const ScriptCommand& command, std::string& reason);
    void Settle();
    bool AtRest() const;

    runtime::Runtime& runtime;
    ui::EventSystem& events;
    render::SceneRenderer& renderer;
    std::string shotsFolder;
    std::string scriptName = "script";
    int settleFrames = DEFAULT_SETTLE_FRAMES;
    // Where a held swipe left the finger.
    std::optional<runtime::Vector2> heldPointer;
};

} // namespace platform::driver
