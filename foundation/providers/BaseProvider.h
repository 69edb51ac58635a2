#pragma once

#include "foundation/providers/IProviderComponent.h"
#include "foundation/providers/PersistentSingleton.h"
#include "foundation/providers/TypeNameUtil.h"
#include "platform/runtime/Log.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace foundation {

// Creates one TComponent-derived object per type on first request and holds it for the whole run
// (the provider itself is a PersistentSingleton, so it survives scene changes). Main thread only.
//
// The key is the type's class name without namespace (TypeNameUtil). A constructor that asks,
// directly or through others, for its own type would build that type twice: Get refuses it with
// a logged error and a std::logic_error naming the chain, and the failed constructors leave no
// entry, so the next request tries again.
template <class TComponent, class TProvider> class BaseProvider : public PersistentSingleton<TProvider> {
public:
    template <class T> T& Get();

    // Whether an object of type T has been made (for tests and diagnostics).
    template <class T> bool Has() const { return Components.contains(TypeNameUtil::NameOf<T>()); }
    size_t Count() const { return Components.size(); }

    ~BaseProvider() override;

protected:
    std::map<std::string, std::unique_ptr<IProviderComponent>> Components;

private:
    // The types whose constructors are running, outermost first.
    std::vector<std::string> constructing;
    // Creation order, so the run ends with dependents released before what they depend on.
    std::vector<std::string> creationOrder;
};

template <class TComponent, class TProvider>
template <class T>
T& BaseProvider<TComponent, TProvider>::Get() {
    static_assert(std::is_base_of_v<TComponent, T>, "Get<T>: T is not of this provider's family");
    static_assert(std::is_default_constructible_v<T>, "Get<T>: T needs a parameterless constructor");
    const std::string key = TypeNameUtil::NameOf<T>();
    auto entry = Components.find(key);
    if (entry == Components.end()) {
        for (const std::string& running : constructing) {
            if (running != key) {
                continue;
            }
            std::string chain;
            for (const std::string& name : constructing) {
                chain += name + " -> ";
            }
            chain += key;
            std::string message = TypeNameUtil::NameOf<TProvider>() + ": the constructor of " + key +
                                  " asks for its own type (" + chain + ")";
            platform::runtime::Log::Error(message);
            throw std::logic_error(message);
        }
        constructing.push_back(key);
        std::unique_ptr<T> made;
        try {
            made = std::make_unique<T>();
        } catch (...) {
            constructing.pop_back();
            throw;
        }
        constructing.pop_back();
        entry = Components.emplace(key, std::move(made)).first;
        creationOrder.push_back(key);
    }
    T* typed = dynamic_cast<T*>(entry->second.get());
    if (!typed) {
        // Two classes of the same name in different namespaces share a key.
        std::string message = TypeNameUtil::NameOf<TProvider>() + ": the object held under \"" + key +
                              "\" is of another type (" + TypeNameUtil::Demangle(typeid(T).name()) + " asked)";
        platform::runtime::Log::Error(message);
        throw std::logic_error(message);
    }
    return *typed;
}

template <class TComponent, class TProvider> BaseProvider<TComponent, TProvider>::~BaseProvider() {
    for (auto name = creationOrder.rbegin(); name != creationOrder.rend(); ++name) {
        Components.erase(*name);
    }
}

} // namespace foundation
