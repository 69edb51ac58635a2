/*
 * Keeps integers and strings in one map in memory and mirrors it to a JSON file. The constructor
 * loads the main file, or failing that the temp file of an interrupted save. Setters pass their
 * text through AcceptText and then Store, which raises dirty only on a real change. Save turns the
 * map into JSON, WriteFile puts it on disk through the temp file, and dirty drops only once that
 * succeeded. The destructor saves what is still dirty.
 */
#include "platform/prefs/Preferences.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::prefs {

namespace {

constexpr int FORMAT_VERSION = 1;

Preferences* defaultInstance = nullptr;

// Reads errno at the moment of the call, so call it before anything else can change errno.
std::string ErrnoText() {
    return std::strerror(errno);
}

// write may take fewer bytes than asked, so the loop moves on by what was taken until nothing is
// left. On false, errno still holds the reason for the caller's log.
bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            // A signal arrived before any byte was written: the same range is tried again.
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool FsyncPath(const std::filesystem::path& path, int flags) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::fsync(fd) == 0;
    // close may overwrite errno, and the caller logs the reason the fsync failed.
    int savedErrno = errno;
    ::close(fd);
    errno = savedErrno;
    return ok;
}

} // namespace

std::unique_ptr<Preferences> Preferences::Open(const std::filesystem::path& folder, LogHook log) {
    return std::make_unique<Preferences>(folder, std::move(log));
}

Preferences& Preferences::Default() {
    if (!defaultInstance)
        throw std::logic_error("Preferences::Default used before SetDefault");
    return *defaultInstance;
}

// Keeps a bare pointer and takes no ownership: the caller keeps the store alive. Null unsets it.
void Preferences::SetDefault(Preferences* preferences) {
    defaultInstance = preferences;
}

bool Preferences::HasDefault() {
    return defaultInstance != nullptr;
}

Preferences::Preferences(const std::filesystem::path& folder, LogHook log)
    : folder(folder), filePath(folder / FILE_NAME), tempPath(folder / TEMP_FILE_NAME), log(std::move(log)) {
    Load();
}

// Unregisters itself only if it is the default, so Default() throws afterwards instead of
// returning a destroyed store, and another registered store stays in place.
Preferences::~Preferences() {
    if (dirty)
        Save();
    if (defaultInstance == this)
        defaultInstance = nullptr;
}

bool Preferences::HasKey(const std::string& key) const {
    return values.contains(key);
}

std::int64_t Preferences::GetInt(const std::string& key, std::int64_t defaultValue) const {
    auto it = values.find(key);
    if (it == values.end())
        return defaultValue;
    if (const auto* value = std::get_if<std::int64_t>(&it->second))
        return *value;
    return defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values.find(key);
    if (it == values.end())
        return defaultValue;
    if (const auto* value = std::get_if<std::string>(&it->second))
        return *value;
    return defaultValue;
}

