/*
 * Turns the arguments of backend-admin into one AdminCommand and decides, before a store is
 * opened, whether the data folder can serve it. Parse judges only the form of the arguments and
 * leaves the disk alone, though it reads a line of input when set-password wants one. Refusal then
 * looks on disk for the store file or its marker. main calls the two in that order and runs the
 * command only when Refusal returns an empty string.
 */
#include "backend/admin/AdminCommand.h"

#include "backend/EmbeddedBackend.h"
#include "backend/store/StoreCheck.h"

namespace backend::admin {

// Options may stand before, between or after the words, since an argument that is no option goes
// into words in its order. A --data or --seed in last place has no value and becomes a word too:
// "--data D check --seed" leaves two words, fits no command and ends in nullopt. A repeated option
// keeps its last value.
std::optional<AdminCommand> AdminCommand::Parse(const std::vector<std::string>& args,
                                                const std::filesystem::path& defaultSeedFolder, std::istream& input) {
    AdminCommand command;
    command.seedFolder = defaultSeedFolder;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--data" && i + 1 < args.size()) command.dataFolder = args[++i];
        else if (args[i] == "--seed" && i + 1 < args.size()) command.seedFolder = args[++i];
        else if (args[i] == "--create") command.create = true;
        else words.push_back(args[i]);
    }
    if (command.dataFolder.empty() || words.empty()) return std::nullopt;
    const bool opensBackend = words[0] == "outbox" || words[0] == "seed" || words[0] == "set-password" ||
                              words[0] == "diary-history";
    if (command.create && !opensBackend) return std::nullopt;   // a check, backup or recovery needs a store
    struct Single {
        const char* word;
        Kind kind;
    };
    for (const Single& single : {Single{"check", Kind::Check}, Single{"recover", Kind::Recover},
                                 Single{"outbox", Kind::Outbox}, Single{"seed", Kind::Seed}}) {
        // The word count is part of the match: "check now" passes this loop and the forms below it
        // and reaches the final nullopt.
        if (words[0] == single.word && words.size() == 1) {
            command.kind = single.kind;
            return command;
        }
    }
    if (words[0] == "backup" && words.size() == 2) {
        command.kind = Kind::Backup;
        command.backupFile = words[1];
        return command;
    }
    if (words[0] == "diary-history" && words.size() == 3) {
        command.kind = Kind::DiaryHistory;
        command.email = words[1];
        try {
            size_t used = 0;
            command.days = std::stoi(words[2], &used);
            // stoi stops at the first character that is no digit, so "30x" gives 30 with used at
            // 2, and the length 3 rejects it. Text without a number, or a number too big for int,
            // throws and ends in the handler below.
            if (used != words[2].size()) return std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
        if (command.email.empty() || command.days < 1 || command.days > 3660) return std::nullopt;
        return command;
    }
    if (words[0] == "set-password" && (words.size() == 2 || words.size() == 3)) {
        command.kind = Kind::SetPassword;
        command.resetToken = words[1];
        if (words.size() == 3 && words[2] != "-") {
            command.newPassword = words[2];   // the old form, kept for scripts that use it
        } else if (!std::getline(input, command.newPassword)) {
            // Reached when input ends before a single character is read. A last line without "\n"
            // still counts, and so does an empty line, which leaves newPassword empty.
            return std::nullopt;
        } else if (!command.newPassword.empty() && command.newPassword.back() == '\r') {
            command.newPassword.pop_back();   // a line ended "\r\n"
        }
        return command;
    }
    return std::nullopt;
}

const char* AdminCommand::Usage() {
    return "usage: backend-admin --data DIR [--seed DIR] [--create] COMMAND\n"
           "  DIR is the app's data folder (by default ~/.local/share/kind-companion); the backend is its\n"
           "  backend folder. --create makes a new backend there when it holds none (outbox, set-password, seed).\n"
           "commands:\n"
           "  check             SQLite's quick check of the store\n"
           "  backup FILE       a copy of the store in FILE (SQLite's online backup; the app may be running)\n"
           "  recover           copies every readable record of a damaged store into a new one and keeps the\n"
           "                    damaged file beside it (close the app first)\n"
           "  outbox            the password-reset mails\n"
           "  set-password TOKEN\n"
           "                    applies a reset token; reads the new password as one line of standard input\n"
           "                    (safer than a NEWPASSWORD argument, which shows in ps and the shell history)\n"
           "  seed              writes the seed content again\n"
           "  diary-history EMAIL DAYS  fills that account's mood diary with a made-up history of DAYS days up to today\n";
}

std::filesystem::path AdminCommand::BackendFolder() const { return dataFolder / EmbeddedBackend::FOLDER_IN_APP_DATA; }

std::filesystem::path AdminCommand::StoreFile() const { return BackendFolder() / EmbeddedBackend::DATABASE_FILE; }

std::string AdminCommand::Refusal() const {
    // With an error code given, exists returns false instead of throwing, so a folder that cannot
    // be read is treated as one without a store. The code itself is not looked at.
    std::error_code error;
    // A store that is gone but was marked is the backend's to report (it refuses to start over).
    if (std::filesystem::exists(StoreFile(), error) || std::filesystem::exists(store::StoreCheck::MarkerOf(StoreFile()), error)) {
        return "";
    }
    const bool opensBackend = kind == Kind::Outbox || kind == Kind::SetPassword || kind == Kind::Seed;
    if (create && opensBackend) return "";
    std::string refusal = dataFolder.string() + " holds no backend (there is no " + StoreFile().string() + ").";
    // Recognises a path given one level too deep. With --data /x/backend the store is looked for
    // at /x/backend/backend/backend.sqlite; if /x/backend/backend.sqlite exists, the message names
    // /x as the folder to give.
    if (std::filesystem::exists(dataFolder / EmbeddedBackend::DATABASE_FILE, error)) {
        refusal += " It is a backend folder itself: give the app's data folder that holds it, " +
                   std::filesystem::absolute(dataFolder).parent_path().string() + ".";
    } else {
        refusal += " Give the app's data folder, the one the app was started with (by default ~/.local/share/kind-companion).";
        if (opensBackend) refusal += " To make a new backend there, add --create.";
    }
    return refusal;
}

} // namespace backend::admin
