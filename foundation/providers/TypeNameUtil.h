#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace foundation {

// The name a type is known by in the app: the class name without its namespace
// ("foundation::LocalizeManager" -> "LocalizeManager", "accounts::UserPod" -> "UserPod").
// Template arguments are kept as the compiler spells them.
class TypeNameUtil {
public:
    template <class T> static std::string NameOf() { return ShortName(Demangle(typeid(T).name())); }

    static std::string Demangle(const char* mangled);
    // Drops the namespace qualifiers at template depth 0.
    static std::string ShortName(std::string_view qualified);
};

} // namespace foundation
