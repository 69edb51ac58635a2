#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace foundation {

// Member names of an enumeration whose values run 0..N-1, in value order. The names cross the
// backend and the navigation graph, where only an exact (case-sensitive) name selects a member.
template <class E, std::size_t N> class EnumName {
public:
    explicit constexpr EnumName(std::array<std::string_view, N> names) : names(names) {}

    static constexpr std::size_t Count() { return N; }

    // The member name; empty for a value outside the enumeration.
    constexpr std::string_view Of(E value) const {
        const auto index = static_cast<std::size_t>(value);
        return index < N ? names[index] : std::string_view();
    }
    // The member of exactly that name; a number, another letter case or an empty word is none.
    constexpr std::optional<E> Parse(std::string_view word) const {
        for (std::size_t i = 0; i < N; ++i) {
            if (names[i] == word) {
                return static_cast<E>(i);
            }
        }
        return std::nullopt;
    }

private:
    std::array<std::string_view, N> names;
};

} // namespace foundation
