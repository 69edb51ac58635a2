// backend-admin --data DIR [--seed DIR] outbox | set-password TOKEN NEWPASSWORD | seed
#include "backend/EmbeddedBackend.h"
#include "platform/backend/BackendError.h"

#include <ctime>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

int Usage() {
    std::cerr << "usage: backend-admin --data DIR [--seed DIR] outbox\n"
                 "       backend-admin --data DIR [--seed DIR] set-password TOKEN NEWPASSWORD\n"
                 "       backend-admin --data DIR [--seed DIR] seed\n";
    return 2;
}

std::string LocalTime(std::int64_t micros) {
    std::time_t seconds = static_cast<std::time_t>(micros / 1000000);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    backend::EmbeddedBackendOptions options;
    options.seedFolder = APP_SEED_DIR;
    std::vector<std::string> command;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--data" && i + 1 < args.size()) options.dataFolder = args[++i];
        else if (args[i] == "--seed" && i + 1 < args.size()) options.seedFolder = args[++i];
        else command.push_back(args[i]);
    }
    if (options.dataFolder.empty() || command.empty()) return Usage();
    try {
        backend::EmbeddedBackend embedded(options);
        if (command[0] == "outbox" && command.size() == 1) {
            for (const auto& entry : embedded.GetOutbox().List()) {
                std::cout << "#" << entry.id << "  " << LocalTime(entry.createdMicros) << "  " << entry.kind << "  to "
                          << entry.recipient << "\n  " << entry.subject << "\n  " << entry.body << "\n\n";
            }
            return 0;
        }
        if (command[0] == "set-password" && command.size() == 3) {
            auto user = embedded.Auth().ResetPassword(command[1], command[2]);
            std::cout << "Password changed for " << user.email << "; its sessions have ended.\n";
            return 0;
        }
        if (command[0] == "seed" && command.size() == 1) {
            std::cout << "Seeded " << embedded.Seeder().Seed() << " documents from " << options.seedFolder.string() << "\n";
            return 0;
        }
        return Usage();
    } catch (const platform::backend::BackendError& error) {
        std::cerr << "backend-admin: " << error.Name() << " : " << error.what() << "\n";
    } catch (const std::exception& error) {
        std::cerr << "backend-admin: " << error.what() << "\n";
    }
    return 1;
}
