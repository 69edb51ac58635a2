#pragma once

#include <filesystem>
#include <string>

namespace platform::web {

// Which addresses the web view may show. A "file://" page loads only when it is a page that
// ships with the app: an ".html" file inside the shipped pages folder, or a byte-for-byte copy
// of one of them under the same name (the app copies its pages into its data folder first).
// "https://" pages are allowed but there is no network here, so they end as a load error.
// Everything else (http:, javascript:, data:, other files, relative paths, "..") is refused.
class WebUrlPolicy {
public:
    enum class Verdict { ShippedPage, Https, Refused };
    struct Decision {
        Verdict verdict = Verdict::Refused;
        // ShippedPage: the file to show. Refused: why.
        std::filesystem::path page;
        std::string reason;
    };

    static Decision Check(const std::string& url, const std::filesystem::path& shippedFolder);
    // %XX escapes decoded into decoded; false for a broken escape or a NUL byte.
    static bool PercentDecode(const std::string& text, std::string& decoded);
};

} // namespace platform::web
