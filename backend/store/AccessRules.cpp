/*
 * Decides, for one request at a time, whether a client may touch a document path, and keeps no
 * state between calls. Allows goes from the caller to the shape of the path, then by its first
 * segment to the rule for that part of the tree; whatever no branch accepts is refused.
 * UserDocument and Sos judge content from the fields carried in the request, so the caller has to
 * fill these in beforehand. Check gives the same answer as an exception.
 */
#include "backend/store/AccessRules.h"

#include "platform/backend/FirestoreError.h"
#include "platform/backend/ResourcePath.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace backend::store {

using platform::backend::FirestoreError;
using platform::backend::GrpcStatus;
using platform::backend::ResourcePath;
using platform::backend::Value;
using platform::backend::ValueMap;

namespace {

constexpr std::array<std::string_view, 4> OWN_WRITABLE = {"diaryList", "userQuizForm", "userQuizTest", "userQuizChats"};
constexpr std::array<std::string_view, 3> OWN_READ_ONLY = {"userRewardPoints", "userHistoryPoints", "userRedeems"};
constexpr std::array<std::string_view, 7> CONTENT = {"balances",          "rewards",           "news",
                                                     "quizFormCategory",  "quizTestCategory",  "quizSituationCategory",
                                                     "adviceCategories"};

template <std::size_t N> bool OneOf(const std::array<std::string_view, N>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsRead(AccessOperation op) { return op == AccessOperation::Get || op == AccessOperation::List; }

const Value* Field(const ValueMap* fields, const char* name) {
    if (!fields) return nullptr;
    auto it = fields->find(name);
    return it == fields->end() ? nullptr : &it->second;
}

// "point" is credited only by the functions: created as 0 (or absent), then never changed.
bool PointKept(const AccessRequest& request) {
    // The new fields have to be the whole document as it would stand after the write. With 50
    // stored, 50 passes, 60 fails, and so does a write that leaves "point" out, as after is then
    // null.
    const Value* before = Field(request.existingFields, "point");
    const Value* after = Field(request.newFields, "point");
    if (!before) return !after || *after == Value(0);
    return after && *after == *before;
}

bool UserDocument(const AccessRequest& request) {
    switch (request.operation) {
    case AccessOperation::Get: return true;
    case AccessOperation::Create:
    case AccessOperation::Update: return request.newFields && PointKept(request);
    default: return false;   // no list of users, no delete (that would reset the balance)
    }
}

constexpr std::array<std::string_view, 8> SOS_TEXTS = {"topic",       "fullName", "nickName", "email",
                                                      "phoneNumber", "province", "address",  "detail"};
constexpr std::array<std::string_view, 4> SOS_TYPES = {"EmergencyCall", "LeaveMessage", "LoveCare", "Psychologist"};
// Counted in bytes, as size() does: room for 8000 ASCII letters, but for only 2666 characters of
// three UTF-8 bytes.
constexpr std::size_t SOS_TEXT_BYTES = 8000;

// Text a counsellor reads and a notice quotes: bounded, without control characters (no forged lines).
bool IsSosText(const Value& value) {
    if (!value.IsString() || value.AsString().size() > SOS_TEXT_BYTES) return false;
    const std::string& text = value.AsString();
    // The cast matters where char is signed: a UTF-8 byte such as 0xE0 would be negative, hence
    // below 0x20, and text outside ASCII would be refused. Tab and line feed are refused too.
    return std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// A request for help: its own account's, of a known type, pending, and nothing but its fields.
bool Sos(const AccessRequest& request, const std::string& uid) {
    if (request.operation != AccessOperation::Create || !request.newFields) return false;
    const Value* owner = Field(request.newFields, "uid");
    if (!owner || !owner->IsString() || owner->AsString() != uid) return false;
    for (const auto& [key, value] : *request.newFields) {
        // Starts true for "uid" alone, checked above; a key that none of the tests below knows
        // stays false and refuses the whole document.
        bool fits = key == "uid";
        if (key == "dateCreate") fits = value.IsTimestamp();
        if (key == "status") fits = value == Value("Pending");
        if (key == "type") fits = value.IsString() && OneOf(SOS_TYPES, value.AsString());
        if (OneOf(SOS_TEXTS, key)) fits = IsSosText(value);
        if (!fits) return false;
    }
    return true;
}

} // namespace

bool AccessRules::Allows(const AccessRequest& request) const {
    if (!request.callerUid || request.callerUid->empty()) return false;
    const std::string& uid = *request.callerUid;
    auto parsed = ResourcePath::Parse(request.path);
    if (!parsed || parsed->Segments().empty()) return false;
    // List names a collection; everything else a document.
    bool listing = request.operation == AccessOperation::List;
    // Listing "users/u1/diaryList" (three segments, a collection) passes here, a Get of it does
    // not.
    if (listing != parsed->IsCollection()) return false;
    const auto& s = parsed->Segments();
    const std::string& root = s[0];

    if (OneOf(CONTENT, root)) return IsRead(request.operation);
    if (root == "sos") return s.size() == 2 && Sos(request, uid);
    // The size test has to come before s[1] is read; it also refuses a list of "users", whose path
    // has one segment.
    if (root != "users" || s.size() < 2 || s[1] != uid) return false;
    if (s.size() == 2) return UserDocument(request);
    if (s.size() > 4) return false;   // nothing is nested below the user's records
    const std::string& sub = s[2];
    // Three segments are a list here and four a single record, as the check against IsCollection
    // has settled; every operation passes, and the fields are not looked at.
    if (OneOf(OWN_WRITABLE, sub)) return true;
    if (OneOf(OWN_READ_ONLY, sub)) return IsRead(request.operation);
    return false;
}

void AccessRules::Check(const AccessRequest& request) const {
    if (!Allows(request)) {
        throw FirestoreError(GrpcStatus::PERMISSION_DENIED, "Missing or insufficient permissions.");
    }
}

} // namespace backend::store
