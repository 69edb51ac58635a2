/*
 * Sends a request in two steps, the record and then its notice, and remembers the records whose
 * notice failed. SendSOS first looks the request up in unnoticed: a match supplies the stored id
 * and skips the add. A notice that succeeds clears the entry, one that fails makes it.
 */
#include "help/sosrecord/SOSRepository.h"

#include "help/sosrecord/SOSService.h"
#include "platform/rx/Factories.h"

#include <algorithm>

namespace help {

namespace rx = platform::rx;

SOSRepository::SOSRepository() : SOSRepository(std::make_unique<SOSService>()) {}

SOSRepository::SOSRepository(std::unique_ptr<SOSService> service) : sosService(std::move(service)) {}

// Defined here, where SOSService is a complete type, as unique_ptr needs to delete it.
SOSRepository::~SOSRepository() = default;

Priority SOSRepository::PriorityOf(int topicId) {
    return topicId == 1 || topicId == 2 ? Priority::high : Priority::low;
}

rx::Observable<rx::Unit> SOSRepository::SendSOS(const SOSBean& sosBean) {
    const Priority priority = PriorityOf(sosBean.id);
    auto stored = std::find_if(unnoticed.begin(), unnoticed.end(),
                               [&sosBean](const Unnoticed& entry) { return entry.request.IsSameRequest(sosBean); });
    rx::Observable<std::string> id =
        stored != unnoticed.end() ? rx::Return(stored->id) : sosService->SendSOS(sosBean).ObserveOnMainThread();
    return id.ContinueWith([this, priority, sosBean](const std::string& reference) {
        return sosService->SendSosEmailLog(priority, reference)
            .ObserveOnMainThread()
            .Do([this, sosBean](rx::Unit) {
                // From here on the same request counts as a new one and is stored again.
                std::erase_if(unnoticed, [&sosBean](const Unnoticed& entry) { return entry.request.IsSameRequest(sosBean); });
            })
            .DoOnError([this, sosBean, reference](std::exception_ptr) {
                // A repeated send that fails again already has its entry, so a second one is not
                // added.
                const bool known = std::any_of(unnoticed.begin(), unnoticed.end(), [&sosBean](const Unnoticed& entry) {
                    return entry.request.IsSameRequest(sosBean);
                });
                if (!known) {
                    unnoticed.push_back({sosBean, reference});
                }
            });
    });
}

} // namespace help
