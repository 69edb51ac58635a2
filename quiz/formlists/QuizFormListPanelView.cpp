/*
 * Loads and draws the forms of the selected category. A change of panel state starts Load, which
 * shows the busy overlay and hands over to ReadForms. Once the forms arrive, a category with a
 * save goes straight to FillCells, while one without goes through CreateSave first, so the cells
 * are filled only after a save exists. A failure at either stage hides the overlay and offers a
 * retry that resumes at that stage.
 */
#include "quiz/formlists/QuizFormListPanelView.h"

#include "foundation/dates/DeviceClock.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Text.h"
#include "quiz/formanswers/QuizFormPod.h"
#include "quiz/shell/QuizPanelPod.h"

namespace quiz {

namespace {

// Keeps show and hide paired: Load shows the overlay once, so a retry, which passes false, must
// not hide it a second time.
void Hide(bool overlayShown) {
    if (overlayShown) foundation::APILoading::Instance().HideAPILoading(true, [] {});
}

} // namespace

void QuizFormListPanelView::Init() {
    auto& provider = foundation::PodProvider::Instance();
    quizPanelPod = &provider.Get<QuizPanelPod>();
    quizFormPod = &provider.Get<QuizFormPod>();
    quizPanelPod->CurrentQuizPanelState.AsObservable()
        .Subscribe([this](QuizPanelState state) {
            if (state == QuizPanelState::QuizFormListPanel) Load();
        })
        .AddTo(*this);
}

// Both the check and the overlay belong to the first attempt; retries enter at ReadForms or
// CreateSave and skip them.
void QuizFormListPanelView::Load() {
    if (!quizFormPod->CurrentSelectQuizCategory.Value()) {
        platform::runtime::Log::Error("Quiz: the form list opened without a selected category");
        return;
    }
    foundation::APILoading::Instance().ShowAPILoading(true);
    ReadForms(true);
}

// Needs a selected category, as the selection is dereferenced at once. The copy keeps title and
// uid the same through the request, even if the selection changes meanwhile.
void QuizFormListPanelView::ReadForms(bool overlayShown) {
    const QuizFormCategoryBean category = *quizFormPod->CurrentSelectQuizCategory.Value();
    platform::runtime::Handle<QuizFormListPanelView> self(this);
    quizFormPod->GetQuizFormListData(category.uid)
        .Subscribe(
            [self, category, overlayShown](const std::vector<QuizFormListBean>& forms) {
                if (!self) return;
                if (self->headerText) self->headerText->SetText(category.title);
                if (self->quizFormPod->FindSave(category.uid)) {
                    self->FillCells(forms);
                    Hide(overlayShown);
                    return;
                }
                // A first save starts with no form entries. It is shared so that a failed write
                // can be retried with this very record and its original time.
                auto save = std::make_shared<UserQuizFormBean>(foundation::DeviceClock::Now(), std::vector<PointData>{},
                                                               category.uid, false);
                self->CreateSave(forms, save, overlayShown);
            },
            [self, overlayShown](std::exception_ptr error) {
                Hide(overlayShown);
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
                    if (self) self->ReadForms(false);
                });
            })
        .AddTo(*this);
}

// The forms come by value because both the success and the retry callbacks keep them; a retry
// therefore repeats the write and the list read, but not the request for the forms.
void QuizFormListPanelView::CreateSave(std::vector<QuizFormListBean> forms, std::shared_ptr<UserQuizFormBean> save,
                                       bool overlayShown) {
    platform::runtime::Handle<QuizFormListPanelView> self(this);
    QuizFormPod* pod = quizFormPod;
    // The list is read once the write is done, so it holds the save just written. A retry writes
    // the same record again: a new document only if the first write never landed.
    pod->SaveUserQuizFormSave(save)
        .SelectMany([pod](const std::shared_ptr<UserQuizFormBean>&) { return pod->GetUserQuizFormSaveList(); })
        .Subscribe(
            [self, forms, overlayShown](const UserQuizFormSaveList&) {
                if (!self) return;
                self->FillCells(forms);
                Hide(overlayShown);
            },
            [self, forms, save, overlayShown](std::exception_ptr error) {
                Hide(overlayShown);
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self, forms, save] {
                    if (self) self->CreateSave(forms, save, false);
                });
            })
        .AddTo(*this);
}

void QuizFormListPanelView::FillCells(const std::vector<QuizFormListBean>& forms) {
    cells.Fill(forms, [](QuizFormListCellView& cell, const QuizFormListBean& form, platform::runtime::Color color,
                         platform::runtime::Color background) { cell.UpdateData(form, color, background); });
}

} // namespace quiz
