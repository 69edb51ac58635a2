#pragma once

#include "foundation/navigation/IGraphStateRule.h"

#include <string>

namespace accounts {

class LoginPod;

// Navigation rule "Login": a node word that is exactly a LoginState member name sets the pod's
// state; any other word is ignored.
class LoginGraphRule : public foundation::IGraphStateRule {
public:
    static constexpr const char* PANEL_NAME = "Login";

    void Init() override;
    void SetState(const std::string& graphState) override;

private:
    LoginPod* loginPod = nullptr;
};

} // namespace accounts
