#pragma once

#include "help/advicecontent/AdviceBean.h"
#include "help/advicecontent/AdviceCategoryBean.h"
#include "platform/backend/QuerySnapshot.h"
#include "platform/backend/Task.h"
#include "platform/rx/Observable.h"

#include <string>
#include <vector>

namespace platform::backend {
class Documents;
}

namespace help {

// The published advice content, read only. A read is one equality query on "status"; the lists
// come sorted by "order" (stably: equal orders as the store gives them) and are mapped on the
// worker that completes the read: a cancelled read fails with "Cancel", a failed one with the
// 2000-band ErrorObject, a document that breaks the content's rules fails the whole list.
class AdviceService {
public:
    static constexpr const char* PUBLISHED = "Published";

    // The document database of FirebaseManager's backend app.
    AdviceService();

    platform::backend::Task<platform::backend::QuerySnapshot> GetAdviceCategories() const;
    platform::backend::Task<platform::backend::QuerySnapshot> GetAdvices(const std::string& categorieUID) const;

    // Each subscription reads anew.
    platform::rx::Observable<std::vector<AdviceCategoryBean>> GetAdviceCategorieList() const;
    platform::rx::Observable<std::vector<AdviceBean>> GetAdviceList(const std::string& categorieUID) const;

private:
    platform::backend::Documents& db;
};

} // namespace help
