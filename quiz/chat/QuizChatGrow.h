#pragma once

namespace platform::runtime {
class SceneObject;
}

namespace quiz {

// The chat's pop-in: the object grows from its scale to 1 in 0.3 s, in-out-back; the tween ends
// with the object.
class QuizChatGrow {
public:
    static constexpr float SECONDS = 0.3f;
    static void Grow(platform::runtime::SceneObject& object);
};

} // namespace quiz
