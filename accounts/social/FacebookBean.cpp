/*
 * Turns the Graph API's raw answer into a profile that still lacks its access token, which
 * FacebookService::Login adds afterwards.
 */
#include "accounts/social/FacebookBean.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace accounts {

FacebookBean FacebookBean::FromJson(const std::string& rawResult) {
    // With exceptions turned off, a syntax error yields a discarded value, which is_object()
    // refuses just as it refuses an array.
    nlohmann::json json = nlohmann::json::parse(rawResult, nullptr, false);
    if (!json.is_object()) {
        throw std::invalid_argument("The Graph API answer is not a JSON object.");
    }
    auto text = [&json](const char* key) {
        auto found = json.find(key);
        return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    FacebookBean bean;
    bean.id = text("id");
    bean.first_name = text("first_name");
    bean.last_name = text("last_name");
    bean.email = text("email");
    return bean;
}

} // namespace accounts
