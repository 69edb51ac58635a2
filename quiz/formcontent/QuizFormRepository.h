#pragma once

#include "foundation/providers/RepositoryProviderComponent.h"
#include "platform/rx/Observable.h"
#include "quiz/formcontent/QuizFormService.h"
#include "quiz/formcontent/UserQuizFormBean.h"

#include <memory>
#include <string>
#include <vector>

namespace quiz {

// Every questionnaire read and save write, delivered on the main thread. Holds nothing between
// calls: each one reads the backend again.
class QuizFormRepository : public foundation::RepositoryProviderComponent {
public:
    QuizFormRepository();
    void Ping() override {}

    platform::rx::Observable<std::vector<QuizFormCategoryBean>> GetQuizFormCategory();
    platform::rx::Observable<QuizFormCategoryBean> GetQuizFormCategory(const std::string& path);
    platform::rx::Observable<std::vector<QuizFormListBean>> GetQuizFormList(const std::string& formCatagoryUID);
    platform::rx::Observable<std::vector<QuizFormQuestionBean>> GetQuizFormQuestionList(const std::string& formCatagoryUID,
                                                                                       const std::string& formLiistUID);
    // One save per category (OneSavePerCategory).
    platform::rx::Observable<UserQuizFormSaveList> GetUserQuizFormSaveList();
    // A save without UID goes to a new document, one with UID replaces its document. The record
    // is written as it stands now; once the write is done its UID is the document's id and the
    // stream gives the same record. A failed write leaves the UID as it was.
    platform::rx::Observable<std::shared_ptr<UserQuizFormBean>> SaveUserQuizFormSave(
        std::shared_ptr<UserQuizFormBean> userQuizSave);

    // The category's newest unfinished save, else its newest finished one; the categories whose
    // save is unfinished first, each part newest first.
    static UserQuizFormSaveList OneSavePerCategory(std::vector<UserQuizFormBean> saves);


private:
    std::unique_ptr<QuizFormService> quizFormService;
};

} // namespace quiz
