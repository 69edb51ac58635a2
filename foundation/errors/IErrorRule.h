#pragma once

#include <functional>
#include <string>
#include <vector>

namespace foundation {

// An error policy: which errors it takes (codes as decimal text or exact messages, and for some
// rules a band of 1000 codes) and the dialog it shows for them.
class IErrorRule {
public:
    using Action = std::function<void()>;

    virtual ~IErrorRule() = default;

    virtual const std::vector<std::string>& GetErrorCodeList() const = 0;
    virtual void SetErrorCodeList(std::vector<std::string> list) = 0;
    // Fills the list.
    virtual void Init() = 0;
    virtual bool IsMatchErrorCode(int errorCode, const std::string& message) const = 0;
    // header and description are handed over but no rule shows them.
    virtual void sendError(const std::string& errorCode, const std::string& header, const std::string& description,
                           Action yesCallback, Action cancelCallback) = 0;
};

} // namespace foundation
