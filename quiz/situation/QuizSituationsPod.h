#pragma once

#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "quiz/situation/QuizChatBean.h"
#include "quiz/situation/QuizSituationCategoryBean.h"
#include "quiz/situation/QuizSituationListBean.h"
#include "quiz/situation/UserQuizChatBean.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quiz {

class QuizSituationRepository;

// The chat quiz in progress: the chosen category, its situations, the situation and question
// being played, the choice taken and the save. Main thread only.
class QuizSituationsPod : public foundation::PodProviderComponent {
public:
    QuizSituationsPod();
    ~QuizSituationsPod() override;
    void Ping() override {}

    // False (and nothing changed) when index is outside SituationsDataList.
    bool SetCurrentuizSituationsData(int32_t index);
    // The situation index becomes the situation's order minus 1. False (and nothing changed)
    // when no situation of SituationsDataList has that id.
    bool SetCurrentSituationDataWithUid(const std::string& uid);
    // False (and nothing changed) when index is outside QuizChatDataList.
    bool SetCurrentQuizChatData(int32_t index);
    // Adds to the save's running score in memory; the next save writes it.
    void UpdateScorePoint(int32_t point);

    // The chosen category's situations, stored in SituationsDataList as they arrive.
    platform::rx::Observable<std::vector<QuizSituationListBean>> GetSituations();
    // A situation's questions in the chosen category, stored in QuizChatDataList as they arrive.
    platform::rx::Observable<std::vector<QuizChatBean>> GetAllQuestionList(const std::string& situationUID);
    platform::rx::Observable<std::shared_ptr<UserQuizChatBean>> SaveUserQuizChatSave(
        std::shared_ptr<UserQuizChatBean> userQuizSave);
    platform::rx::Observable<std::vector<QuizSituationCategoryBean>> GetGroupSituationsGroup();
    platform::rx::Observable<UserQuizChatSaveList> GetUserQuizChatSaveList();

    // The chosen choice of the current question, or null when ChoiceSelected names none.
    const QuizChatChoiceBean* SelectedChoice() const;

    QuizSituationRepository& Repository() { return *quizSituationRepository; }

    platform::rx::ReactiveProperty<std::optional<QuizSituationCategoryBean>> CurrentSituationsGroupData;
    std::vector<QuizSituationListBean> SituationsDataList;
    std::vector<QuizChatBean> QuizChatDataList;
    QuizSituationListBean CurrentSituationsData;
    int32_t CurrentSituationIndex = 0;
    QuizChatBean CurrentQuizChatData;
    int32_t CurrentQuizChatIndex = 0;
    std::shared_ptr<UserQuizChatBean> CurrentUserQuizChatBean;
    int32_t ChoiceSelected = 0;

private:
    std::string CategoryUid() const;

    std::unique_ptr<QuizSituationRepository> quizSituationRepository;
};

} // namespace quiz
