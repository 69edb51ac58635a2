/*
 * Converts a diary entry between its three forms: the object in memory, the backend document and
 * the row of the local table. In memory the time is local wall-clock time, while both stores hold
 * universal time, so each reader converts with ToLocal and each writer with ToUniversal. Readers
 * throw on a missing or mistyped field instead of filling in a default.
 */
#include "diary/entries/Diary.h"

#include "diary/entries/DiaryStoredTime.h"
#include "foundation/dates/DeviceClock.h"

#include <stdexcept>
#include <string>
#include <variant>
#include <utility>

namespace diary {

namespace {
// Returns a reference into the map given, so the result is valid only as long as that map is.
const platform::backend::Value& Field(const platform::backend::ValueMap& fields, const char* key) {
    auto found = fields.find(key);
    if (found == fields.end()) {
        throw std::invalid_argument(std::string("Diary: the document has no \"") + key + "\"");
    }
    return found->second;
}

const std::string& TextField(const platform::backend::ValueMap& fields, const char* key) {
    const platform::backend::Value& value = Field(fields, key);
    if (!value.IsString()) {
        throw std::invalid_argument(std::string("Diary: \"") + key + "\" is not text");
    }
    return value.AsString();
}
} // namespace

Diary::Diary(std::string uid, std::string userId, TimePoint time, std::string emote, std::string reason,
             std::string note)
    : uid(std::move(uid)), userId(std::move(userId)), time(time), emote(std::move(emote)),
      reason(std::move(reason)), note(std::move(note)) {}

// The two ids cross over here: the document's own id becomes uid, while the document's "uid" key
// holds the account and goes into userId.
Diary::Diary(const platform::backend::ValueMap& fields, const std::string& documentId) : uid(documentId) {
    userId = TextField(fields, KEY_UID);
    const platform::backend::Value& createTime = Field(fields, KEY_CREATE_TIME);
    if (!createTime.IsTimestamp()) {
        throw std::invalid_argument("Diary: \"createTime\" is not a timestamp");
    }
    time = foundation::DeviceClock::ToLocal(createTime.AsTimestamp());
    emote = TextField(fields, KEY_EMOTE);
    reason = TextField(fields, KEY_REASON);
    note = TextField(fields, KEY_NOTE);
}

platform::backend::ValueMap Diary::ToMap(const std::string& accountId) const {
    return {
        {KEY_UID, accountId},
        {KEY_CREATE_TIME,
         platform::backend::Timestamp::FromTimePoint(foundation::DeviceClock::ToUniversal(time))},
        {KEY_EMOTE, emote},
        {KEY_REASON, reason},
        {KEY_NOTE, note},
    };
}

// Leaves uid out because an entry not yet sent lacks the id that its saved copy carries;
// DiaryRepository::SaveDiary relies on this to recognise a repeated save.
bool Diary::IsSameEntry(const Diary& other) const {
    return userId == other.userId && time == other.time && emote == other.emote && reason == other.reason &&
           note == other.note;
}

const foundation::TableSchema& Diary::Schema() {
    using foundation::ColumnType;
    // Built at the first call and shared from then on, so the reference returned stays valid. The
    // column names must match those that both FromRow overloads ask for.
    static const foundation::TableSchema schema{"Diary",
                                                {
                                                    {"uid", ColumnType::Text, true},
                                                    {"userId", ColumnType::Text, false},
                                                    {"time", ColumnType::DateTime, false},
                                                    {"emote", ColumnType::Text, false},
                                                    {"reason", ColumnType::Text, false},
                                                    {"note", ColumnType::Text, false},
                                                }};
    return schema;
}

std::vector<foundation::DbValue> Diary::ToRow() const {
    // The values carry no names, so their order has to follow the columns in Schema.
    return {uid, userId, foundation::DeviceClock::ToUniversal(time), emote, reason, note};
}

Diary Diary::FromRow(const foundation::DbRow& row) {
    // A time held as text goes through ReadStoredTime; get_if gives null for any other kind of
    // value, which leaves the reading to the row itself.
    const auto* text = std::get_if<std::string>(&row.Raw("time"));
    // Anything but text fails in the row's own reading, with its own message.
    foundation::DbDateTime stored = text ? ReadStoredTime(*text) : row.DateTime("time");
    return Diary(row.Text("uid"), row.Text("userId"), foundation::DeviceClock::ToLocal(stored), row.Text("emote"),
                 row.Text("reason"), row.Text("note"));
}

Diary Diary::FromRow(const foundation::DbRowView& row) {
    // The column is looked up once and then used for the type test and for either way of reading.
    const auto timeColumn = row.Find("time");
    // Anything but text fails in the row's own reading, with its own message.
    foundation::DbDateTime stored =
        row.HoldsText(timeColumn) ? ReadStoredTime(row.TextView(timeColumn)) : row.DateTime(timeColumn);
    // Fills the members one by one, so a member added to Diary must be set here as well as in the
    // constructor call of the other overload.
    Diary diary;
    diary.uid = row.Text(row.Find("uid"));
    diary.userId = row.Text(row.Find("userId"));
    diary.time = foundation::DeviceClock::ToLocal(stored);
    diary.emote = row.Text(row.Find("emote"));
    diary.reason = row.Text(row.Find("reason"));
    diary.note = row.Text(row.Find("note"));
    return diary;
}

} // namespace diary
