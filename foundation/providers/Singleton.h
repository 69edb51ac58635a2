#pragma once

namespace foundation {

// A plain object of which one exists, created with its parameterless constructor the first time
// Instance() is used (once only, safe when several threads ask at once) and kept for the process.
template <class T> class Singleton {
public:
    static T& Instance() { return Holder::Get(); }

protected:
    Singleton() = default;

private:
    struct Holder {
        static T& Get() {
            static T instance;
            return instance;
        }
    };
};

} // namespace foundation
