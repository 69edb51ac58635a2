/*
 * Answers which earning kinds exist and whether a document path fits a kind. The shape table is
 * the single source for both content questions: a kind needs content exactly when it has an entry
 * there, so adding an entry changes NeedsContent and MatchesContentShape together.
 */
#include "backend/functions/RewardPointKind.h"

#include <algorithm>
#include <map>

namespace backend::functions {

namespace {
// Collection ids of each content path, in order; ids sit between them.
const std::map<std::string, std::vector<std::string>>& ContentShapes() {
    static const std::map<std::string, std::vector<std::string>> shapes = {
        {"adviceEnd", {"adviceCategories", "advices"}},
        {"quizForm", {"quizFormCategory", "quizFormList"}},
        {"quizTest", {"quizTestCategory"}},
        {"quizChat", {"quizSituationCategory"}},
    };
    return shapes;
}
} // namespace

const std::vector<std::string>& RewardPointKind::Names() {
    static const std::vector<std::string> names = {
        "register", "diaryMood",  "weeklyMood", "monthlyMood",  "adviceEnd", "idle",        "clickBot",   "quizForm",
        "quizTest", "quizChat",   "botReward",  "botDiaryMood", "botAdvice", "botQuizForm", "botQuizChat"};
    return names;
}

bool RewardPointKind::IsKnown(const std::string& name) {
    const auto& names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool RewardPointKind::NeedsContent(const std::string& name) { return ContentShapes().count(name) != 0; }

bool RewardPointKind::MatchesContentShape(const std::string& name, const platform::backend::ResourcePath& path) {
    auto it = ContentShapes().find(name);
    // Kinds without a shape match no path at all.
    if (it == ContentShapes().end()) return false;
    const auto& collections = it->second;
    const auto& segments = path.Segments();
    // Each collection is followed by one id, so quizForm with two collections needs four segments,
    // as in "quizFormCategory/c/quizFormList/f". Checking the length first also keeps the indexing
    // below in bounds.
    if (segments.size() != collections.size() * 2) return false;
    for (std::size_t i = 0; i < collections.size(); ++i) {
        if (segments[i * 2] != collections[i]) return false;
    }
    return true;
}

} // namespace backend::functions
