#pragma once

// The quiz world: the accounts world with a signed-in user, the questionnaire content seeded from
// the app's assets, the form pod and repository, and the suggestion hooks recorded instead of
// reaching the home screen.

#include "tests/accounts/AccountsFixture.h"

#include "foundation/analytics/AnalyticsService.h"
#include "foundation/errors/BackendErrorExtension.h"
#include "foundation/errors/ErrorObject.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/providers/RepositoryProvider.h"
#include "quiz/formanswers/QuizFormPod.h"
#include "quiz/formcontent/QuizFormRepository.h"
#include "quiz/shell/QuizSuggestionHooks.h"

#include <string>
#include <vector>

namespace quiz::testing {

class QuizFixture : public accounts::testing::AccountsFixture {
protected:
    // Seeded categories: two forms and two ranges leading on to the next; three forms and four
    // ranges; two forms without ranges or result button.
    static constexpr const char* SELF_CARE = "f1_sleep_selfcare";
    static constexpr const char* STRESS = "f2_stress_friends";
    static constexpr const char* SCREEN_TIME = "f3_screen_time";

    QuizFixture() {
        QuizSuggestionHooks::Install({[this](bool isFinish) { latestFormFinish.push_back(isFinish); },
                                      [this] { ++resumeStops; }});
        foundation::AnalyticsService::Instance().ClearRecentEvents();
    }
    ~QuizFixture() override { QuizSuggestionHooks::Install({}); }

    QuizFormPod& FormPod() { return foundation::PodProvider::Instance().Get<QuizFormPod>(); }
    QuizFormRepository& FormRepository() { return foundation::RepositoryProvider::Instance().Get<QuizFormRepository>(); }

    // The pod's selection, read from the seeded backend.
    void Select(const std::string& category, const std::string& form = {}) {
        for (const auto& read : Result(FormPod().GetQuizFormCategoryData())) {
            if (read.uid == category) FormPod().SetCurrentSelectQuizCategory(read);
        }
        if (form.empty()) return;
        for (const auto& read : Result(FormPod().GetQuizFormListData(category))) {
            if (read.uid == form) FormPod().SetCurrentSelectQuizList(read);
        }
    }
    std::vector<platform::backend::DocumentSnapshot> StoredSaves() {
        return embedded->Store().List("users/" + uid + "/userQuizForm");
    }
    // Events of that name, each as its parameters' "name=value" in order.
    static std::vector<std::vector<std::string>> Events(const std::string& name) {
        std::vector<std::vector<std::string>> seen;
        for (const auto& event : foundation::AnalyticsService::Instance().RecentEvents()) {
            if (event.name != name) continue;
            std::vector<std::string> parameters;
            for (const auto& parameter : event.parameters) parameters.push_back(parameter.name + "=" + parameter.value);
            seen.push_back(parameters);
        }
        return seen;
    }

    // The code the error sink would show: an ErrorObject's own, 9999 for any other error.
    static int CodeAtSink(std::exception_ptr error) {
        auto* object = foundation::BackendErrorExtension::FindFirst<foundation::ErrorObject>(error);
        return object ? object->ErrorCode() : 9999;
    }

    std::string uid;
    std::vector<bool> latestFormFinish;
    int resumeStops = 0;
};

} // namespace quiz::testing
