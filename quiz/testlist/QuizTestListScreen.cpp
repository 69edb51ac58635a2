/*
 * Builds the test list screen in code, under the parent it is given. Build adds the panel view,
 * the head and the scroll area, then hands the view's cells field all it needs to make rows: a
 * template, a container, colours and sizes. The template's builder runs apart from Build, once for
 * a cell, and wires that cell's parts into its own view. Build does not call the panel view's Init
 * or Load.
 */
#include "quiz/testlist/QuizTestListScreen.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "quiz/shell/QuizLayout.h"
#include "quiz/shell/QuizListLayout.h"
#include "foundation/localisation/LocalizedText.h"
#include "quiz/testlist/QuizTestListPanelView.h"

#include <memory>

namespace quiz {

namespace {

using foundation::Theme;
using platform::runtime::Color;
using platform::runtime::SceneObject;
using Q = QuizLayout;
using Role = Theme::TextRole;

using List = QuizListLayout;

// Used both for the row's inner layout and for the list's cell height, which have to agree.
constexpr float CELL_HEIGHT = 220;

const std::vector<Color> BACKGROUNDS = {Q::Hex(0xE4F5EC), Q::Hex(0xFFF1E1), Q::Hex(0xE8EEFF), Q::Hex(0xFFF6D6), Q::Hex(0xF5E9FF)};

foundation::ResourceTemplate<QuizTestListCellView> Cell() {
    using Template = foundation::ResourceTemplate<QuizTestListCellView>;
    return Template("QuizTestListCell", std::make_shared<const Template::Builder>([](SceneObject* parent) -> SceneObject& {
        SceneObject& cell = parent->CreateChild("QuizTestListCell");
        auto& view = cell.AddComponent<QuizTestListCellView>();
        view.bgCell_image = &List::CellBackground(cell);
        List::BadgeRow row = List::TitleBadgeChevron(cell, CELL_HEIGHT, Theme::PRIMARY);
        view.Title = &row.title;
        view.resultAndResumeButtonText = &row.word;
        view.status_image = &row.badge.GetSceneObject();
        // The badge starts hidden, so a cell shows none until status_image is switched on.
        row.badge.GetSceneObject().SetActive(false);
        view.listButton = &Q::TapArea(cell, "ListButton");
        return cell;
    }));
}

} // namespace

QuizTestListPanelView& QuizTestListScreen::Build(SceneObject& parent) {
    platform::ui::UIView& screen = Q::Screen(parent, SCREEN);
    SceneObject& object = screen.GetSceneObject();
    auto& view = object.AddComponent<QuizTestListPanelView>();
    platform::ui::Text& subtitle =
        List::ListHead(object, BACK_BUTTON, Q::L("quiz_topic_test_title"), Q::L("quiz_test_list_subtitle")).subtitle;
    // Has to be the same key as the subtitle passed to ListHead above, or the text would have two
    // sources that differ.
    subtitle.GetSceneObject().AddComponent<foundation::LocalizedText>().key = "quiz_test_list_subtitle";
    SceneObject& list = Q::ListArea(object, "List", List::LIST_TOP, Q::M);
    view.cells.cellObject = Cell();
    view.cells.contentTransform = list.GetComponent<platform::ui::ScrollView>()->Content();
    view.cells.cellBackground = BACKGROUNDS;
    view.cells.cellHeight = CELL_HEIGHT;
    view.cells.spacing = Theme::SPACE_M;
    screen.Hide(true);
    return view;
}

} // namespace quiz
