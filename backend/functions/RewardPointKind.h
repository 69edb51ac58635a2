#pragma once

#include "platform/backend/ResourcePath.h"

#include <string>
#include <vector>

namespace backend::functions {

// The earning kinds as they travel (lower-first member names) and, for the kinds that reward
// finishing a piece of content, the shape of that content's document path.
class RewardPointKind {
public:
    static const std::vector<std::string>& Names();
    static bool IsKnown(const std::string& name);
    // True for adviceEnd, quizForm, quizTest and quizChat.
    static bool NeedsContent(const std::string& name);
    // Whether path has the shape of this kind's content ("adviceCategories/{c}/advices/{a}", ...).
    static bool MatchesContentShape(const std::string& name, const platform::backend::ResourcePath& path);
};

} // namespace backend::functions
