#include "quiz/formlists/QuizFormListScreens.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "quiz/formlists/QuizFormCategoryCellView.h"
#include "quiz/formlists/QuizFormCategoryPanelView.h"
#include "quiz/formlists/QuizFormListCellView.h"
#include "quiz/formlists/QuizFormListPanelView.h"
#include "quiz/shell/QuizLayout.h"

#include <memory>

namespace quiz {

namespace {

using foundation::Theme;
using platform::runtime::Color;
using platform::runtime::SceneObject;
using Q = QuizLayout;
using Role = Theme::TextRole;

constexpr float LIST_TOP = 372;
constexpr float CATEGORY_CELL_HEIGHT = 300;
constexpr float FORM_CELL_HEIGHT = 220;
constexpr float CELL_PAD = 40;

constexpr Color Hex(unsigned rgb) { return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, 1}; }

// Five soft backgrounds taken in turn, and the result words' two colours.
const std::vector<Color> BACKGROUNDS = {Hex(0xFFF1E1), Hex(0xE4F5EC), Hex(0xE8EEFF), Hex(0xF5E9FF), Hex(0xFFF6D6)};
constexpr Color EVEN_COLOR = Theme::PRIMARY;
constexpr Color ODD_COLOR = Hex(0xD9577A);

// The screen's head: the back button, the title and a line under it.
platform::ui::Text& Head(SceneObject& screen, const char* back, const std::string& title, const char* subtitleKey) {
    Q::Pill(screen, back, Q::L("quiz_back_button"), Theme::ButtonRole::Secondary, 260, Q::M, Q::M);
    platform::ui::Text& heading = Q::LeftLabel(screen, "Title", title, Role::Title, {Q::COLUMN, 90}, Q::M, Q::M + 120);
    heading.SetBold(true);
    Q::LeftLabel(screen, "Subtitle", Q::L(subtitleKey), Role::Body, {Q::COLUMN, 70}, Q::M, Q::M + 220, Theme::TEXT_SECONDARY);
    return heading;
}

// The cell's background, which is also its way in.
platform::ui::Button& Background(SceneObject& cell, platform::runtime::Handle<platform::ui::Image>& image, const char* name) {
    SceneObject& object = cell.CreateChild("Background");
    Theme::Stretch(object);
    auto& fill = object.AddComponent<platform::ui::Image>();
    fill.SetCornerRadius(Theme::CARD_RADIUS);
    image = &fill;
    auto& button = object.AddComponent<platform::ui::Button>();
    button.SetCategoryAndName(Q::CATEGORY, name);
    return button;
}

foundation::ResourceTemplate<QuizFormCategoryCellView> CategoryCell() {
    using Template = foundation::ResourceTemplate<QuizFormCategoryCellView>;
    return Template("QuizFormCategoryCell", std::make_shared<const Template::Builder>([](SceneObject* parent) -> SceneObject& {
        SceneObject& cell = parent->CreateChild("QuizFormCategoryCell");
        auto& view = cell.AddComponent<QuizFormCategoryCellView>();
        view.enterQuizFormListButton = &Background(cell, view.backgroundCellImage, "EnterQuizFormListButton");
        platform::ui::Text& title =
            Q::LeftLabel(cell, "Title", "", Role::Heading, {Q::COLUMN - 2 * CELL_PAD, 130}, CELL_PAD, 28);
        title.SetBold(true);
        view.cellHeaderText = &title;
        // The progress, with its caption riding along.
        platform::ui::Text& count = Q::LeftLabel(cell, "ListCount", "", Role::Heading, {200, 80}, CELL_PAD + 150, 186);
        count.SetBold(true);
        view.listCountText = &count;
        Q::LeftLabel(count.GetSceneObject(), "Caption", Q::L("quiz_form_category_progress"), Role::Body, {150, 80}, -150, 0,
                     Theme::TEXT_SECONDARY);
        // The finished mark.
        platform::ui::Image& mark = Q::Box(cell, "Finished", {280, 72}, CELL_PAD, 190, Theme::SUCCESS, 36);
        platform::ui::Text& done =
            Theme::Label(mark.GetSceneObject(), "Label", Q::L("quiz_form_category_finished"), Role::Body, {260, 68}, {}, Theme::ON_PRIMARY);
        done.SetBold(true);
        view.resultButtonImage = &mark.GetSceneObject();
        platform::ui::Button& result = Q::Pill(cell, "ResultButton", "", Theme::ButtonRole::Secondary, 300,
                                               Q::COLUMN - CELL_PAD - 300, 178);
        result.GetSceneObject().GetComponent<platform::ui::Image>()->SetColor(Theme::CARD);
        view.resaultButton = &result;
        view.resultButtonText = result.GetSceneObject().FindChild("Label")->GetComponent<platform::ui::Text>();
        view.resultButtonText->SetText(QuizFormListCellView::RESULT_WORD);
        return cell;
    }));
}

foundation::ResourceTemplate<QuizFormListCellView> FormCell() {
    using Template = foundation::ResourceTemplate<QuizFormListCellView>;
    return Template("QuizFormListCell", std::make_shared<const Template::Builder>([](SceneObject* parent) -> SceneObject& {
        SceneObject& cell = parent->CreateChild("QuizFormListCell");
        auto& view = cell.AddComponent<QuizFormListCellView>();
        view.enterQuizFormQuestionButton = &Background(cell, view.backgroundCellImage, "EnterQuizFormQuestionButton");
        constexpr float BADGE = 230;
        platform::ui::Text& title = Q::LeftLabel(cell, "Title", "", Role::Body, {Q::COLUMN - 3 * CELL_PAD - BADGE - 40, 160},
                                                 CELL_PAD, (FORM_CELL_HEIGHT - 160) / 2);
        title.SetBold(true);
        view.cellHeaderText = &title;
        platform::ui::Image& badge = Q::Box(cell, "Badge", {BADGE, 72}, Q::COLUMN - CELL_PAD - BADGE - 40,
                                            (FORM_CELL_HEIGHT - 72) / 2, Theme::CARD, 36);
        platform::ui::Text& word = Theme::Label(badge.GetSceneObject(), "Label", "", Role::Body, {BADGE - 20, 68});
        word.SetBold(true);
        view.resultButtonText = &word;
        view.resultImage = &badge.GetSceneObject();
        Q::LeftLabel(cell, "Chevron", "›", Role::Title, {40, 100}, Q::COLUMN - CELL_PAD - 20, (FORM_CELL_HEIGHT - 100) / 2,
                     Theme::TEXT_SECONDARY);
        // A finished form opens its result from anywhere on the cell.
        view.resaultButton = &Q::TapArea(cell, "ResultButton");
        return cell;
    }));
}

template <class Cell> void SetUpCells(QuizFormCellFill<Cell>& cells, SceneObject& list, foundation::ResourceTemplate<Cell> cell,
                                      float height) {
    cells.cellObject = std::move(cell);
    cells.contentTransform = list.GetComponent<platform::ui::ScrollView>()->Content();
    cells.evenCellColor = EVEN_COLOR;
    cells.oddCellColor = ODD_COLOR;
    cells.cellBackground = BACKGROUNDS;
    cells.cellHeight = height;
    cells.spacing = Theme::SPACE_M;
}

} // namespace

