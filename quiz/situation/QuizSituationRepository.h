#pragma once

#include "foundation/providers/RepositoryProviderComponent.h"
#include "platform/rx/Observable.h"
#include "quiz/situation/QuizSituationService.h"
#include "quiz/situation/UserQuizChatBean.h"

#include <memory>
#include <string>
#include <vector>

namespace quiz {

// Every chat-quiz read and save write, delivered on the main thread. Holds nothing between calls.
// The provider's instance serves the robot's suggestions, the chat pod owns another.
class QuizSituationRepository : public foundation::RepositoryProviderComponent {
public:
    QuizSituationRepository();
    void Ping() override {}

    platform::rx::Observable<std::vector<QuizSituationCategoryBean>> GetSituationCategory();
    platform::rx::Observable<std::vector<QuizSituationListBean>> GetSituationList(const std::string& situationCategoryUID);
    platform::rx::Observable<std::vector<QuizChatBean>> GetQuestionList(const std::string& situationCategoryUID,
                                                                       const std::string& situationUID);
    // One save per category (OneSavePerCategory).
    platform::rx::Observable<UserQuizChatSaveList> GetUserQuizChatSaveList();
    // A save without UID goes to a new document, one with UID replaces its document. Once the
    // write is done its UID is the document's id and the stream gives the same record. A failed
    // write leaves the UID as it was, so a retry writes a new document again.
    platform::rx::Observable<std::shared_ptr<UserQuizChatBean>> SaveUserQuizChatSave(
        std::shared_ptr<UserQuizChatBean> userQuizSave);

    // The category's newest unfinished save, else its newest finished one; the categories with
    // an unfinished save first, each part newest first.
    static UserQuizChatSaveList OneSavePerCategory(std::vector<UserQuizChatBean> saves);

private:
    std::unique_ptr<QuizSituationService> quizSituationService;
};

} // namespace quiz
