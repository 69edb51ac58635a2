/*
 * Builds SOS texts from a localised template and a value, with Failure passing an error's code
 * through With.
 */
#include "help/sos/SOSText.h"

#include "foundation/errors/BackendErrorExtension.h"
#include "foundation/errors/ErrorCodeBand.h"
#include "foundation/errors/ErrorObject.h"
#include "foundation/localisation/LocalizeManager.h"

namespace help {

std::string SOSText::With(const std::string& key, std::string_view mark, const std::string& value) {
    std::string text = foundation::LocalizeManager::GetLocalize(key);
    // The search resumes after the inserted value, so a mark inside the value is not replaced
    // again: in "Call {number}" with "123" the mark is at 5 and the search goes on from 8. An
    // empty mark would match forever, hence the check.
    for (auto at = text.find(mark); !mark.empty() && at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
    return text;
}

std::string SOSText::Failure(const std::string& key, std::exception_ptr error) {
    return With(key, "{code}", std::to_string(CodeOf(error)));
}

std::string SOSText::OrEmpty(const std::string& text) { return text == "-" ? std::string() : text; }

int SOSText::CodeOf(std::exception_ptr error) {
    const auto* object = foundation::BackendErrorExtension::FindFirst<foundation::ErrorObject>(error);
    return object ? object->ErrorCode() : foundation::ErrorCodeBand::DEFAULT;
}

} // namespace help
