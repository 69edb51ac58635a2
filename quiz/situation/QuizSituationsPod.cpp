/*
 * Holds the state of the chat quiz being played and fills it from the repository. A category has
 * to be set in CurrentSituationsGroupData first, because both content reads take its id from
 * there. GetSituations and GetAllQuestionList then store their lists, and the setters pick the
 * current entry out of them. The save calls and the category read pass straight through and store
 * nothing here.
 */
#include "quiz/situation/QuizSituationsPod.h"

#include "quiz/situation/QuizSituationRepository.h"

namespace quiz {

QuizSituationsPod::QuizSituationsPod() : quizSituationRepository(std::make_unique<QuizSituationRepository>()) {}

// Defined here because the header only forward-declares the repository, and unique_ptr needs the
// complete type to delete it.
QuizSituationsPod::~QuizSituationsPod() = default;

bool QuizSituationsPod::SetCurrentuizSituationsData(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= SituationsDataList.size()) return false;
    CurrentSituationIndex = index;
    // The entry is copied, so the current situation stays as it is when a later GetSituations
    // replaces the list.
    CurrentSituationsData = SituationsDataList[static_cast<size_t>(index)];
    return true;
}

bool QuizSituationsPod::SetCurrentSituationDataWithUid(const std::string& uid) {
    for (const QuizSituationListBean& situation : SituationsDataList) {
        if (situation.Uid != uid) continue;
        CurrentSituationsData = situation;
        // The index comes from the order, not from the position in the list: order 3 gives index
        // 2. The two agree only while the active orders run 1, 2, 3 without gaps.
        CurrentSituationIndex = situation.order - 1;
        return true;
    }
    return false;
}

bool QuizSituationsPod::SetCurrentQuizChatData(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= QuizChatDataList.size()) return false;
    CurrentQuizChatIndex = index;
    CurrentQuizChatData = QuizChatDataList[static_cast<size_t>(index)];
    return true;
}

void QuizSituationsPod::UpdateScorePoint(int32_t point) {
    // Without a current save the points are dropped. The record is shared, so other holders of it
    // see the new score at once.
    if (CurrentUserQuizChatBean) CurrentUserQuizChatBean->currentPoint += point;
}

// The pointer leads into CurrentQuizChatData; replacing that question ends its validity, so use it
// at once and do not keep it.
const QuizChatChoiceBean* QuizSituationsPod::SelectedChoice() const {
    const auto& choices = CurrentQuizChatData.choices;
    if (ChoiceSelected < 0 || static_cast<size_t>(ChoiceSelected) >= choices.size()) return nullptr;
    return &choices[static_cast<size_t>(ChoiceSelected)];
}

std::string QuizSituationsPod::CategoryUid() const {
    const auto& category = CurrentSituationsGroupData.Value();
    // No chosen category gives an empty id, which the reads below would put into their path.
    return category ? category->Uid : std::string();
}

platform::rx::Observable<std::vector<QuizSituationListBean>> QuizSituationsPod::GetSituations() {
    // The category is taken when this is called, not on subscription. Do stores the list before
    // the subscriber gets it, so a subscriber can already use SituationsDataList. The stream
    // captures this pod and must not outlive it.
    return quizSituationRepository->GetSituationList(CategoryUid()).Do([this](const std::vector<QuizSituationListBean>& list) {
        SituationsDataList = list;
    });
}

platform::rx::Observable<std::vector<QuizChatBean>> QuizSituationsPod::GetAllQuestionList(const std::string& situationUID) {
    return quizSituationRepository->GetQuestionList(CategoryUid(), situationUID).Do([this](const std::vector<QuizChatBean>& list) {
        QuizChatDataList = list;
    });
}

platform::rx::Observable<std::shared_ptr<UserQuizChatBean>> QuizSituationsPod::SaveUserQuizChatSave(
    std::shared_ptr<UserQuizChatBean> userQuizSave) {
    return quizSituationRepository->SaveUserQuizChatSave(std::move(userQuizSave));
}

platform::rx::Observable<std::vector<QuizSituationCategoryBean>> QuizSituationsPod::GetGroupSituationsGroup() {
    return quizSituationRepository->GetSituationCategory();
}

platform::rx::Observable<UserQuizChatSaveList> QuizSituationsPod::GetUserQuizChatSaveList() {
    return quizSituationRepository->GetUserQuizChatSaveList();
}

} // namespace quiz
