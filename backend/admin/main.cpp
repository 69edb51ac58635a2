// backend-admin --data DIR [--seed DIR] [--create] check | backup FILE | recover | outbox |
//               set-password TOKEN (password on stdin) | seed | diary-history EMAIL DAYS
#include "backend/EmbeddedBackend.h"
#include "backend/admin/AdminCommand.h"
#include "backend/admin/DiaryHistory.h"
#include "backend/store/DamagedStoreError.h"
#include "backend/store/Database.h"
#include "backend/store/StoreCheck.h"
#include "backend/store/StoreRecovery.h"
#include "platform/backend/BackendError.h"

#include <chrono>
#include <ctime>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

using backend::admin::AdminCommand;
using backend::admin::DiaryHistory;
using backend::store::DamagedStoreError;
using backend::store::StoreCheck;

// Whole seconds only: the division drops the fraction, so 1500000 becomes second 1. The text takes
// 19 characters for a four-digit year, which fits the buffer with its terminator.
std::string LocalTime(std::int64_t micros) {
    std::time_t seconds = static_cast<std::time_t>(micros / 1000000);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// Success is simply the absence of an exception. Damage leaves this function as a
// DamagedStoreError, which main prints before it returns 1.
int Check(const AdminCommand& command) {
    StoreCheck::BeforeOpen(command.StoreFile());   // DamagedStoreError says what is wrong
    std::cout << command.StoreFile().string() << " passes SQLite's quick check.\n";
    return 0;
}

int Backup(const AdminCommand& command) {
    StoreCheck::BeforeOpen(command.StoreFile());   // a copy of a damaged store would be no backup
    // The Database is a temporary, so it is closed again at the end of this statement, before the
    // message is printed.
    backend::store::Database(command.StoreFile(), backend::store::Database::Access::ReadOnly).BackupTo(command.backupFile);
    std::cout << "Backed up " << command.StoreFile().string() << " to " << command.backupFile.string()
              << ". To restore it, close the app and copy it over " << command.StoreFile().string() << ".\n";
    return 0;
}

// Uses the check to choose the path: if it passes, the store is left as it is, and only a
// DamagedStoreError leads on to the recovery. Any other exception goes straight to main.
int Recover(const AdminCommand& command) {
    try {
        StoreCheck::BeforeOpen(command.StoreFile());
        std::cout << command.StoreFile().string() << " passes SQLite's quick check: nothing to recover.\n";
        return 0;
    } catch (const DamagedStoreError& error) {
        // Rethrows the same error, so main prints its own message and the recovery below is not
        // tried.
        if (error.GetKind() == DamagedStoreError::Kind::Emptied) throw;   // nothing left to read
    }
    auto report = backend::store::StoreRecovery::Recover(command.StoreFile());
    for (const auto& table : report.tables) {
        std::cout << "  " << table.name << ": " << table.copied << " rows copied";
        if (table.damaged) std::cout << "; rows inside its damaged part are lost";
        if (table.refused > 0) std::cout << "; " << table.refused << " rows refer to lost rows and were left out";
        std::cout << "\n";
    }
    std::cout << "Recovered into a new " << command.StoreFile().string() << "; the damaged file is kept as "
              << report.keptAs.string() << ".\n";
    return 0;
}

// Serves the commands that work through a running backend. Constructing it is already a step with
// effects, as a first start seeds the content, so with --create a new backend is filled before the
// switch is reached.
int OpenBackend(const AdminCommand& command) {
    backend::EmbeddedBackendOptions options;
    options.dataFolder = command.BackendFolder();
    options.seedFolder = command.seedFolder;
    // options is copied here, not moved, because the seed case below still prints its seedFolder.
    backend::EmbeddedBackend embedded(options);
    switch (command.kind) {
    case AdminCommand::Kind::Outbox:
        for (const auto& entry : embedded.GetOutbox().List()) {
            std::cout << "#" << entry.id << "  " << LocalTime(entry.createdMicros) << "  " << entry.kind << "  to "
                      << entry.recipient << "\n  " << entry.subject << "\n  " << entry.body << "\n\n";
        }
        break;
    case AdminCommand::Kind::SetPassword: {
        auto user = embedded.Auth().ResetPassword(command.resetToken, command.newPassword);
        std::cout << "Password changed for " << user.email << "; its sessions have ended.\n";
        break;
    }
    case AdminCommand::Kind::Seed:
        std::cout << "Seeded " << embedded.Seeder().Seed() << " documents from " << options.seedFolder.string() << "\n";
        break;
    case AdminCommand::Kind::DiaryHistory: {
        // A missing account is reported here with exit code 1 and before anything is generated, so
        // nothing is written for an unknown address.
        auto user = embedded.Auth().FindUserByEmail(command.email);
        if (!user) {
            std::cerr << "backend-admin: no account with the e-mail " << command.email << "\n";
            return 1;
        }
        const std::int64_t today = DiaryHistory::LocalToday();
        // The day number doubles as the seed. Two runs on the same day with the same DAYS make the
        // same entries, for whichever account, while a run on another day makes a different
        // history.
        auto entries = DiaryHistory::Make(today, command.days, static_cast<std::uint32_t>(today));
        const int written = DiaryHistory::Write(embedded.Store(), user->uid, entries, DiaryHistory::LocalToUniversal);
        std::cout << "Wrote " << written << " diary entries over " << command.days << " days for " << command.email << "\n";
        break;
    }
    // Check, Backup and Recover do not get here, as main handles them without opening a backend. A
    // new Kind needs a case above, or its command would open the backend, do nothing and still
    // return 0.
    default: break;
    }
    return 0;
}

} // namespace

// Exit codes are 0 for success, 1 for a command that was refused or failed, and 2 for arguments
// that make no command. The program's own name in argv[0] is left out of what Parse sees.
int main(int argc, char** argv) {
    auto command = AdminCommand::Parse(std::vector<std::string>(argv + 1, argv + argc), APP_SEED_DIR, std::cin);
    if (!command) {
        std::cerr << AdminCommand::Usage();
        return 2;
    }
    // Comes before any command runs, so a mistyped folder ends in a message and not in a new
    // backend. For set-password the line of input has already been read by Parse at this point.
    if (std::string refusal = command->Refusal(); !refusal.empty()) {
        std::cerr << "backend-admin: " << refusal << "\n";
        return 1;
    }
    try {
        switch (command->kind) {
        case AdminCommand::Kind::Check: return Check(*command);
        case AdminCommand::Kind::Backup: return Backup(*command);
        case AdminCommand::Kind::Recover: return Recover(*command);
        // Kinds not named above go to OpenBackend. The three named ones stay apart because they
        // must work on the store file without starting a backend on it.
        default: return OpenBackend(*command);
        }
    } catch (const platform::backend::BackendError& error) {
        // Handlers are tried in order, so this one stands first to print the error's Name() as
        // well; the general one below has only what() to show.
        std::cerr << "backend-admin: " << error.Name() << " : " << error.what() << "\n";
    } catch (const std::exception& error) {
        std::cerr << "backend-admin: " << error.what() << "\n";
    }
    // Reached only from the two handlers, since every path through the try block returns its own
    // code.
    return 1;
}
