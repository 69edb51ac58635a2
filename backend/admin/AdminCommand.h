#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace backend::admin {

// One run of backend-admin, parsed from its arguments:
//   --data DIR [--seed DIR] outbox | set-password TOKEN [NEWPASSWORD | -] | seed
// set-password without NEWPASSWORD, or with "-", reads it as one line of standard input (its
// "\n" or "\r\n" dropped), so it never shows in the process list or the shell history.
struct AdminCommand {
    enum class Kind { Outbox, SetPassword, Seed };

    Kind kind = Kind::Outbox;
    std::filesystem::path dataFolder;
    std::filesystem::path seedFolder;
    std::string resetToken;
    std::string newPassword;

    // nullopt for arguments that make no command, or no line on input where one is wanted.
    static std::optional<AdminCommand> Parse(const std::vector<std::string>& args,
                                             const std::filesystem::path& defaultSeedFolder, std::istream& input);
    static const char* Usage();
};

} // namespace backend::admin
