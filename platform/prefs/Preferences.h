#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace platform::prefs {

// Device preferences: integers (64-bit) and strings by key, kept in <folder>/prefs.json.
//
// File format (UTF-8 JSON, one object):
//   { "format": 1, "int": { "ClickBonus": 3 }, "string": { "SAVE_LATEST_QUIZ_FORM_FINISH": "True" } }
// Integers are JSON numbers, i.e. exact decimal text for the whole int64 range.
//
// Save writes <folder>/prefs.json.tmp, fsyncs it, renames it over prefs.json and fsyncs the
// folder, so the file on disk is always either the old or the new state, never a torn mix.
// A corrupt or unreadable file on load is reported to the log hook and read as empty.
// Main thread only. Unsaved changes are saved when the instance is destroyed.
class Preferences {
public:
    using LogHook = std::function<void(const std::string& message)>;

    static constexpr const char* FILE_NAME = "prefs.json";
    static constexpr const char* TEMP_FILE_NAME = "prefs.json.tmp";

    // Loads <folder>/prefs.json (creating the folder if needed). A null log writes to stderr.
    static std::unique_ptr<Preferences> Open(const std::filesystem::path& folder, LogHook log = {});

    // The process-wide store the app sets up at start. Default() throws std::logic_error when
    // nothing is set, so a missing set-up is a clear error rather than a silent in-memory store.
    static Preferences& Default();
    static void SetDefault(Preferences* preferences);
    static bool HasDefault();

    Preferences(const std::filesystem::path& folder, LogHook log = {});
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool HasKey(const std::string& key) const;
    // A key that holds the other type gives the default.
    std::int64_t GetInt(const std::string& key, std::int64_t defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    // A key or text that is not valid UTF-8 cannot be written to the file: refused and logged.
    void SetInt(const std::string& key, std::int64_t value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the store if it changed since the last good save; true when the file on disk now
    // holds the current state. A failure is logged and leaves the store unsaved, to retry later.
    bool Save();

    bool IsDirty() const { return dirty; }
    const std::filesystem::path& FilePath() const { return filePath; }

private:
    using Value = std::variant<std::int64_t, std::string>;

    void Store(const std::string& key, Value value);
    void Load();
    bool LoadFile(const std::filesystem::path& path, bool reportMissing);
    bool WriteFile(const std::string& text);
    bool AcceptText(const std::string& what, const std::string& text) const;
    void Log(const std::string& message) const;

    std::filesystem::path folder;
    std::filesystem::path filePath;
    std::filesystem::path tempPath;
    LogHook log;
    std::map<std::string, Value> values;
    bool dirty = false;
};

} // namespace platform::prefs
