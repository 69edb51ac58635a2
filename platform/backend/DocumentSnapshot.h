#pragma once

#include "platform/backend/Timestamp.h"
#include "platform/backend/Value.h"

#include <string>

namespace platform::backend {

// A document as read at one moment. A missing document has Exists() false and no fields.
class DocumentSnapshot {
public:
    DocumentSnapshot() = default;
    // A missing document at path.
    static DocumentSnapshot Missing(std::string path);
    DocumentSnapshot(std::string path, ValueMap fields, Timestamp createTime, Timestamp updateTime);

    bool Exists() const { return exists; }
    const std::string& Path() const { return path; }
    std::string Id() const;                                   // last path segment
    const ValueMap& Fields() const { return fields; }         // the document's data
    const ValueMap& ToDictionary() const { return fields; }
    bool ContainsField(const std::string& field) const { return fields.count(field) != 0; }
    // The field's value; a null Value when absent (use ContainsField to tell null from absent).
    const Value& Get(const std::string& field) const;
    Timestamp CreateTime() const { return createTime; }
    Timestamp UpdateTime() const { return updateTime; }

    bool operator==(const DocumentSnapshot&) const = default;

private:
    std::string path;
    bool exists = false;
    ValueMap fields;
    Timestamp createTime;
    Timestamp updateTime;
};

} // namespace platform::backend
