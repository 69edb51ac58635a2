#pragma once

#include "help/news/NewsBean.h"
#include "platform/rx/Observable.h"

#include <vector>

namespace platform::backend {
class Documents;
}

namespace help {

// The active news, read with the one equality query "active" == true; mapped on the worker that
// completes the read: a cancelled read fails with "Cancel", a failed one with the 2000-band
// ErrorObject, a document without one of its fields fails the whole read.
class NewsService {
public:
    // The document database of FirebaseManager's backend app.
    NewsService();
    // In the store's order; each subscription reads anew.
    platform::rx::Observable<std::vector<NewsBean>> GetNewsList() const;

private:
    platform::backend::Documents& db;
};

} // namespace help
