#pragma once

#include "platform/backend/Value.h"

namespace backend::store {

// A set-with-merge of written over existing: a map written over a map merges field by field, at
// any depth; any other value, and an empty map (the way to clear one), replaces what was there.
class FieldMerge {
public:
    static platform::backend::ValueMap Merged(platform::backend::ValueMap existing,
                                              const platform::backend::ValueMap& written);
};

} // namespace backend::store
