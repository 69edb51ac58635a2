/*
 * Maps a login record to and from its two-column table row; ToRow lists its values in the order in
 * which Schema declares the columns, so change both together.
 */
#include "accounts/record/UserLogin.h"

namespace accounts {

const foundation::TableSchema& UserLogin::Schema() {
    static const foundation::TableSchema schema{
        TABLE_NAME,
        {{"userId", foundation::ColumnType::Text}, {"loginDateTime", foundation::ColumnType::DateTime}},
    };
    return schema;
}

std::vector<foundation::DbValue> UserLogin::ToRow() const {
    return {userId, loginDateTime};
}

UserLogin UserLogin::FromRow(const foundation::DbRow& row) {
    return UserLogin(row.Text("userId"), row.DateTime("loginDateTime"));
}

} // namespace accounts
