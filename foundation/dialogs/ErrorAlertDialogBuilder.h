/*
 * Adds a code line to the base dialog by keeping a second, typed handle to the same view.
 */
#pragma once

#include "foundation/dialogs/AlertDialogBuilder.h"
#include "foundation/dialogs/ErrorAlertDialogView.h"

#include <memory>
#include <string>

namespace foundation {

// The alert dialog builder for the "ErrorAlertDialog" template, with the code line.
class ErrorAlertDialogBuilder : public AlertDialogBuilder {
public:
    static constexpr const char* TEMPLATE_PATH = "ErrorAlertDialog";

    static std::shared_ptr<ErrorAlertDialogBuilder> Create();

    // Returns the derived type, unlike the inherited setters, so in a chain it must come before
    // them.
    ErrorAlertDialogBuilder& SetErrorCode(const std::string& errorCode);
    ErrorAlertDialogView* ErrorView() const { return errorView.Get(); }

protected:
    explicit ErrorAlertDialogBuilder(ErrorAlertDialogView& dialogView);

private:
    platform::runtime::Handle<ErrorAlertDialogView> errorView;

    static inline ResourceTemplate<ErrorAlertDialogView> errorTemplate;
    // Separate from the base's flag, or loading the plain template would mark this one as loaded.
    static inline bool isInited = false;
};

} // namespace foundation
