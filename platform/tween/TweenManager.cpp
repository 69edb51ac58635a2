/*
 * Owns the top-level tweens and advances them once per Tick. Killed and nested tweens stay in the
 * list until the end of a Tick, so loops running user callbacks never see elements removed.
 */
#include "platform/tween/TweenManager.h"

#include "platform/runtime/Runtime.h"

#include <stdexcept>

namespace platform::tween {

TweenManager& TweenManager::Get() {
    runtime::Runtime* current = runtime::Runtime::Current();
    if (!current) {
        throw std::logic_error("Tweens need a running Runtime");
    }
    // A stage of another type counts as none, and a new manager is set.
    if (auto* manager = dynamic_cast<TweenManager*>(current->TweenStage())) {
        return *manager;
    }
    auto manager = std::make_unique<TweenManager>();
    TweenManager& created = *manager;
    current->SetTweenStage(std::move(manager));
    return created;
}

Sequence& TweenManager::CreateSequence() {
    auto sequence = std::make_shared<Sequence>();
    Sequence& added = *sequence;
    tweens.push_back(std::move(sequence));
    return added;
}

void TweenManager::KillAll(bool complete) {
    // Completing can run callbacks that add tweens. Indexing survives the vector growing, and
    // rereading the size kills the additions too.
    for (size_t i = 0; i < tweens.size(); ++i) {
        Tween& tween = *tweens[i];
        if (!tween.nested) {
            tween.Kill(complete);
        }
    }
}

size_t TweenManager::PlayingCount() const {
    size_t playing = 0;
    for (const auto& tween : tweens) {
        if (!tween->nested && tween->IsPlaying() && !tween->Resting()) {
            ++playing;
        }
    }
    return playing;
}

size_t TweenManager::EndingCount() const {
    size_t ending = 0;
    for (const auto& tween : tweens) {
        // Needs no Resting check, since only endless loops rest.
        if (!tween->nested && tween->IsPlaying() && tween->Loops() >= 0) {
            ++ending;
        }
    }
    return ending;
}

void TweenManager::Tick(double scaledDelta, double unscaledDelta) {
    // Tweens created by callbacks during this loop are appended and first play next frame.
    size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = tweens[i].get();
        if (tween->killed || tween->nested) {
            continue;
        }
        // Checked before advancing, so no setter runs once the linked object is gone.
        if (tween->LinkGone()) {
            tween->Kill(false);
            continue;
        }
        if (!tween->Resting()) tween->Advance(scaledDelta, unscaledDelta);
    }
    // Nested tweens live on through the shared pointer in their sequence's entry.
    std::erase_if(tweens, [](const std::shared_ptr<Tween>& t) { return t->killed || t->nested; });
}

} // namespace platform::tween
