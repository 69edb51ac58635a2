#pragma once

#include "backend/functions/LocalCalendar.h"
#include "backend/store/Transaction.h"
#include "platform/backend/ResourcePath.h"
#include "platform/backend/Timestamp.h"

#include <string>

namespace backend::functions {

// What the backend holds to show that the action an award stands for took place, looked at
// before anything is credited: a diary entry on every day of the diary kind's span (today for
// diaryMood, this Sunday-to-Saturday week for weeklyMood, this month for monthlyMood, in local
// days), the live content of the content kinds and, for the quizzes, a finished save of it.
// The registration award stands for the user record, and is made once per account. The idle
// bonus, the taps and the robot's prompts leave no record: only their caps bound them.
class AwardEvidence {
public:
    // Whether the backend can check the kind's action.
    static bool IsChecked(const std::string& type);

    // Throws FunctionsError FAILED_PRECONDITION (9) when the record is not there. reference is
    // the content path of a content kind (its shape already checked), empty for the others.
    static void Require(store::Transaction& transaction, const LocalCalendar& calendar, const std::string& uid,
                        const std::string& type, const std::string& reference, platform::backend::Timestamp now);

private:
    static void RequireDiaryDays(store::Transaction& transaction, const LocalCalendar& calendar, const std::string& uid,
                                 const std::string& span, platform::backend::Timestamp now);
    static void RequireLiveContent(store::Transaction& transaction, const platform::backend::ResourcePath& content);
    static void RequireFinishedSave(store::Transaction& transaction, const std::string& uid, const std::string& type,
                                    const platform::backend::ResourcePath& content);
};

} // namespace backend::functions
