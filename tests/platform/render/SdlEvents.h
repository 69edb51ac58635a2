#pragma once

// Synthetic SDL events for the window tests: what a person's mouse and keyboard would queue.

#include <SDL.h>

#include <cstring>

namespace sdl_events {

inline void Push(SDL_Event e) { SDL_PushEvent(&e); }

// A left-button press (SDL_MOUSEBUTTONDOWN) or release (SDL_MOUSEBUTTONUP) at window point x, y.
inline void PushButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    Push(e);
}

inline void PushMotion(int x, int y, Uint32 buttons) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = buttons;
    Push(e);
}

inline void PushWheel(int x, int y, float notches, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = static_cast<Sint32>(notches);
    e.wheel.preciseY = notches;
    e.wheel.direction = direction;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    Push(e);
}

inline void PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    Push(e);
}

inline void PushText(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    Push(e);
}

inline void PushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    Push(e);
}

} // namespace sdl_events
