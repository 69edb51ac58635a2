/*
 * Runs a scale tween on an object, starting from whatever scale it has. The callbacks hold the
 * object by reference, so the link that ends the tween with the object is required.
 */
#include "quiz/chat/QuizChatGrow.h"

#include "platform/runtime/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace quiz {

void QuizChatGrow::Grow(platform::runtime::SceneObject& object) {
    platform::tween::Tweens::To<platform::runtime::Vector2>(
        [&object] { return object.LocalScale(); }, [&object](platform::runtime::Vector2 scale) { object.SetLocalScale(scale); },
        {1, 1}, SECONDS)
        .SetEase(platform::tween::Ease::InOutBack)
        .SetLink(object);
}

} // namespace quiz
