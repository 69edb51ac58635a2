/*
 * Drives the test screens by taps, scrolls and dialog presses, and reads back what they show, hold
 * in the pod and store. OpenList leads from the topics to the list and EnterTest from there into a
 * test, while AnswerTest and FinishTest scroll until the cell they need is there and then tap it.
 * The question cells are reused, so they are looked up by active state and dataIndex, and a cell
 * pointer shouldn't be kept across a scroll. The panel accessors dereference without a check and
 * need an opened scene. What the suggestion hooks receive is collected in members for the tests to
 * compare.
 */
#pragma once

// The test screens in the quiz section's scene: the list, the question list with its cells and
// the advice pop-up, and the result, with the suggestion hooks of the tests recorded.

#include "tests/quiz/QuizScreenFixture.h"

#include "quiz/testanswers/QuizTestPod.h"
#include "quiz/testlist/QuizTestListPanelView.h"
#include "quiz/testquestions/QuizTestInfoCellView.h"
#include "quiz/testquestions/QuizTestQuestionCellView.h"
#include "quiz/testquestions/QuizTestQuestionPanelView.h"
#include "quiz/testquestions/QuizTestQuestionReuseScrollView.h"
#include "quiz/testquestions/QuizTestQuestionScreen.h"
#include "quiz/testresults/QuizTestResultPanelView.h"
#include "quiz/testresults/QuizTestResultScreen.h"

namespace quiz::testing {

class QuizTestScreenFixture : public QuizScreenFixture {
protected:
    static constexpr const char* MONEY = "t1_money";
    static constexpr const char* MONEY_TITLE = "จัดการเงินของเราได้ดีแค่ไหน";
    static constexpr const char* HELP_TITLE = "รู้ไหมว่าเมื่อไรควรขอความช่วยเหลือ";
    static constexpr const char* ONLINE_TITLE = "ปลอดภัยบนโลกออนไลน์แค่ไหน";
    static constexpr int MONEY_QUESTIONS = 8;

    QuizTestScreenFixture() {
        // The form's two hooks come first, then the two of the tests. Both pairs have the same
        // shape, so swapping them would compile and record into the wrong members. The lambdas
        // capture this and are valid only as long as the fixture lives.
        QuizSuggestionHooks::Install({[this](bool isFinish) { latestFormFinish.push_back(isFinish); }, [this] { ++resumeStops; },
                                      [this](bool isFinish) { latestTestFinish.push_back(isFinish); },
                                      [this] { ++testResumeStops; }});
    }

    QuizTestPod& TestPod() { return foundation::PodProvider::Instance().Get<QuizTestPod>(); }
    QuizTestListPanelView& TestList() { return *panel->quizTestListPanelView.Get(); }
    QuizTestQuestionPanelView& TestQuestions() { return *panel->quizTestQuestionPanelView.Get(); }
    QuizTestResultPanelView& TestResult() { return *panel->quizTestResultPanelView.Get(); }
    std::string SavesPath() { return "users/" + uid + "/userQuizTest"; }
    std::vector<platform::backend::DocumentSnapshot> StoredAttempts() { return embedded->Store().List(SavesPath()); }

