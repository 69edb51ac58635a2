#pragma once

namespace home {

// What the home panel is doing besides showing its section. Nothing sets AskForDoMood;
// subscribers treat it like any value that is not their own.
enum class HomeActionState {
    None = 0,
    Greeting = 1,
    AskForDoMood = 2,
};

} // namespace home
