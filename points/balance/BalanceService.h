#pragma once

#include "platform/backend/Auth.h"
#include "platform/backend/DocumentSnapshot.h"
#include "platform/backend/Documents.h"
#include "platform/backend/Task.h"
#include "platform/rx/Observable.h"
#include "points/award/PersonalizeTimeBean.h"
#include "points/balance/BalanceData.h"

#include <vector>

namespace points {

// Reads the documents that parameterise the points and the suggestions. Made by its repository.
class BalanceService {
public:
    // The clients of FirebaseManager's backend app.
    BalanceService();

    // "balances/point", one rule per field in the store's order; mapped on the worker.
    platform::rx::Observable<std::vector<BalanceData>> GetAllBalanceListData() const;
    // "balances/personalizeTime" as its record.
    platform::rx::Observable<PersonalizeTimeBean> GetAllPersonalizeTimeData() const;

    platform::backend::Task<platform::backend::DocumentSnapshot> GetBalanceListData() const;
    platform::backend::Task<platform::backend::DocumentSnapshot> GetPersonalizeTimeData() const;

    static std::vector<BalanceData> MapBalanceList(const platform::backend::DocumentSnapshot& document);

    static constexpr const char* BALANCE_POINT_PATH = "balances/point";
    static constexpr const char* PERSONALIZE_TIME_PATH = "balances/personalizeTime";

private:
    platform::backend::Auth& auth;
    platform::backend::Documents& db;
};

} // namespace points
