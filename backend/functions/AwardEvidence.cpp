/*
 * Decides from stored documents whether an award's action can be shown to have happened. Require
 * picks the check by kind: diary kinds count days with entries, content kinds need live content,
 * and quizzes also need a finished save. The reads go through the caller's transaction, so the
 * evidence belongs to the same view of the store as the caller's other work there. A failed check
 * ends in Refuse; returning normally means nothing stood against the award.
 */
#include "backend/functions/AwardEvidence.h"

#include "backend/functions/RewardPointKind.h"
#include "platform/backend/FunctionsError.h"

#include <map>
#include <set>

namespace backend::functions {

using platform::backend::FilterOperator;
using platform::backend::FunctionsError;
using platform::backend::GrpcStatus;
using platform::backend::QuerySpec;
using platform::backend::ResourcePath;
using platform::backend::Timestamp;
using platform::backend::Value;

namespace {

// The calendar span whose every day a diary kind stands for.
const std::map<std::string, std::string>& DiarySpans() {
    static const std::map<std::string, std::string> spans = {
        {"diaryMood", "daily"}, {"weeklyMood", "weekly"}, {"monthlyMood", "monthly"}};
    return spans;
}

// Where the quizzes keep their saves, and the field naming the content of a save.
struct SaveShape {
    // The collection lies under the user's document.
    const char* collection;
    const char* contentField;
};
const std::map<std::string, SaveShape>& SaveShapes() {
    static const std::map<std::string, SaveShape> shapes = {
        {"quizForm", {"userQuizForm", "quizFormCategory"}},
        {"quizTest", {"userQuizTest", "quizTestCategory"}},
        {"quizChat", {"userQuizChats", "situationCategory"}},
    };
    return shapes;
}

// A missing or wrongly typed field counts as not live. The path prefix also covers documents
// nested below an advice category, so these are judged by status too.
bool IsLive(const platform::backend::DocumentSnapshot& document) {
    // Advice is published by status; quizzes by their active flag.
    if (document.Path().rfind("adviceCategories/", 0) == 0) {
        return document.Get("status").IsString() && document.Get("status").AsString() == "Published";
    }
    return document.Get("isActive").IsBool() && document.Get("isActive").AsBool();
}

// A form save lists one entry per form; an entry without "isDone" is a finished form.
bool HoldsFinishedForm(const platform::backend::DocumentSnapshot& save, const std::string& form) {
    if (!save.Get("points").IsArray()) return false;
    for (const Value& entry : save.Get("points").AsArray()) {
        if (!entry.IsMap()) continue;
        const auto& fields = entry.AsMap();
        auto id = fields.find("quizFormList");
        // Entries without an id or for another form prove nothing about this one.
        if (id == fields.end() || id->second != Value(form)) continue;
        auto done = fields.find("isDone");
        // An entry with "isDone" false does not end the search; a later entry for the same form
        // may still count.
        if (done == fields.end() || done->second == Value(true)) return true;
    }
    return false;
}

[[noreturn]] void Refuse(const std::string& message) { throw FunctionsError(GrpcStatus::FAILED_PRECONDITION, message); }

} // namespace

// "register" is counted as checked although Require looks up nothing for it.
bool AwardEvidence::IsChecked(const std::string& type) {
    return type == "register" || DiarySpans().count(type) || RewardPointKind::NeedsContent(type);
}

void AwardEvidence::Require(store::Transaction& transaction, const LocalCalendar& calendar, const std::string& uid,
                            const std::string& type, const std::string& reference, Timestamp now) {
    if (auto span = DiarySpans().find(type); span != DiarySpans().end()) {
        RequireDiaryDays(transaction, calendar, uid, span->second, now);
        return;
    }
    // Kinds that are neither diary nor content pass here without a read, and their reference is
    // never parsed.
    if (!RewardPointKind::NeedsContent(type)) return;
    const ResourcePath content = ResourcePath::ParseOrThrow(reference);
    RequireLiveContent(transaction, content);
    // Advice and other content kinds without a save shape need no more than live content.
    if (SaveShapes().count(type)) RequireFinishedSave(transaction, uid, type, content);
}

void AwardEvidence::RequireDiaryDays(store::Transaction& transaction, const LocalCalendar& calendar, const std::string& uid,
                                     const std::string& span, Timestamp now) {
    // The dereference relies on the calendar knowing the span names in DiarySpans; a new span
    // there needs calendar support first.
    const Timestamp start = *calendar.PeriodStart(span, now);
    const Timestamp end = *calendar.PeriodEnd(span, now);
    // The range is half open: an entry exactly at end belongs to the next period.
    QuerySpec query{"users/" + uid + "/diaryList",
                    {{"createTime", FilterOperator::GreaterThanOrEqual, Value(start)},
                     {"createTime", FilterOperator::LessThan, Value(end)}}};
    // A set of day numbers, so three entries on one day count once.
    std::set<std::int64_t> days;
    for (const auto& entry : transaction.Query(query)) days.insert(calendar.DayNumber(entry.Get("createTime").AsTimestamp()));
    // A week gives 7 and a 30-day month 30. The whole period is required, not just the days up to
    // now, so a week with six days written is refused with "6 of the 7".
    const auto needed = static_cast<std::size_t>(calendar.DayNumber(end) - calendar.DayNumber(start));
    if (days.size() < needed) {
        Refuse("The diary has entries on " + std::to_string(days.size()) + " of the " + std::to_string(needed) +
               " days this award stands for.");
    }
}

void AwardEvidence::RequireLiveContent(store::Transaction& transaction, const ResourcePath& content) {
    // The content and every document above it must exist and be live.
    std::string prefix;
    const auto& segments = content.Segments();
    // Segments alternate between collection and id, so each step adds a pair: for "a/b/c/d" the
    // documents read are "a/b" and then "a/b/c/d". The parent goes first, and the first one that
    // is not live is named in the refusal.
    for (std::size_t i = 0; i + 1 < segments.size(); i += 2) {
        prefix += (i ? "/" : "") + segments[i] + "/" + segments[i + 1];
        auto document = transaction.Get(prefix);
        if (!document.Exists() || !IsLive(document)) Refuse("No live content at " + prefix + ".");
    }
}

void AwardEvidence::RequireFinishedSave(store::Transaction& transaction, const std::string& uid, const std::string& type,
                                        const ResourcePath& content) {
    // at() throws for kinds without a shape; Require checks for one before calling.
    const SaveShape& shape = SaveShapes().at(type);
    const auto& segments = content.Segments();
    const bool form = type == "quizForm";   // finished per form inside the category's save
    // segments[1] is the id of the top document, the category under which a save is filed.
    QuerySpec query{"users/" + uid + "/" + shape.collection,
                    {{shape.contentField, FilterOperator::Equal, Value(segments[1])}}};
    // Tests and chats are finished as a whole, so the query can filter and any result is proof. A
    // form's state sits inside the save's list, which has to be searched.
    if (!form) query.filters.push_back({"isDone", FilterOperator::Equal, Value(true)});
    for (const auto& save : transaction.Query(query)) {
        // segments[3] is the form's id, so a "quizForm" reference needs two collection and id
        // pairs.
        if (!form || HoldsFinishedForm(save, segments[3])) return;
    }
    Refuse("No finished save of " + content.ToString() + ".");
}

} // namespace backend::functions
