/*
 * Merges a folder of JSON tables into one map and answers lookups by key and current language. The
 * lookups and LoadFolder take the mutex and then rely on LoadFolderLocked, which passes the sorted
 * files one by one to MergeFile. A lookup triggers the load itself if none has happened yet.
 */
#include "foundation/localisation/LocalizationPackage.h"

#include "platform/runtime/Log.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

namespace foundation {

using platform::runtime::Log;

namespace {
// Which file each key came from, to name both in the duplicate report.
using Origins = std::map<std::string, std::string>;

// Adds one file's keys to texts. The file is parsed completely before the first insertion, so one
// that is unreadable, malformed or not an object adds nothing.
void MergeFile(const std::filesystem::path& file, std::map<std::string, std::map<std::string, std::string>>& texts,
               Origins& origins) {
    std::ifstream stream(file);
    if (!stream) {
        Log::Error("Localisation: cannot read " + file.string());
        return;
    }
    nlohmann::json table;
    try {
        stream >> table;
    } catch (const std::exception& e) {
        Log::Error("Localisation: " + file.string() + " is not valid JSON: " + e.what());
        return;
    }
    if (!table.is_object()) {
        Log::Error("Localisation: " + file.string() + " is not a JSON object of keys");
        return;
    }
    const std::string fileName = file.filename().string();
    for (const auto& [key, variants] : table.items()) {
        // Variants of a repeated key are not combined: if the first file has only Male and the
        // second only Female, the key ends up with Male alone.
        if (auto earlier = origins.find(key); earlier != origins.end()) {
            Log::Warning("Localisation: key \"" + key + "\" is defined in " + earlier->second + " and in " + fileName +
                         "; the first is kept");
            continue;
        }
        // A rejected key is not recorded in origins, so a later file can still define it.
        if (!variants.is_object()) {
            Log::Error("Localisation: key \"" + key + "\" in " + fileName + " is not an object of variants");
            continue;
        }
        std::map<std::string, std::string> entry;
        for (const auto& [variant, text] : variants.items()) {
            if (!text.is_string()) {
                Log::Error("Localisation: variant \"" + variant + "\" of \"" + key + "\" in " + fileName + " is not text");
                continue;
            }
            entry[variant] = text.get<std::string>();
        }
        // Stored even if every variant was dropped; HasKey then says true while GetTranslation
        // returns the key itself.
        texts[key] = std::move(entry);
        origins[key] = fileName;
    }
}

} // namespace

std::filesystem::path LocalizationPackage::DefaultFolder() {
#ifdef APP_ASSETS_DIR
    return std::filesystem::path(APP_ASSETS_DIR) / TABLE_FOLDER;
#else
    // A relative path, resolved against the process's working directory.
    return std::filesystem::path("assets") / TABLE_FOLDER;
#endif
}

size_t LocalizationPackage::LoadFolder(const std::filesystem::path& folder) {
    std::lock_guard guard(mutex);
    LoadFolderLocked(folder);
    return texts.size();
}

// The caller must hold the mutex. It is not recursive, so a lookup that called LoadFolder from
// under its own lock would deadlock.
void LocalizationPackage::LoadFolderLocked(const std::filesystem::path& folder) {
    texts.clear();
    reportedMissing.clear();
    // Set before the folder is listed, so a failed listing also counts as loaded and lookups do
    // not retry it each time.
    loaded = true;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    if (error) {
        Log::Error("Localisation: cannot list " + folder.string() + ": " + error.message());
        return;
    }
    // Directory order is unspecified; sorting makes the winner among duplicate keys the same on
    // each run.
    std::sort(files.begin(), files.end());
    Origins origins;
    for (const auto& file : files) {
        MergeFile(file, texts, origins);
    }
}

std::string LocalizationPackage::GetTranslation(const std::string& key) {
    std::lock_guard guard(mutex);
    if (!loaded) {
        LoadFolderLocked(DefaultFolder());
    }
    auto entry = texts.find(key);
    if (entry != texts.end()) {
        auto text = entry->second.find(currentLanguage);
        if (text != entry->second.end()) {
            return text->second;
        }
    }
    // insert reports true only for a new entry. The language is part of it, so "Male/title" and
    // "Female/title" are each logged once.
    if (reportedMissing.insert(currentLanguage + "/" + key).second) {
        Log::Warning("Localisation: no " + currentLanguage + " text for the key \"" + key + "\"");
    }
    return key;
}

bool LocalizationPackage::HasKey(const std::string& key) {
    std::lock_guard guard(mutex);
    if (!loaded) {
        LoadFolderLocked(DefaultFolder());
    }
    // Looks at the key alone, whatever the current language.
    return texts.contains(key);
}

std::string LocalizationPackage::CurrentLanguage() {
    std::lock_guard guard(mutex);
    return currentLanguage;
}

void LocalizationPackage::SetCurrentLanguage(const std::string& language) {
    std::lock_guard guard(mutex);
    // No reload is needed, as texts holds the variants of all languages.
    currentLanguage = language;
}

} // namespace foundation
