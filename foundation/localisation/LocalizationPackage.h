#pragma once

#include "foundation/providers/Singleton.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace foundation {

// The localisation tables and the current language. Tables are JSON files in one folder, one per
// subsystem, each {"key": {"Male": "...", "Female": "..."}}; every *.json file of the folder is
// merged, in name order. A key defined twice is logged and the first definition kept; a file that
// cannot be read is logged and skipped. A missing key, or a key without the current variant,
// is logged once and shows the key itself.
class LocalizationPackage : public Singleton<LocalizationPackage> {
public:
    static constexpr const char* DEFAULT_LANGUAGE = "Male";
    static constexpr const char* TABLE_FOLDER = "localisation";

    // Replaces the tables with those of the folder; returns the number of keys.
    size_t LoadFolder(const std::filesystem::path& folder);
    // The folder the app ships its tables in (assets/localisation); loaded on the first lookup
    // when nothing was loaded before.
    static std::filesystem::path DefaultFolder();

    std::string GetTranslation(const std::string& key);
    bool HasKey(const std::string& key);

    std::string CurrentLanguage();
    void SetCurrentLanguage(const std::string& language);

    LocalizationPackage() = default;

private:
    void LoadFolderLocked(const std::filesystem::path& folder);

    std::mutex mutex;
    bool loaded = false;
    std::string currentLanguage = DEFAULT_LANGUAGE;
    // key -> variant -> text
    std::map<std::string, std::map<std::string, std::string>> texts;
    std::set<std::string> reportedMissing;
};

} // namespace foundation
