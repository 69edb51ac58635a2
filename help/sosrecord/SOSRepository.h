#pragma once

#include "foundation/providers/RepositoryProviderComponent.h"
#include "help/sosrecord/Priority.h"
#include "help/sosrecord/SOSBean.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <string>
#include <vector>

namespace help {

class SOSService;

// Stores requests for help and asks for their notice. Main thread only; results arrive there.
class SOSRepository : public foundation::RepositoryProviderComponent {
public:
    SOSRepository();
    // A repository on a service of the caller's (tests).
    explicit SOSRepository(std::unique_ptr<SOSService> service);
    ~SOSRepository() override;

    // Topics 1 and 2 are the urgent ones.
    static Priority PriorityOf(int topicId);

    // The record's add starts now, whether or not the stream is subscribed; subscribed, the stream
    // waits for it, then asks for the notice and gives one value. A failed add asks for no notice.
    // A request sent again after its notice failed is not stored twice: its stored record's notice
    // is asked for again.
    platform::rx::Observable<platform::rx::Unit> SendSOS(const SOSBean& sosBean);

    void Ping() override {}

private:
    struct Unnoticed {
        SOSBean request;
        std::string id;
    };

    std::unique_ptr<SOSService> sosService;
    std::vector<Unnoticed> unnoticed;
};

} // namespace help
