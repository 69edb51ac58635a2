#pragma once

#include "platform/backend/Auth.h"
#include "platform/backend/Documents.h"
#include "platform/backend/QuerySnapshot.h"
#include "platform/backend/Task.h"
#include "platform/rx/Observable.h"
#include "points/pointhistory/HistoryPointBean.h"

#include <vector>

namespace points {

// Reads the user's point history. Made by its repository.
class HistoryPointService {
public:
    static constexpr const char* COLLECTION = "userHistoryPoints";

    HistoryPointService();

    // One record per document, in the store's order; mapped on the worker.
    platform::rx::Observable<std::vector<HistoryPointBean>> GetAllHistoryPointList() const;
    // The whole collection of the signed-in account; no filter, order or limit.
    platform::backend::Task<platform::backend::QuerySnapshot> GetHistoryPointListData() const;

private:
    platform::backend::Auth& auth;
    platform::backend::Documents& db;
};

} // namespace points