void Preferences::SetInt(const std::string& key, std::int64_t value) {
    if (AcceptText("key", key))
        Store(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    // The key is checked first; a bad one is logged once and the value is not looked at.
    if (AcceptText("key", key) && AcceptText("value of " + key, value))
        Store(key, value);
}

void Preferences::DeleteKey(const std::string& key) {
    // erase gives 0 for an absent key, which leaves the store clean and spares a write.
    if (values.erase(key) > 0)
        dirty = true;
}

void Preferences::DeleteAll() {
    if (values.empty())
        return;
    values.clear();
    dirty = true;
}

bool Preferences::Save() {
    if (!dirty)
        return true;
    nlohmann::json ints = nlohmann::json::object();
    nlohmann::json strings = nlohmann::json::object();
    // The map holds one value per key, so a key lands in just one section: a = 3 and b = "x"
    // become "int": {"a": 3} and "string": {"b": "x"}.
    for (const auto& [key, value] : values) {
        if (const auto* number = std::get_if<std::int64_t>(&value))
            ints[key] = *number;
        else
            strings[key] = std::get<std::string>(value);
    }
    nlohmann::json document = {{"format", FORMAT_VERSION}, {"int", ints}, {"string", strings}};
    if (!WriteFile(document.dump(2) + "\n"))
        return false;
    dirty = false;
    return true;
}

// Setting the value a key already holds changes nothing, so a save after it writes nothing.
void Preferences::Store(const std::string& key, Value value) {
    auto it = values.find(key);
    // Values of different types compare unequal, so replacing the integer 1 by the string "1"
    // counts as a change and moves the key to the other section.
    if (it != values.end() && it->second == value)
        return;
    values[key] = std::move(value);
    dirty = true;
}

void Preferences::Load() {
    std::error_code error;
    // A failure here is only logged: the store still works in memory, and a later save reports its
    // own error.
    std::filesystem::create_directories(folder, error);
    if (error)
        Log("cannot create preferences folder " + folder.string() + ": " + error.message());

    bool tempExists = std::filesystem::exists(tempPath, error);
    // A missing main file is normal on a first run, hence not reported.
    if (LoadFile(filePath, false)) {
        // The rename is the commit point: a temp file beside a good main file is an interrupted save.
        if (tempExists) {
            Log("discarding unfinished preferences save " + tempPath.string());
            std::filesystem::remove(tempPath, error);
        }
        return;
    }
    if (!tempExists)
        return;
    if (LoadFile(tempPath, true)) {
        Log("recovered preferences from unfinished save " + tempPath.string());
        dirty = true; // commit it with the next save
        return;
    }
    // Neither file could be used: the temp file goes, and the store starts empty.
    std::filesystem::remove(tempPath, error);
}

// True when the file was read whole; otherwise the store is left empty.
bool Preferences::LoadFile(const std::filesystem::path& path, bool reportMissing) {
    // Also drops what an earlier attempt left, as Load may call this for both files in turn.
    values.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::error_code error;
        if (reportMissing || std::filesystem::exists(path, error))
            Log("cannot open preferences file " + path.string());
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        Log("cannot read preferences file " + path.string() + "; starting empty");
        return false;
    }
    // With exceptions off, a parse error gives a discarded value, which the test below catches.
    nlohmann::json document = nlohmann::json::parse(buffer.str(), nullptr, false);
    // find runs only on an object, and format is dereferenced only after the tests before it have
    // ruled out the end iterator.
    auto format = document.is_object() ? document.find("format") : document.end();
    if (document.is_discarded() || !document.is_object() || format == document.end() ||
        *format != FORMAT_VERSION) {
        Log("corrupt preferences file " + path.string() + "; starting empty");
        return false;
    }
    auto section = [&](const char* name) -> const nlohmann::json* {
        auto it = document.find(name);
        if (it == document.end())
            return nullptr;
        if (!it->is_object()) {
            Log(std::string("preferences section \"") + name + "\" is not an object; ignored");
            return nullptr;
        }
        return &*it;
    };
    if (const auto* ints = section("int")) {
        for (const auto& [key, value] : ints->items()) {
            // The parser holds non-negative integers as unsigned, and converting one above
            // INT64_MAX would wrap: 9223372036854775807 is kept, 9223372036854775808 is ignored.
            if (value.is_number_integer() &&
                !(value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX))
                values[key] = value.get<std::int64_t>();
            else
                Log("preferences key \"" + key + "\" is not a 64-bit integer; ignored");
        }
    }
    // Read after the integers, so a key present in both sections ends up as the string.
    if (const auto* strings = section("string")) {
        for (const auto& [key, value] : strings->items()) {
            if (value.is_string())
                values[key] = value.get<std::string>();
            else
                Log("preferences key \"" + key + "\" is not a string; ignored");
        }
    }
    return true;
}

bool Preferences::WriteFile(const std::string& text) {
    // Truncation clears the remains of an earlier save; a newly created file is for its owner
    // only.
    int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log("cannot save preferences: open " + tempPath.string() + ": " + ErrnoText());
        return false;
    }
    std::string failed;
    if (!WriteAll(fd, text))
        failed = "write";
    else if (::fsync(fd) != 0)
        failed = "fsync";
    // Taken before close, which could replace errno. A close error counts only when nothing failed
    // earlier, so the log names the first failure.
    std::string reason = failed.empty() ? "" : ErrnoText();
    if (::close(fd) != 0 && failed.empty()) {
        failed = "close";
        reason = ErrnoText();
    }
    // Only a fully written, synced and closed file may take the main name; renaming earlier could
    // put incomplete content there after a crash.
    if (failed.empty() && ::rename(tempPath.c_str(), filePath.c_str()) != 0) {
        failed = "rename";
        reason = ErrnoText();
    }
    if (!failed.empty()) {
        Log("cannot save preferences: " + failed + " " + tempPath.string() + ": " + reason);
        ::unlink(tempPath.c_str());
        return false;
    }
    // The new name is only durable once the folder entry is on disk.
    if (!FsyncPath(folder, O_RDONLY | O_DIRECTORY))
        Log("preferences saved but folder sync failed for " + folder.string() + ": " + ErrnoText());
    // A failed folder sync still counts as saved, since the rename has already happened.
    return true;
}

bool Preferences::AcceptText(const std::string& what, const std::string& text) const {
    // A trial dump, its result thrown away: the JSON library throws type_error on invalid UTF-8.
    // Refusing such text here keeps that exception out of the dump in Save.
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        Log("preferences " + what + " is not valid UTF-8; not stored");
        return false;
    }
}

void Preferences::Log(const std::string& message) const {
    try {
        // stderr gets the message only when there is no hook or the hook threw.
        if (log)
            return log(message);
    } catch (...) {
        // A failing hook must not lose the message, nor throw out of the destructor's save.
    }
    std::cerr << "[prefs] " << message << '\n';
}

} // namespace platform::prefs
