#pragma once

#include <optional>
#include <string>

namespace platform::net {

// An absolute URL taken apart by libcurl's URL parser. The path keeps its percent escapes as the
// parser gives them; query and fragment are not part of it.
class Url {
public:
    // nullopt for text that is not an absolute URL with a scheme.
    static std::optional<Url> Parse(const std::string& text);
    // Whether the scheme is http or https (compared without case).
    static bool IsHttp(const std::string& text);

    const std::string& Scheme() const { return scheme; }   // lower case
    const std::string& Host() const { return host; }       // lower case, "" when none
    const std::string& Path() const { return path; }       // "/" at least for a host URL
    const std::string& Query() const { return query; }     // without '?'

private:
    std::string scheme;
    std::string host;
    std::string path;
    std::string query;
};

} // namespace platform::net
