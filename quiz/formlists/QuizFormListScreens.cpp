/*
 * Builds the two list screens of the form quiz and the templates for their cells. Each builder
 * makes a screen, adds its panel view, wires the scene objects into the view's fields and hides
 * the screen before returning the view. SetUpCells gives both lists the same colours and spacing,
 * so they differ only in cell template and height. The builders only wire: Init is not called
 * here, and texts that depend on data start empty.
 */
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
#include "quiz/shell/QuizListLayout.h"

#include <memory>

namespace quiz {

namespace {

using foundation::Theme;
using platform::runtime::Color;
using platform::runtime::SceneObject;
using Q = QuizLayout;
using Role = Theme::TextRole;

using List = QuizListLayout;

// The heights go with the offsets used in the builders below: the category cell's count starts at
// 186 and is 80 high, so it ends at 266 and 300 leaves 34 beneath it. Moving a row down means
// raising the height too.
constexpr float CATEGORY_CELL_HEIGHT = 300;
constexpr float FORM_CELL_HEIGHT = 220;
constexpr float CELL_PAD = List::CELL_PAD;

// Five soft backgrounds taken in turn, and the result words' two colours.
const std::vector<Color> BACKGROUNDS = {Q::Hex(0xFFF1E1), Q::Hex(0xE4F5EC), Q::Hex(0xE8EEFF), Q::Hex(0xF5E9FF), Q::Hex(0xFFF6D6)};
constexpr Color EVEN_COLOR = Theme::PRIMARY;
constexpr Color ODD_COLOR = Q::Hex(0xD9577A);

// The cell's background, which is also its way in.
platform::ui::Button& Background(SceneObject& cell, platform::runtime::Handle<platform::ui::Image>& image, const char* name) {
    // The button sits on the same object as the fill, so the fill's area is the tap area. The
    // image goes out through the reference and the button through the return value, which lets a
    // builder wire both view fields in one statement.
    platform::ui::Image& fill = List::CellBackground(cell);
    image = &fill;
    auto& button = fill.GetSceneObject().AddComponent<platform::ui::Button>();
    button.SetCategoryAndName(Q::CATEGORY, name);
    return button;
}

// The template carries a builder that makes one cell under the given parent, which must not be
// null. The builder captures nothing, so whatever a cell needs later has to be reachable from the
// view's fields.
foundation::ResourceTemplate<QuizFormCategoryCellView> CategoryCell() {
    using Template = foundation::ResourceTemplate<QuizFormCategoryCellView>;
    return Template("QuizFormCategoryCell", std::make_shared<const Template::Builder>([](SceneObject* parent) -> SceneObject& {
        SceneObject& cell = parent->CreateChild("QuizFormCategoryCell");
        auto& view = cell.AddComponent<QuizFormCategoryCellView>();
        view.enterQuizFormListButton = &Background(cell, view.backgroundCellImage, "EnterQuizFormListButton");
        // The width takes CELL_PAD off twice, once for the left offset and once for an equal
        // margin on the right.
        platform::ui::Text& title =
            Q::LeftLabel(cell, "Title", "", Role::Heading, {Q::COLUMN - 2 * CELL_PAD, 130}, CELL_PAD, 28);
        title.SetBold(true);
        view.cellHeaderText = &title;
        // The progress, with its caption riding along.
        platform::ui::Text& count = Q::LeftLabel(cell, "ListCount", "", Role::Heading, {200, 80}, CELL_PAD + 150, 186);
        count.SetBold(true);
        view.listCountText = &count;
        // The caption is a child of the count, so its offset is relative to it: 150 wide at -150,
        // it fills the space the count left free by starting at CELL_PAD + 150.
        Q::LeftLabel(count.GetSceneObject(), "Caption", Q::L("quiz_form_category_progress"), Role::Body, {150, 80}, -150, 0,
                     Theme::TEXT_SECONDARY);
        // The finished mark.
        platform::ui::Image& mark = Q::Box(cell, "Finished", {280, 72}, CELL_PAD, 190, Theme::SUCCESS, 36);
        platform::ui::Text& done =
            Theme::Label(mark.GetSceneObject(), "Label", Q::L("quiz_form_category_finished"), Role::Body, {260, 68}, {}, Theme::ON_PRIMARY);
        done.SetBold(true);
        view.resultButtonImage = &mark.GetSceneObject();
        // The offset puts the 300 wide pill's right edge CELL_PAD short of the column's edge, in
        // line with the title's right margin.
        platform::ui::Button& result = Q::Pill(cell, "ResultButton", "", Theme::ButtonRole::Secondary, 300,
                                               Q::COLUMN - CELL_PAD - 300, 178);
        result.GetSceneObject().GetComponent<platform::ui::Image>()->SetColor(Theme::CARD);
        view.resaultButton = &result;
        // Relies on the pill having a child named "Label" with a Text on it, as neither lookup is
        // checked. The pill is made with an empty word and filled here from the constant of the
        // form cell's view.
        view.resultButtonText = result.GetSceneObject().FindChild("Label")->GetComponent<platform::ui::Text>();
        view.resultButtonText->SetText(QuizFormListCellView::RESULT_WORD);
        return cell;
    }));
}

// The badge's object and its word are wired separately, so the view can show or hide the badge as
// a whole and still change what it says.
foundation::ResourceTemplate<QuizFormListCellView> FormCell() {
    using Template = foundation::ResourceTemplate<QuizFormListCellView>;
    return Template("QuizFormListCell", std::make_shared<const Template::Builder>([](SceneObject* parent) -> SceneObject& {
        SceneObject& cell = parent->CreateChild("QuizFormListCell");
        auto& view = cell.AddComponent<QuizFormListCellView>();
        view.enterQuizFormQuestionButton = &Background(cell, view.backgroundCellImage, "EnterQuizFormQuestionButton");
        List::BadgeRow row = List::TitleBadgeChevron(cell, FORM_CELL_HEIGHT, Theme::TEXT_PRIMARY);
        view.cellHeaderText = &row.title;
        view.resultButtonText = &row.word;
        view.resultImage = &row.badge.GetSceneObject();
        // A finished form opens its result from anywhere on the cell.
        view.resaultButton = &Q::TapArea(cell, "ResultButton");
        return cell;
    }));
}

// Writes the settings into the panel view's own cells field, so it has to run before that view
// fills its list. The list object must carry a ScrollView, whose content becomes the parent
// transform for the cells.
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

// Title and subtitle are fixed here, so unlike the form list this view gets no header handle.
QuizFormCategoryPanelView& QuizFormListScreens::BuildCategoryScreen(SceneObject& parent) {
    platform::ui::UIView& screen = Q::Screen(parent, CATEGORY_SCREEN);
    SceneObject& object = screen.GetSceneObject();
    List::ListHead(object, CATEGORY_BACK, Q::L("quiz_topic_form_title"), Q::L("quiz_form_category_subtitle"));
    SceneObject& list = Q::ListArea(object, "List", List::LIST_TOP, Q::M);
    auto& view = object.AddComponent<QuizFormCategoryPanelView>();
    SetUpCells(view.cells, list, CategoryCell(), CATEGORY_CELL_HEIGHT);
    screen.Hide(true);
    return view;
}

QuizFormListPanelView& QuizFormListScreens::BuildListScreen(SceneObject& parent) {
    platform::ui::UIView& screen = Q::Screen(parent, LIST_SCREEN);
    SceneObject& object = screen.GetSceneObject();
    auto& view = object.AddComponent<QuizFormListPanelView>();
    // The title starts empty because it is the selected category's, which the panel sets each time
    // its forms arrive. The view is added before the head so that its field can take the title
    // directly.
    view.headerText = &List::ListHead(object, LIST_BACK, "", Q::L("quiz_form_list_subtitle")).title;
    SceneObject& list = Q::ListArea(object, "List", List::LIST_TOP, Q::M);
    SetUpCells(view.cells, list, FormCell(), FORM_CELL_HEIGHT);
    screen.Hide(true);
    return view;
}

} // namespace quiz
