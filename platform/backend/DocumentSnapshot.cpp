#include "platform/backend/DocumentSnapshot.h"

namespace platform::backend {

DocumentSnapshot DocumentSnapshot::Missing(std::string path) {
    DocumentSnapshot snapshot;
    snapshot.path = std::move(path);
    return snapshot;
}

DocumentSnapshot::DocumentSnapshot(std::string path, ValueMap fields, Timestamp createTime, Timestamp updateTime)
    : path(std::move(path)), exists(true), fields(std::move(fields)), createTime(createTime), updateTime(updateTime) {}

std::string DocumentSnapshot::Id() const {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

const Value& DocumentSnapshot::Get(const std::string& field) const {
    static const Value NONE;
    auto it = fields.find(field);
    return it == fields.end() ? NONE : it->second;
}

} // namespace platform::backend
