#pragma once

#include "foundation/errors/IErrorRule.h"

#include <optional>
#include <string>
#include <vector>

namespace foundation {

// What the five rules share: the list, the optional band and the match test.
class ErrorRule : public IErrorRule {
public:
    // Every dialog of the rules carries this line before the code, with no blank.
    static constexpr const char* ERROR_CODE_PREFIX = "ErrorCode:";
    static constexpr const char* TITLE_KEY = "error_something_wrong_title";
    static constexpr const char* DESCRIPTION_KEY = "error_something_wrong_description";
    static constexpr int BAND_SIZE = 1000;

    const std::vector<std::string>& GetErrorCodeList() const override { return errorCodeList; }
    void SetErrorCodeList(std::vector<std::string> list) override { errorCodeList = std::move(list); }
    // A list entry equal to the message or to the code as decimal text (exact), or the code in
    // the band.
    bool IsMatchErrorCode(int errorCode, const std::string& message) const override;

    std::optional<int> BandLow() const { return bandLow; }
    // The code line of the rules' dialogs.
    static std::string CodeLine(const std::string& errorCode);

protected:
    ErrorRule() = default;
    explicit ErrorRule(int bandLow) : bandLow(bandLow) {}

    std::vector<std::string> errorCodeList;

private:
    std::optional<int> bandLow;
};

} // namespace foundation
