#pragma once

#include "foundation/database/DbRow.h"
#include "foundation/database/DbValue.h"
#include "foundation/database/TableSchema.h"

#include <string>
#include <vector>

namespace accounts {

// One recorded login: a row of the local table UserLogin (no key; rows are only ever added).
class UserLogin {
public:
    static constexpr const char* TABLE_NAME = "UserLogin";

    UserLogin() = default;
    UserLogin(std::string userId, foundation::DbDateTime loginDateTime)
        : userId(std::move(userId)), loginDateTime(loginDateTime) {}

    static const foundation::TableSchema& Schema();
    std::vector<foundation::DbValue> ToRow() const;
    // Throws foundation::LocalDatabaseError for a row of another shape.
    static UserLogin FromRow(const foundation::DbRow& row);

    bool operator==(const UserLogin&) const = default;

    std::string userId;
    // The device's time when the row was written; stored as local wall time.
    foundation::DbDateTime loginDateTime{};
};

} // namespace accounts
