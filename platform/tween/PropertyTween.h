#pragma once

#include "platform/runtime/Guard.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <memory>

namespace platform::tween {

// Tweens one value through a getter and a setter. T needs +, - and * float (float, Color,
// Vector2, Vector3). The start value is read from the getter when the tween first runs,
// unless From gives it.
template <class T> class PropertyTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    PropertyTween(Getter getter, Setter setter, T end, float duration)
        : getter(std::move(getter)), setter(std::move(setter)), end(end),
          duration(duration > 0 ? duration : 0) {}

    PropertyTween& From(T value) {
        start = value;
        hasFrom = true;
        return *this;
    }

    T StartValue() const { return start; }
    T EndValue() const { return end; }

protected:
    double LoopDuration() const override { return duration; }

    void Startup() override {
        if (!hasFrom && getter) {
            runtime::Guard::Run("tween getter", [&] { start = getter(); });
        }
    }

    void ApplyLocal(double, double to) override {
        float t = duration > 0 ? static_cast<float>(to / duration) : 1.0f;
        float eased = Easing::Evaluate(ease, t, overshoot);
        T value = eased == 1.0f ? end : start + (end - start) * eased;
        if (setter) {
            runtime::Guard::Run("tween setter", [&] { setter(value); });
        }
    }

private:
    Getter getter;
    Setter setter;
    T start{};
    T end;
    double duration;
    bool hasFrom = false;
};

} // namespace platform::tween
