#pragma once

// The quiz section as a home scene hosts it, in a scene of its own: the master canvas with the
// busy overlay and the points popup, the navigation graph with the home scene's hub and rules,
// the section built by its builder, a signed-in user, and a renderer for screenshots (under
// shots/quiz/ in the working folder).

#include "tests/foundation/DialogProbe.h"
#include "tests/quiz/QuizFixture.h"

#include "foundation/errors/ErrorFactory.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/startup/AppScenes.h"
#include "foundation/startup/FoundationTemplates.h"
#include "home/scene/HomeGraphRules.h"
#include "platform/graph/GraphController.h"
#include "platform/render/SceneRenderer.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRegistry.h"
#include "platform/ui/UIView.h"
#include "points/popup/RecievedPointPanelBuilder.h"
#include "points/popup/RecievedPointPanelView.h"
#include "quiz/formlists/QuizFormCategoryCellView.h"
#include "quiz/formlists/QuizFormCategoryPanelView.h"
#include "quiz/formlists/QuizFormListCellView.h"
#include "quiz/formlists/QuizFormListPanelView.h"
#include "quiz/formlists/QuizFormListScreens.h"
#include "quiz/formquestions/QuizFormQuestionCellView.h"
#include "quiz/formquestions/QuizFormQuestionPanelView.h"
#include "quiz/formquestions/QuizFormQuestionReuseScrollView.h"
#include "platform/chart/ChartView.h"
#include "quiz/formresults/ChartQuizFormResultView.h"
#include "quiz/formresults/QuizFormCategoryResultView.h"
#include "quiz/formresults/QuizFormResultPanelView.h"
#include "quiz/shell/QuizPanelPod.h"
#include "quiz/shell/QuizPanelView.h"
#include "quiz/shell/QuizSectionBuilder.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace quiz::testing {

class QuizScreenFixture : public QuizFixture {
protected:
    static constexpr const char* SCENE = "QuizTestScene";

    QuizScreenFixture() {
        runtime.Scenes().RegisterScene(SCENE, [this](platform::runtime::Scene& scene) {
            auto& canvas = foundation::AppScenes::BuildMasterCanvas(scene);
            auto& navigation = scene.CreateObject("Navigation");
            graph = &navigation.AddComponent<platform::graph::GraphController>();
            auto& hub = navigation.AddComponent<foundation::HomeGraphStateController>();
            hub.SetGraphController(*graph);
            hub.SetRuleListFactory(home::HomeGraphRules::Create);
            panel = &QuizSectionBuilder::Build(canvas, graph->GetGraph());
            points::RecievedPointPanelBuilder::Build(&canvas);
            foundation::FoundationTemplates::AddAPILoadingPanel(canvas);
        });
    }

    // A signed-in user, the scene loaded, the section initialised and opened.
    void Open(const std::string& email = "quiz-user@example.com") {
        uid = SignedInUser(email);
        auto load = runtime.Scenes().LoadSceneAsync(SCENE);
        PumpUntil([&] { return load->IsDone(); });
        runtime.Step(2);
        foundation::ErrorFactory::Instance().Init();
        panel->Init();
        Go(QuizSectionBuilder::OPEN_NODE);
    }
    void Go(const std::string& node) {
        foundation::HomeGraphStateController::Instance().GotoNodeByName(node);
        Settle();
    }
    // Frames until the backend's answers are in and the animations have run.
    void Settle() {
        for (int i = 0; i < 3; ++i) {
            PumpUntil([&] { return foundation::APILoading::Instance().ShowCount() <= 0; });
            runtime.AdvanceMillis(400);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        runtime.PumpUntilIdle();
    }
    std::string Node() { return graph && graph->ActiveNode() ? graph->ActiveNode()->Name() : ""; }
    QuizPanelState State() { return foundation::PodProvider::Instance().Get<QuizPanelPod>().CurrentQuizPanelState.Value(); }
    // The quiz screens that show.
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (auto* view : platform::ui::UIRegistry::Views()) {
            if (view->Category() == "Quiz" && view->IsVisible() && view->GetSceneObject().ActiveInHierarchy()) {
                names.push_back(view->Name());
            }
        }
        return names;
    }
    // A tap as a person makes it: only on a button that shows and takes taps.
    static bool Tap(platform::ui::Button* button) {
        if (!button || !button->GetSceneObject().ActiveInHierarchy() || !button->IsTappable()) return false;
        button->OnTap();
        return true;
    }
    bool Press(const std::string& category, const std::string& name) {
        for (auto* button : platform::ui::UIRegistry::FindButtons(category, name)) {
            if (Tap(button)) {
                Settle();
                return true;
            }
        }
        return false;
    }
    bool Press(const std::string& name) { return Press("Quiz", name); }
    bool PressDialog(const std::string& label) {
        bool pressed = DialogProbe::Press(runtime, label);
        Settle();
        return pressed;
    }
    static std::string L(const std::string& key) { return foundation::LocalizeManager::GetLocalize(key); }
    static std::string TextOf(const platform::runtime::Handle<platform::ui::Text>& text) { return text ? text->GetText() : ""; }

