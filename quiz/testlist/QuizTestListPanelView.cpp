/*
 * Fills the test list each time the quiz panel state changes to this panel. Load reads the tests,
 * then ReadSaves reads the user's attempts, and only then are the cells filled, since a cell needs
 * both. One overlay covers the two reads: Load shows it, and whichever step ends the chain hides
 * it.
 */
#include "quiz/testlist/QuizTestListPanelView.h"

#include "foundation/errors/ErrorFactory.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "quiz/shell/QuizPanelPod.h"
#include "quiz/testanswers/QuizTestPod.h"

namespace quiz {

using foundation::APILoading;
using platform::runtime::Handle;

void QuizTestListPanelView::Init() {
    auto& provider = foundation::PodProvider::Instance();
    quizPanelPod = &provider.Get<QuizPanelPod>();
    quizTestPod = &provider.Get<QuizTestPod>();
    quizPanelPod->CurrentQuizPanelState.AsObservable()
        .Subscribe([this](QuizPanelState state) {
            // The state is shared by the quiz panels, so changes to other panels are passed over.
            // Coming back here reads everything again, so attempts made in the meantime show up.
            if (state != QuizPanelState::QuizTestListPanel) return;
            // Nothing of the previous visit stays while the list is read again.
            cells.Fill(std::vector<QuizTestCategoryBean>{}, [](auto&, const auto&, auto, auto) {});
            Load();
        })
        .AddTo(*this);
}

void QuizTestListPanelView::Load() {
    APILoading::Instance().ShowAPILoading(true);
    Handle<QuizTestListPanelView> self(this);
    quizTestPod->GetQuizTestCategoryData()
        .Subscribe(
            [self](const std::vector<QuizTestCategoryBean>& tests) {
                // The overlay stays up here; true hands the duty of hiding it to ReadSaves.
                if (self) self->ReadSaves(tests, true);
            },
            [self](std::exception_ptr error) {
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
                    if (self) self->Load();
                });
                APILoading::Instance().HideAPILoading(true, [] {});
            })
        .AddTo(*this);
}

// The tests are taken by value and copied into both callbacks, so a retry needn't read them again.
void QuizTestListPanelView::ReadSaves(std::vector<QuizTestCategoryBean> tests, bool overlayShown) {
    cells.cellBackgroundCount = 0;
    Handle<QuizTestListPanelView> self(this);
    quizTestPod->GetUserQuizTestSaveList()
        .Subscribe(
            [self, tests, overlayShown](const UserQuizTestSaveList& saves) {
                if (!self) return;
                // Fill offers two colours for each cell; this list uses only the second, as the
                // background.
                self->cells.Fill(tests, [&saves](QuizTestListCellView& cell, const QuizTestCategoryBean& test,
                                                 platform::runtime::Color, platform::runtime::Color background) {
                    cell.Init(test, saves, background);
                });
                if (overlayShown) APILoading::Instance().HideAPILoading(true);
            },
            // The retry reads the attempts again for the same tests, without the overlay again.
            [self, tests, overlayShown](std::exception_ptr error) {
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self, tests] {
                    if (self) self->ReadSaves(tests, false);
                });
                // Hides the overlay only if this call took it over. When the first read of
                // attempts fails, it is hidden here; the retry runs with false, so it isn't hidden
                // a second time.
                if (overlayShown) APILoading::Instance().HideAPILoading(true, [] {});
            })
        .AddTo(*this);
}

} // namespace quiz
