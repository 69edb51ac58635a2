#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace backend::admin {

// One run of backend-admin, parsed from its arguments:
//   --data DIR [--seed DIR] [--create] check | backup FILE | recover | outbox | set-password TOKEN [NEWPASSWORD | -] | seed
//   | diary-history EMAIL DAYS
// DIR is the app's data folder, the backend being its "backend" folder. set-password without
// NEWPASSWORD, or with "-", reads it as one line of standard input (its "\n" or "\r\n" dropped),
// so it never shows in the process list or the shell history.
struct AdminCommand {
    enum class Kind { Check, Backup, Recover, Outbox, SetPassword, Seed, DiaryHistory };

    Kind kind = Kind::Outbox;
    std::filesystem::path dataFolder;
    std::filesystem::path seedFolder;
    std::string resetToken;
    std::string newPassword;
    std::filesystem::path backupFile;
    std::string email;     // diary-history: the account whose diary is filled
    int days = 0;          // diary-history: how many days up to today, 1 to 3660
    bool create = false;   // outbox, set-password and seed may make a new backend in DIR

    // nullopt for arguments that make no command, or no line on input where one is wanted.
    static std::optional<AdminCommand> Parse(const std::vector<std::string>& args,
                                             const std::filesystem::path& defaultSeedFolder, std::istream& input);
    static const char* Usage();

    std::filesystem::path BackendFolder() const;
    std::filesystem::path StoreFile() const;
    // Why this command cannot run on dataFolder ("" when it can): a folder that holds no backend,
    // unless told to create one.
    std::string Refusal() const;
};

} // namespace backend::admin