    QuizTestListCellView* TestCell(const std::string& title) {
        for (auto& cell : TestList().cells.cellList) {
            // The list may hold empty or inactive entries, which are passed over. Of several
            // active cells with the same title, the first is returned.
            if (cell && cell->GetSceneObject().ActiveSelf() && TextOf(cell->Title) == title) return cell.Get();
        }
        return nullptr;
    }
    // The cell's badge word, "" when it has none.
    std::string Badge(const std::string& title) {
        QuizTestListCellView* cell = TestCell(title);
        // A title without a cell gives "" as well, so use TestCell to check that a test is listed
        // at all.
        if (!cell || !cell->status_image->ActiveSelf()) return "";
        return TextOf(cell->resultAndResumeButtonText);
    }
    void OpenList() {
        Open();
        // A failed ASSERT leaves only this helper, not the calling test, which runs on.
        ASSERT_TRUE(Press(QuizSectionBuilder::TOPIC_TEST_BUTTON));
        ASSERT_EQ(Node(), "Quiz/QuizTestListPanel/Open");
    }
    void EnterTest(const std::string& title) {
        QuizTestListCellView* cell = TestCell(title);
        ASSERT_NE(cell, nullptr) << title;
        ASSERT_TRUE(Tap(cell->listButton.Get())) << title;
        Settle();
    }
    std::vector<QuizTestQuestionCellView*> TestCells() {
        return TestQuestions().quizTestQuestionReuseScrollView->GetButtonSelectList();
    }
    QuizTestQuestionCellView* CellOf(int number) {
        for (auto* cell : TestCells()) {
            // Questions are numbered from 1 and dataIndex from 0, so question 3 is the cell with
            // dataIndex 2. Null means that no active cell shows the question at the current scroll
            // position.
            if (cell->GetSceneObject().ActiveSelf() && cell->dataIndex == number - 1) return cell;
        }
        return nullptr;
    }
    int FirstTestIndex() {
        // Stays at this large value when no cell is active. AnswerTest then takes the view to be
        // too far down and scrolls back.
        int first = 1 << 30;
        for (auto* cell : TestCells()) {
            if (cell->GetSceneObject().ActiveSelf()) first = std::min(first, cell->dataIndex);
        }
        return first;
    }
    void ScrollTests(float distance) {
        TestQuestions().quizTestQuestionReuseScrollView->GetScrollView()->ScrollBy({0, distance});
        runtime.Step(2);
    }
    // Scrolls until question `number` has a cell, then taps its choice.
    bool AnswerTest(int number, int choice) {
        for (int tries = 0; tries < 40; ++tries) {
            if (QuizTestQuestionCellView* cell = CellOf(number)) {
                auto& buttons = cell->GetChoiceList();
                // A choice the cell doesn't have fails at once, as further scrolling couldn't
                // bring it up.
                if (choice >= static_cast<int>(buttons.size()) || !buttons[choice]) return false;
                bool tapped = Tap(buttons[choice]->choiceButton.Get());
                runtime.Step();
                return tapped;
            }
            // For question 2 with question 5 as the first one shown, 4 > 1 scrolls back by 250;
            // otherwise it goes forward. The 40 tries keep an unreachable question from looping
            // forever.
            ScrollTests(FirstTestIndex() > number - 1 ? -250 : 250);
        }
        return false;
    }
    // Closes the advice pop-up when it shows.
    bool AcceptAdvice() {
        if (!AdviceShows()) return false;
        bool pressed = Press(QuizTestQuestionScreen::ACCEPT_BUTTON);
        // Runs 800 ms on after the press, so that a caller can check AdviceShows straight away.
        for (int i = 0; i < 4; ++i) runtime.AdvanceMillis(200);
        return pressed;
    }
    bool AdviceShows() {
        auto views = runtime.Scenes().FindObjectsOfType<QuizTestInfoCellView>();
        return !views.empty() && views.front()->GetSceneObject().ActiveSelf();
    }
    QuizTestInfoCellView* Advice() {
        auto views = runtime.Scenes().FindObjectsOfType<QuizTestInfoCellView>();
        return views.empty() ? nullptr : views.front();
    }
    bool FinishTest(bool settle = true) {
        for (int tries = 0; tries < 40; ++tries) {
            // The result button is looked for on the last question's cell, whose number equals the
            // question count, so scrolling only goes forward. True means that the button was
            // tapped, not that the test was finished: an incomplete test stays on the questions.
            if (QuizTestQuestionCellView* cell = CellOf(static_cast<int>(TestPod().CurrentQuizTestQuestionCount.Value()))) {
                if (Tap(cell->resultButton.Get())) {
                    // Pass false when something that appears after the tap has to be awaited by
                    // the caller, such as the points pop-up.
                    if (settle) Settle();
                    return true;
                }
            }
            ScrollTests(300);
        }
        return false;
    }
    std::string TestPercent() { return TextOf(TestQuestions().progressText); }

    std::vector<bool> latestTestFinish;
    int testResumeStops = 0;
};

} // namespace quiz::testing
