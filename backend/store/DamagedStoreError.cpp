/*
 * Turns a finding about an unusable store file into an exception whose text tells the operator
 * what happened and which command to run. Describe builds that text once, at construction; the two
 * command methods use the same AdminCommand, so a window and standard error name the same
 * commands.
 */
#include "backend/store/DamagedStoreError.h"

#include "backend/store/StoreCheck.h"

namespace backend::store {

namespace {

// The admin tool takes the app's data folder, which holds the store's folder.
std::string AdminCommand(const std::filesystem::path& file, const std::string& command) {
    // Going up twice drops the file name and the store's folder: /srv/app/store/main.db gives
    // --data /srv/app.
    return "backend-admin --data " + file.parent_path().parent_path().string() + " " + command;
}

std::string Describe(DamagedStoreError::Kind kind, const std::filesystem::path& file, const std::string& finding) {
    if (kind == DamagedStoreError::Kind::Damaged) {
        return "The backend store " + file.string() + " is damaged (" + finding +
               "); it was left as it is.\n"
               "To recover, run `" + AdminCommand(file, "recover") +
               "`: it copies every readable record into a new store and keeps the damaged file beside it. "
               "Or put back a copy made earlier with `" + AdminCommand(file, "backup FILE") + "`.";
    }
    // Here finding continues the sentence after "but", so it has to read as a clause, such as "it
    // is empty".
    return "The backend store " + file.string() + " held data before but " + finding +
           ", so every account would be lost; nothing was written.\n"
           "Put back a copy made earlier with `" + AdminCommand(file, "backup FILE") + "` as " + file.string() +
           ", or, to start again with an empty store on purpose, remove " + StoreCheck::MarkerOf(file).string() + ".";
}

} // namespace

// The base class is initialized first, so Describe reads both strings before they are moved into
// the members.
DamagedStoreError::DamagedStoreError(Kind kind, std::filesystem::path fileValue, std::string findingValue)
    : std::runtime_error(Describe(kind, fileValue, findingValue)), kind(kind), file(std::move(fileValue)),
      finding(std::move(findingValue)) {}

std::string DamagedStoreError::RecoverCommand() const { return AdminCommand(file, "recover"); }

std::string DamagedStoreError::BackupCommand() const { return AdminCommand(file, "backup FILE"); }

} // namespace backend::store
