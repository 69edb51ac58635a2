#include "backend/admin/AdminCommand.h"

namespace backend::admin {

std::optional<AdminCommand> AdminCommand::Parse(const std::vector<std::string>& args,
                                                const std::filesystem::path& defaultSeedFolder, std::istream& input) {
    AdminCommand command;
    command.seedFolder = defaultSeedFolder;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--data" && i + 1 < args.size()) command.dataFolder = args[++i];
        else if (args[i] == "--seed" && i + 1 < args.size()) command.seedFolder = args[++i];
        else words.push_back(args[i]);
    }
    if (command.dataFolder.empty() || words.empty()) return std::nullopt;
    if (words[0] == "outbox" && words.size() == 1) {
        command.kind = Kind::Outbox;
        return command;
    }
    if (words[0] == "seed" && words.size() == 1) {
        command.kind = Kind::Seed;
        return command;
    }
    if (words[0] == "set-password" && (words.size() == 2 || words.size() == 3)) {
        command.kind = Kind::SetPassword;
        command.resetToken = words[1];
        if (words.size() == 3 && words[2] != "-") {
            command.newPassword = words[2];   // the old form, kept for scripts that use it
        } else if (!std::getline(input, command.newPassword)) {
            return std::nullopt;
        } else if (!command.newPassword.empty() && command.newPassword.back() == '\r') {
            command.newPassword.pop_back();   // a line ended "\r\n"
        }
        return command;
    }
    return std::nullopt;
}

const char* AdminCommand::Usage() {
    return "usage: backend-admin --data DIR [--seed DIR] outbox\n"
           "       backend-admin --data DIR [--seed DIR] set-password TOKEN\n"
           "           reads the new password as one line of standard input (safer than a NEWPASSWORD argument,\n"
           "           which shows in ps and the shell history)\n"
           "       backend-admin --data DIR [--seed DIR] seed\n";
}

} // namespace backend::admin
