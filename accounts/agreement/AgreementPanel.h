#pragma once

namespace platform::runtime {
class SceneObject;
}

namespace accounts {

class CustomerAgreementView;

// Builds the agreement page ("CustomerAgreementPanel") on the login scene's canvas, hidden, as a
// view of the category "Login" for the graph to show: a title, the page's area with
// PolicyWebView on it (inactive until the agreement state), a hint, and the two answers. The
// scene root calls Init on the view; the graph binds the answers (decline back to the sign-in
// panel, accept on to registration).
class AgreementPanel {
public:
    static constexpr const char* CATEGORY = "Login";
    static constexpr const char* PANEL = "CustomerAgreementPanel";
    static constexpr const char* DECLINE_BUTTON = "CustomerAgreementPanelBack";
    static constexpr const char* ACCEPT_BUTTON = "CustomerAgreementAcceptButton";
    static constexpr const char* WEB_VIEW = "WebView";
    static constexpr const char* PAGE_URL = "agreement.html";

    static CustomerAgreementView& Build(platform::runtime::SceneObject& canvas);
};

} // namespace accounts
