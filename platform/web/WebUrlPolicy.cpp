/*
 * Decides whether an address may be shown and gives a reason when it may not. Https addresses pass
 * on their form alone. File addresses are decoded, checked as text, then resolved on disk and
 * accepted when they lie in the shipped folder or match a file there byte for byte. Decoding comes
 * first so that the path checks see the characters the file system will get.
 */
#include "platform/web/WebUrlPolicy.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>

namespace platform::web {

namespace fs = std::filesystem;

namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// Binary mode keeps line endings as stored, which the byte comparison needs. An empty file gives
// an empty string, not nullopt.
std::optional<std::string> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Compares whole path components, so /app/pages2 is not inside /app/pages. Both paths should be
// canonical. The folder counts as inside itself.
bool IsInside(const fs::path& path, const fs::path& folder) {
    auto [folderEnd, pathAt] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return folderEnd == folder.end();
}

WebUrlPolicy::Decision Refuse(std::string reason) { return {WebUrlPolicy::Verdict::Refused, {}, std::move(reason)}; }

} // namespace

// Decodes once: "%2541" gives "%41". False for a cut-off or non-hex escape and for a zero byte,
// escaped or not; decoded then holds just the part before it.
bool WebUrlPolicy::PercentDecode(const std::string& text, std::string& decoded) {
    decoded.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%') {
            if (i + 2 >= text.size()) return false;
            auto hex = [](char h) {
                if (h >= '0' && h <= '9') return h - '0';
                if (h >= 'a' && h <= 'f') return h - 'a' + 10;
                if (h >= 'A' && h <= 'F') return h - 'A' + 10;
                return -1;
            };
            int high = hex(text[i + 1]);
            int low = hex(text[i + 2]);
            if (high < 0 || low < 0) return false;
            c = static_cast<char>(high * 16 + low);
            i += 2;
        }
        if (c == '\0') return false;
        decoded.push_back(c);
    }
    return true;
}

WebUrlPolicy::Decision WebUrlPolicy::Check(const std::string& url, const fs::path& shippedFolder) {
    if (StartsWithNoCase(url, "https://")) {
        // The prefix is 8 characters long, so index 8 is where the host must begin.
        if (url.size() == 8 || url[8] == '/') return Refuse("an https address without a host");
        return {Verdict::Https, {}, {}};
    }
    if (!StartsWithNoCase(url, "file://")) return Refuse("only shipped pages and https addresses are shown");

    std::string path;
    if (!PercentDecode(url.substr(7), path)) return Refuse("a broken %-escape in the address");
    if (path.empty() || path.front() != '/') return Refuse("a file address must be absolute");
    fs::path page(path);
    for (const fs::path& part : page)
        if (part == "..") return Refuse("a file address may not climb with \"..\"");
    if (page.extension() != ".html") return Refuse("only .html pages are shown");

    std::error_code error;
    // Resolves symbolic links, so a link in the shipped folder that leads elsewhere is judged by
    // its target. It fails if the page does not exist.
    fs::path real = fs::canonical(page, error);
    if (error) return Refuse("no such page");
    fs::path shipped = fs::canonical(shippedFolder, error);
    if (error) return Refuse("the shipped pages folder is missing");
    if (IsInside(real, shipped) && fs::is_regular_file(real, error)) return {Verdict::ShippedPage, real, {}};

    // A copy of a shipped page counts only while it is the same bytes.
    fs::path original = shipped / real.filename();
    fs::path originalReal = fs::canonical(original, error);
    if (error || !IsInside(originalReal, shipped)) return Refuse("not a page that ships with the app");
    std::optional<std::string> copy = ReadAll(real);
    std::optional<std::string> source = ReadAll(originalReal);
    if (!copy || !source || *copy != *source) return Refuse("not a page that ships with the app");
    // The path returned is that of the copy, not of the shipped original.
    return {Verdict::ShippedPage, real, {}};
}

} // namespace platform::web
