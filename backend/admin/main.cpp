// backend-admin --data DIR [--seed DIR] outbox | set-password TOKEN (password on stdin) | seed
#include "backend/EmbeddedBackend.h"
#include "backend/admin/AdminCommand.h"
#include "platform/backend/BackendError.h"

#include <ctime>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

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
    using backend::admin::AdminCommand;
    auto command = AdminCommand::Parse(std::vector<std::string>(argv + 1, argv + argc), APP_SEED_DIR, std::cin);
    if (!command) {
        std::cerr << AdminCommand::Usage();
        return 2;
    }
    try {
        backend::EmbeddedBackendOptions options;
        options.dataFolder = command->dataFolder;
        options.seedFolder = command->seedFolder;
        backend::EmbeddedBackend embedded(options);
        switch (command->kind) {
        case AdminCommand::Kind::Outbox:
            for (const auto& entry : embedded.GetOutbox().List()) {
                std::cout << "#" << entry.id << "  " << LocalTime(entry.createdMicros) << "  " << entry.kind << "  to "
                          << entry.recipient << "\n  " << entry.subject << "\n  " << entry.body << "\n\n";
            }
            break;
        case AdminCommand::Kind::SetPassword: {
            auto user = embedded.Auth().ResetPassword(command->resetToken, command->newPassword);
            std::cout << "Password changed for " << user.email << "; its sessions have ended.\n";
            break;
        }
        case AdminCommand::Kind::Seed:
            std::cout << "Seeded " << embedded.Seeder().Seed() << " documents from " << options.seedFolder.string() << "\n";
            break;
        }
        return 0;
    } catch (const platform::backend::BackendError& error) {
        std::cerr << "backend-admin: " << error.Name() << " : " << error.what() << "\n";
    } catch (const std::exception& error) {
        std::cerr << "backend-admin: " << error.what() << "\n";
    }
    return 1;
}