    QuizFormCategoryPanelView& Categories() { return *panel->quizFormCategoryPanelView.Get(); }
    QuizFormListPanelView& Forms() { return *panel->quizFormListPanelView.Get(); }
    QuizFormQuestionPanelView& Questions() { return *panel->quizFormQuestionPanelView.Get(); }
    QuizFormResultPanelView& ResultScreen() { return *panel->quizFormResultPanelView.Get(); }
    QuizFormCategoryResultView& CategoryResult() { return *panel->quizFormCategoryResultView.Get(); }

    // The category cell of that title, when it shows.
    QuizFormCategoryCellView* CategoryCell(const std::string& title) {
        for (auto& cell : Categories().cells.cellList) {
            if (cell && cell->GetSceneObject().ActiveSelf() && TextOf(cell->cellHeaderText) == title) return cell.Get();
        }
        return nullptr;
    }
    QuizFormListCellView* FormCell(const std::string& title) {
        for (auto& cell : Forms().cells.cellList) {
            if (cell && cell->GetSceneObject().ActiveSelf() && TextOf(cell->cellHeaderText) == title) return cell.Get();
        }
        return nullptr;
    }
    // Opens a category's form list from the category screen.
    void EnterCategory(const std::string& title) {
        auto* cell = CategoryCell(title);
        ASSERT_NE(cell, nullptr) << title;
        ASSERT_TRUE(Tap(cell->enterQuizFormListButton.Get())) << title;
        Settle();
    }
    void EnterForm(const std::string& title) {
        auto* cell = FormCell(title);
        ASSERT_NE(cell, nullptr) << title;
        ASSERT_TRUE(Tap(cell->enterQuizFormQuestionButton.Get())) << title;
        Settle();
    }
    // The question cells on screen, in list order.
    std::vector<QuizFormQuestionCellView*> QuestionCells() {
        return Questions().quizFormQuestionReuseScrollView->GetButtonSelectList();
    }
    // Taps answer `choice` of the question cell showing question `number`.
    bool Answer(int number, int choice) {
        for (auto* cell : QuestionCells()) {
            if (!cell->GetSceneObject().ActiveSelf() || cell->CellID() != number || cell->dataIndex != number - 1) continue;
            auto& buttons = cell->GetChoiceList();
            if (choice >= static_cast<int>(buttons.size()) || !buttons[choice]) return false;
            bool tapped = Tap(buttons[choice]->selectButton.Get());
            runtime.Step();
            return tapped;
        }
        return false;
    }
    // The lowest item index a question cell shows.
    int FirstShownIndex() {
        int first = 1 << 30;
        for (auto* cell : QuestionCells()) {
            if (cell->GetSceneObject().ActiveSelf()) first = std::min(first, cell->dataIndex);
        }
        return first;
    }
    // Scrolls the question list by a distance (down is positive) and lets the cells follow.
    void Scroll(float distance) {
        Questions().quizFormQuestionReuseScrollView->GetScrollView()->ScrollBy({0, distance});
        runtime.Step(2);
    }
    // Answers every question of the open form with the same choice, scrolling as a person does.
    void AnswerAll(int questions, int choice) {
        for (int number = 1; number <= questions; ++number) {
            for (int tries = 0; tries < 40 && !Answer(number, choice); ++tries) Scroll(FirstShownIndex() > number - 1 ? -200 : 200);
            ASSERT_EQ(Questions().quizFormQuestionReuseScrollView->CellData().size(), static_cast<size_t>(questions + 1));
        }
    }
    // Taps the finish item, scrolling to it; settle says whether to let the screens settle after.
    bool Finish(bool settle = true) {
        for (int tries = 0; tries < 40; ++tries) {
            for (auto* cell : QuestionCells()) {
                if (cell->GetSceneObject().ActiveSelf() && Tap(cell->finishedButton.Get())) {
                    if (settle) Settle();
                    return true;
                }
            }
            Scroll(300);
        }
        return false;
    }
    // Finishes the open form and waits for the points popup, which closes by itself after a
    // while: frames run the clock on, so it is caught as it opens and given time to pop in.
    bool FinishWithPoints() {
        if (!Finish(false) || !PumpUntil([&] { return PopupShows(); })) return false;
        for (int i = 0; i < 4; ++i) runtime.AdvanceMillis(200);
        return true;
    }
    // The received-points popup is open.
    bool PopupShows() {
        auto views = runtime.Scenes().FindObjectsOfType<points::RecievedPointPanelView>();
        return !views.empty() && views.front()->IsShow();
    }
    void Shot(const std::string& name, int width = 540, int height = 960) {
        auto dir = std::filesystem::current_path() / "shots" / "quiz";
        std::filesystem::create_directories(dir);
        std::string error;
        EXPECT_TRUE(renderer.Snapshot(runtime, (dir / (name + ".png")).string(), width, height, &error)) << error;
    }

    platform::render::SceneRenderer renderer;
    platform::ui::EventSystem events{runtime};
    platform::graph::GraphController* graph = nullptr;
    QuizPanelView* panel = nullptr;
};

} // namespace quiz::testing
