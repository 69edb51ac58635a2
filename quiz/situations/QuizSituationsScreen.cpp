/*
 * Builds the category screen in code: the head, the scrolling list and the template its cells are
 * made from. Build attaches the panel view and fills in its scene fields, and Cell does the same
 * for the cell view. No data is loaded here; that begins with the Init of the returned view, which
 * Build leaves to its caller. The screen is hidden when it is returned.
 */
#include "quiz/situations/QuizSituationsScreen.h"

#include "foundation/localisation/LocalizedText.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "quiz/shell/QuizLayout.h"
#include "quiz/shell/QuizListLayout.h"
#include "quiz/situations/QuizSituationCategoryPanelView.h"

#include <memory>

namespace quiz {

namespace {

using foundation::Theme;
using platform::runtime::Color;
using platform::runtime::SceneObject;
using Q = QuizLayout;
using Role = Theme::TextRole;

using List = QuizListLayout;

// Used both for the layout inside a cell and for the panel's row step; the two must agree or the
// rows would overlap or drift apart.
constexpr float CELL_HEIGHT = 220;

// Taken in this order from the top of the list. The panel's counter starts over after its fifth
// step, so a sixth colour here would never be shown.
const std::vector<Color> BACKGROUNDS = {Q::Hex(0xFFE4EC), Q::Hex(0xE2F5E6), Q::Hex(0xFFF1D6), Q::Hex(0xECE4FF), Q::Hex(0xD9ECFF)};

foundation::ResourceTemplate<QuizSituationCategoryCellView> Cell() {
    using Template = foundation::ResourceTemplate<QuizSituationCategoryCellView>;
    // The builder creates the cell under the parent it is given and points the view's fields at
    // the parts, which the view's Init then fills.
    return Template("QuizSituationCategoryCell", std::make_shared<const Template::Builder>([](SceneObject* parent) -> SceneObject& {
        SceneObject& cell = parent->CreateChild("QuizSituationCategoryCell");
        auto& view = cell.AddComponent<QuizSituationCategoryCellView>();
        view.bgCell_image = &List::CellBackground(cell);
        List::BadgeRow row = List::TitleBadgeChevron(cell, CELL_HEIGHT, Theme::PRIMARY);
        row.title.SetVerticalAlignment(platform::ui::TextVerticalAlignment::Middle);
        view.Title = &row.title;
        view.resultAndResumeButton = &row.word;
        view.status_image = &row.badge.GetSceneObject();
        // The badge starts hidden and is shown by SetActiveAndSetText, so a category without a
        // save carries no mark.
        row.badge.GetSceneObject().SetActive(false);
        view.situationsButton = &Q::TapArea(cell, "CellButton");
        return cell;
    }));
}

} // namespace

QuizSituationCategoryPanelView& QuizSituationsScreen::Build(SceneObject& parent) {
    platform::ui::UIView& screen = Q::Screen(parent, SCREEN);
    SceneObject& object = screen.GetSceneObject();
    auto& view = object.AddComponent<QuizSituationCategoryPanelView>();
    platform::ui::Text& subtitle =
        List::ListHead(object, BACK_BUTTON, Q::L("quiz_topic_chat_title"), Q::L("quiz_situation_category_subtitle")).subtitle;
    // The same key as the subtitle text above; change both together.
    subtitle.GetSceneObject().AddComponent<foundation::LocalizedText>().key = "quiz_situation_category_subtitle";
    SceneObject& list = Q::ListArea(object, "List", List::LIST_TOP, Q::M);
    view.cellObject = Cell();
    // Cells go under the scroll view's content, not the list object itself, because the panel sets
    // this object's height to that of all rows. The component is used unchecked, so ListArea has
    // to provide a ScrollView.
    view.cellParent = list.GetComponent<platform::ui::ScrollView>()->Content();
    view.cellBackground = BACKGROUNDS;
    // Height and spacing replace the header's defaults of 260 and 24, so a row here is 220 high.
    view.cellHeight = CELL_HEIGHT;
    view.spacing = Theme::SPACE_M;
    screen.Hide(true);
    return view;
}

} // namespace quiz
