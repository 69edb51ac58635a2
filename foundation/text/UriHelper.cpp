/*
 * Parses the URL first and searches only its path, so a slash in the query cannot split the name:
 * path /a/b.png gives b.png.
 */
#include "foundation/text/UriHelper.h"

#include "foundation/errors/UriFormatException.h"
#include "platform/net/Url.h"

namespace foundation {

std::string UriHelper::GetFileName(const std::string& url) {
    std::optional<platform::net::Url> parsed = platform::net::Url::Parse(url);
    if (!parsed) {
        throw UriFormatException(url);
    }
    const std::string& path = parsed->Path();
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace foundation
