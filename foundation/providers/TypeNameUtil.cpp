/*
 * Turns the compiler's mangled type names into readable ones and cuts away the namespace in front.
 */
#include "foundation/providers/TypeNameUtil.h"

#include <cstdlib>
#include <cxxabi.h>

namespace foundation {

std::string TypeNameUtil::Demangle(const char* mangled) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // A failed demangle falls back to the mangled text, and free accepts the null pointer it
    // leaves.
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

std::string TypeNameUtil::ShortName(std::string_view qualified) {
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < qualified.size(); ++i) {
        char c = qualified[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') {
            // For "a::B<c::D>" start becomes 3, and the inner "::" is skipped at depth 1, giving
            // "B<c::D>".
            start = i + 2;
            ++i;
        }
    }
    return std::string(qualified.substr(start));
}

} // namespace foundation
