#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace backend::store {

// The backend's store cannot be used as it is, and was left exactly as found: it fails SQLite's
// quick check (Damaged), or it is empty or gone although it held data before (Emptied). what()
// says so with the way back, in English, for standard error and the operator; a window shows its
// own text from Kind(), File() and the two commands.
class DamagedStoreError : public std::runtime_error {
public:
    enum class Kind { Damaged, Emptied };

    // finding: what SQLite reported, or what is missing.
    DamagedStoreError(Kind kind, std::filesystem::path file, std::string finding);

    Kind GetKind() const { return kind; }
    const std::filesystem::path& File() const { return file; }
    const std::string& Finding() const { return finding; }
    // The operator's commands on the app's data folder (the one that holds the store's folder).
    std::string RecoverCommand() const;
    std::string BackupCommand() const;

private:
    Kind kind;
    std::filesystem::path file;
    std::string finding;
};

} // namespace backend::store