QuizFormCategoryPanelView& QuizFormListScreens::BuildCategoryScreen(SceneObject& parent) {
    platform::ui::UIView& screen = Q::Screen(parent, CATEGORY_SCREEN);
    SceneObject& object = screen.GetSceneObject();
    Head(object, CATEGORY_BACK, Q::L("quiz_topic_form_title"), "quiz_form_category_subtitle");
    SceneObject& list = Q::ListArea(object, "List", LIST_TOP, Q::M);
    auto& view = object.AddComponent<QuizFormCategoryPanelView>();
    SetUpCells(view.cells, list, CategoryCell(), CATEGORY_CELL_HEIGHT);
    screen.Hide(true);
    return view;
}

QuizFormListPanelView& QuizFormListScreens::BuildListScreen(SceneObject& parent) {
    platform::ui::UIView& screen = Q::Screen(parent, LIST_SCREEN);
    SceneObject& object = screen.GetSceneObject();
    auto& view = object.AddComponent<QuizFormListPanelView>();
    view.headerText = &Head(object, LIST_BACK, "", "quiz_form_list_subtitle");
    SceneObject& list = Q::ListArea(object, "List", LIST_TOP, Q::M);
    SetUpCells(view.cells, list, FormCell(), FORM_CELL_HEIGHT);
    screen.Hide(true);
    return view;
}

} // namespace quiz
