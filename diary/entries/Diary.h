#pragma once

#include "foundation/database/DbRow.h"
#include "foundation/database/DbRowView.h"
#include "foundation/database/DbValue.h"
#include "foundation/database/TableSchema.h"
#include "foundation/dates/DateTime.h"
#include "platform/backend/Value.h"

#include <chrono>
#include <string>
#include <vector>

namespace diary {

// One mood-diary entry: a document of "users/{uid}/diaryList" and a row of the local table Diary.
class Diary {
public:
    // Local wall-clock time, as every diary span is computed.
    using TimePoint = foundation::DateTime;

    // The backend keys, in the order they are written.
    static constexpr const char* KEY_UID = "uid";
    static constexpr const char* KEY_CREATE_TIME = "createTime";
    static constexpr const char* KEY_EMOTE = "emote";
    static constexpr const char* KEY_REASON = "reason";
    static constexpr const char* KEY_NOTE = "note";

    Diary() = default;
    Diary(std::string uid, std::string userId, TimePoint time, std::string emote, std::string reason,
          std::string note);
    // From a document's fields and its id; a missing or mistyped key throws std::invalid_argument
    // (a plain error, 9999 at the error sink).
    Diary(const platform::backend::ValueMap& fields, const std::string& documentId);

    // The document written for this entry; "uid" is the account id given (the signed-in account
    // at the moment of writing), not the entry's userId.
    platform::backend::ValueMap ToMap(const std::string& accountId) const;

    // The local table Diary: uid (text, primary key), userId, time (date-time), emote, reason, note.
    static const foundation::TableSchema& Schema();
    std::vector<foundation::DbValue> ToRow() const;
    // Throws foundation::LocalDatabaseError for a row of another shape.
    static Diary FromRow(const foundation::DbRow& row);
    // The same, read in place from the row of a running query.
    static Diary FromRow(const foundation::DbRowView& row);

    bool operator==(const Diary&) const = default;
    // The same account, moment, mood, reason and note, whatever the document ids.
    bool IsSameEntry(const Diary& other) const;

    std::string uid;    // backend document id; primary key of the local table
    std::string userId; // the account that owns the entry
    TimePoint time{};   // when the mood step opened (microsecond precision survives both stores)
    std::string emote;  // DiaryEmoticonState member name
    std::string reason; // name of the reason category
    std::string note;
};

} // namespace diary
