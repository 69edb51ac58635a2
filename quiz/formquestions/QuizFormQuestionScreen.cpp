/*
 * Builds the form question screen and leaves it hidden. The header, progress and exit buttons come
 * from the shared question layout, and the list gets a cell template whose builder makes one cell
 * with a question, a divider, answer buttons and a finish button and wires them into the cell
 * view's fields. ItemSize measures an item with the same constants and looks the builder places
 * things by, so the two must change together. Question and answer texts are not filled in here.
 */
#include "quiz/formquestions/QuizFormQuestionScreen.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "quiz/formquestions/QuizFormQuestionCellView.h"
#include "quiz/formquestions/QuizFormQuestionPanelView.h"
#include "quiz/formquestions/QuizFormQuestionReuseScrollView.h"
#include "quiz/formquestions/QuizFormQuestionSelectButtonView.h"
#include "quiz/shell/QuizLayout.h"
#include "quiz/shell/QuizQuestionLayout.h"

#include <memory>
#include <string>

namespace quiz {

namespace {

using foundation::Theme;
using platform::runtime::SceneObject;
using Q = QuizLayout;
using Role = Theme::TextRole;
using Cell = QuizFormQuestionCellView;

constexpr float LIST_TOP = 470;
constexpr float FINISH_ITEM_HEIGHT = 200;
// The question, the divider and the answers share this width, which leaves one padding free on
// either side of the column.
constexpr float CHOICE_WIDTH = Q::COLUMN - 2 * Cell::PADDING;

// One look per answer size: one line, two lines, three lines.
const std::vector<QuizFormChoiceLook> UNSELECTED = {
    {Theme::SECONDARY_BUTTON, Theme::TEXT_PRIMARY, 96}, {Theme::SECONDARY_BUTTON, Theme::TEXT_PRIMARY, 132},
    {Theme::SECONDARY_BUTTON, Theme::TEXT_PRIMARY, 176}};
// The heights match UNSELECTED entry by entry. Items are measured with the unselected looks while
// a button takes the height of the look applied to it, so a taller entry here would make a
// selected answer outgrow its place.
const std::vector<QuizFormChoiceLook> SELECTED = {
    {Theme::PRIMARY, Theme::ON_PRIMARY, 96}, {Theme::PRIMARY, Theme::ON_PRIMARY, 132}, {Theme::PRIMARY, Theme::ON_PRIMARY, 176}};

float ItemSize(const QuizFormQuestionCellBean& item) {
    // An item without question data has no answers to measure, so it takes the fixed height of the
    // finish item.
    if (item.Type == QuizFormQuestionCellType::FinishedButton || !item.Data) return FINISH_ITEM_HEIGHT;
    float height = Cell::PADDING + Cell::QUESTION_HEIGHT + Cell::CHOICE_SPACING + Cell::PADDING;
    // Two answers of sizes 1 and 2 add 96 + CHOICE_SPACING + 132. Answers beyond CHOICE_BUTTONS
    // add nothing, as a cell has no button for them.
    height += QuizFormQuestionSelectButtonView::ChoicesHeight(
        UNSELECTED, item.Data->choices, QuizFormQuestionScreen::CHOICE_BUTTONS, Cell::CHOICE_SPACING);
    return height;
}

QuizFormQuestionSelectButtonView& ChoiceButton(SceneObject& group, int index) {
    SceneObject& object = group.CreateChild("Choice" + std::to_string(index));
    // The first look's height is a starting size; the button is resized as soon as a look is
    // applied.
    Q::TopLeft(object, {CHOICE_WIDTH, UNSELECTED.front().height}, 0, 0);
    auto& image = object.AddComponent<platform::ui::Image>();
    auto& button = object.AddComponent<platform::ui::Button>();
    button.SetCategoryAndName(Q::CATEGORY, "QuizFormChoice" + std::to_string(index));
    auto& view = object.AddComponent<QuizFormQuestionSelectButtonView>();
    view.selectButton = &button;
    view.selectButtonImage = &image;
    view.selectSprite = SELECTED;
    view.unSelectSprite = UNSELECTED;
    view.descriptionText = &QuizQuestionLayout::ChoiceLabel(object);
    return view;
}

foundation::ResourceTemplate<foundation::BaseCell<QuizFormQuestionCellBean>> CellTemplate() {
    using Template = foundation::ResourceTemplate<foundation::BaseCell<QuizFormQuestionCellBean>>;
    // The builder captures nothing, so it can run long after Build has returned.
    return Template("QuizFormQuestionCell", std::make_shared<const Template::Builder>([](SceneObject* parent) -> SceneObject& {
        SceneObject& cell = parent->CreateChild("QuizFormQuestionCell");
        platform::ui::RectTransform::Of(cell).SetSizeDelta({Q::COLUMN, 600});
        auto& view = cell.AddComponent<Cell>();
        view.cellCanvasGroup = &cell.AddComponent<platform::ui::CanvasGroup>();
        SceneObject& card = Q::Fill(cell, "Card", Theme::CARD, Theme::CARD_RADIUS).GetSceneObject();
        (void)card;
        platform::ui::Text& question = Q::LeftLabel(cell, "Question", "", Role::Body, {CHOICE_WIDTH, Cell::QUESTION_HEIGHT},
                                                    Cell::PADDING, Cell::PADDING);
        question.SetBold(true);
        view.headerText = &question;
        // The line sits in the middle of the gap between question and answers, so ItemSize needs
        // no extra height for it.
        platform::ui::Image& line = Q::Box(cell, "Divider", {CHOICE_WIDTH, 2}, Cell::PADDING,
                                           Cell::PADDING + Cell::QUESTION_HEIGHT + Cell::CHOICE_SPACING / 2, Theme::DIVIDER, 0);
        view.divider = &line.GetSceneObject();
        SceneObject& group = cell.CreateChild("Choices");
        // The group starts where ItemSize begins to add answer heights: below the top padding, the
        // question and one spacing.
        Q::TopLeft(group, {CHOICE_WIDTH, 10}, Cell::PADDING, Cell::PADDING + Cell::QUESTION_HEIGHT + Cell::CHOICE_SPACING);
        view.choiceGroup = &group;
        // Each cell gets the full set of buttons, since a reused cell may next show a question
        // with more answers than the one before.
        for (int i = 0; i < QuizFormQuestionScreen::CHOICE_BUTTONS; ++i) view.choiceList.emplace_back(&ChoiceButton(group, i));
        platform::ui::Button& finish = Theme::PillButton(cell, "QuizFormFinishButton", Q::CATEGORY,
                                                         Q::L("quiz_form_question_finish_button"), Theme::ButtonRole::Primary, 600);
        view.finishedButton = &finish;
        return cell;
    }));
}

} // namespace

QuizFormQuestionPanelView& QuizFormQuestionScreen::Build(SceneObject& parent) {
    platform::ui::UIView& screen = Q::Screen(parent, SCREEN);
    SceneObject& object = screen.GetSceneObject();
    auto& view = object.AddComponent<QuizFormQuestionPanelView>();
    QuizQuestionLayout::Head head =
        QuizQuestionLayout::QuestionHead(object, "QuizFormQuestionBack", "QuizFormQuestionExit",
                                         Q::L("quiz_form_question_exit_button"), Theme::PRIMARY);
    view.quizFormBackButton = &head.back;
    view.quizFormExitButton = &head.exit;
    view.headerText = &head.header;
    view.descriptionText = &head.description;
    view.progressSlider = &head.progress;
    view.progressText = &head.percent;

    SceneObject& list = Q::ListArea(object, "List", LIST_TOP, 0);
    auto& scroll = list.AddComponent<QuizFormQuestionReuseScrollView>();
    scroll.SetCellObject(CellTemplate());
    // GetCellSize falls back to this for an index outside the data.
    scroll.SetDefaultCellSize(FINISH_ITEM_HEIGHT);
    scroll.SetSpacing(Theme::SPACE_M);
    scroll.SetContentPadding({0, 0, 0, static_cast<int>(Q::M)});
    // Without this function every item, questions included, would get the height of the finish
    // item.
    scroll.itemSize = ItemSize;
    view.quizFormQuestionReuseScrollView = &scroll;
    screen.Hide(true);
    return view;
}

} // namespace quiz
