/*
 * Turns SVG-like outline text into a render::Path. Parse takes one command letter at a time from a
 * Reader, asks Arity how many numbers must follow, reads them and only then adds the segment,
 * tracking the pen position for commands that give just part of a point. The first error abandons
 * the path built so far.
 */
#include "platform/skeleton/PathText.h"

#include <cctype>
#include <charconv>

namespace platform::skeleton {

namespace {

// A cursor over text it does not own. Peek and Take check no bounds, so AtEnd must have returned
// false just before.
class Reader {
public:
    explicit Reader(std::string_view text) : text(text) {}

    void SkipSeparators() {
        while (at < text.size() && (std::isspace(static_cast<unsigned char>(text[at])) || text[at] == ',')) ++at;
    }
    bool AtEnd() {
        SkipSeparators();
        return at >= text.size();
    }
    char Peek() const { return text[at]; }
    char Take() { return text[at++]; }
    bool Number(float& value) {
        SkipSeparators();
        const char* begin = text.data() + at;
        const char* end = text.data() + text.size();
        // from_chars accepts a minus but no leading plus. It stops at the first character that
        // cannot belong to the number, so "10-5" reads as 10 and then -5 without a separator.
        if (begin < end && *begin == '+') ++begin;
        auto [next, ec] = std::from_chars(begin, end, value);
        if (ec != std::errc()) return false;
        at = static_cast<size_t>(next - text.data());
        return true;
    }
    size_t Offset() const { return at; }

private:
    std::string_view text;
    size_t at = 0;
};

// How many numbers each command takes.
int Arity(char command) {
    switch (command) {
    case 'M': case 'L': return 2;
    case 'H': case 'V': return 1;
    case 'C': return 6;
    case 'Q': return 4;
    case 'Z': return 0;
    default: return -1;
    }
}

} // namespace

std::optional<render::Path> PathText::Parse(std::string_view text, std::string* error) {
    auto fail = [&](const std::string& reason) -> std::optional<render::Path> {
        if (error) *error = reason;
        return std::nullopt;
    };
    render::Path path;
    Reader reader(text);
    render::Point current;
    render::Point start;
    bool open = false;
    while (!reader.AtEnd()) {
        size_t offset = reader.Offset();
        char command = reader.Take();
        int arity = Arity(command);
        // Each command needs its own letter: in "M 0 0 5 5" the first 5 is taken as a command and
        // refused.
        if (arity < 0) return fail("unknown path command '" + std::string(1, command) + "' at " + std::to_string(offset));
        float n[6] = {};
        for (int i = 0; i < arity; ++i) {
            if (!reader.Number(n[i])) {
                return fail(std::string("path command '") + command + "' at " + std::to_string(offset) + " needs " +
                            std::to_string(arity) + " numbers");
            }
        }
        if (command != 'M' && !open) return fail("path must start with 'M'");
        switch (command) {
        case 'M':
            current = start = {n[0], n[1]};
            path.MoveTo(current);
            open = true;
            break;
        case 'L': current = {n[0], n[1]}; path.LineTo(current); break;
        case 'H': current.x = n[0]; path.LineTo(current); break;
        case 'V': current.y = n[0]; path.LineTo(current); break;
        case 'C':
            path.CurveTo({n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]});
            current = {n[4], n[5]};
            break;
        case 'Q': {
            // The cubic with the same shape: control points two thirds of the way to the quadratic's.
            render::Point control{n[0], n[1]}, end{n[2], n[3]};
            // From (0,0) with control (3,3) and end (6,0), the cubic's control points are (2,2)
            // and (4,2).
            path.CurveTo({current.x + (control.x - current.x) * 2 / 3, current.y + (control.y - current.y) * 2 / 3},
                         {end.x + (control.x - end.x) * 2 / 3, end.y + (control.y - end.y) * 2 / 3}, end);
            current = end;
            break;
        }
        case 'Z':
            path.Close();
            // The pen returns to the subpath's start and `open` stays true, so a command after Z
            // may draw on without a new M.
            current = start;
            break;
        }
    }
    // Text holding nothing but separators never enters the loop and ends here.
    if (path.IsEmpty()) return fail("path is empty");
    return path;
}

} // namespace platform::skeleton
