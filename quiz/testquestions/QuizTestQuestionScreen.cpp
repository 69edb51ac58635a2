/*
 * Builds the test question screen in code and hands its parts to the handles of the view
 * components. Build makes the head, then the list area, then the advice pop-up, and the pop-up has
 * to come before the cell template because every cell built from it points at that one pop-up. The
 * choice looks are used twice: the buttons take them for their pictures, and ItemSize measures
 * with them, so the length of an item follows the same heights that the buttons are given.
 */
#include "quiz/testquestions/QuizTestQuestionScreen.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "quiz/formquestions/QuizFormQuestionSelectButtonView.h"
#include "quiz/shell/QuizLayout.h"
#include "quiz/shell/QuizQuestionLayout.h"
#include "quiz/testquestions/QuizTestInfoCellView.h"
#include "quiz/testquestions/QuizTestQuestionCellView.h"
#include "quiz/testquestions/QuizTestQuestionPanelView.h"
#include "quiz/testquestions/QuizTestQuestionReuseScrollView.h"

#include <algorithm>
#include <memory>
#include <string>

namespace quiz {

namespace {

using foundation::Theme;
using platform::runtime::Color;
using platform::runtime::Handle;
using platform::runtime::SceneObject;
using Q = QuizLayout;
using Role = Theme::TextRole;
using Cell = QuizTestQuestionCellView;

constexpr float LIST_TOP = 470;
// The width inside the padding on both sides. Question row, choices and finish button all derive
// from it, which keeps their edges in line.
constexpr float CHOICE_WIDTH = Q::COLUMN - 2 * Cell::PADDING;
constexpr float INFO_SIZE = 72;

// One look per picture size: one line, two lines, three lines; the chosen one in the test's green.
constexpr Color CHOSEN = Q::Hex(0x2FA77A);
// Entries correspond by position to those in SELECTED, with the same heights 96, 132 and 176.
// ItemSize measures with this list alone, so a height changed only in SELECTED would not reach the
// item's length.
const std::vector<QuizFormChoiceLook> UNSELECTED = {
    {Theme::SECONDARY_BUTTON, Theme::TEXT_PRIMARY, 96}, {Theme::SECONDARY_BUTTON, Theme::TEXT_PRIMARY, 132},
    {Theme::SECONDARY_BUTTON, Theme::TEXT_PRIMARY, 176}};
const std::vector<QuizFormChoiceLook> SELECTED = {{CHOSEN, Theme::ON_PRIMARY, 96}, {CHOSEN, Theme::ON_PRIMARY, 132}, {CHOSEN, Theme::ON_PRIMARY, 176}};

// Works from the item's data alone, so an item can be measured while no cell shows it. Whatever
// takes up height in the cell has to be counted here as well.
float ItemSize(const QuizTestQuestionCellBean& item) {
    float height = Cell::PADDING + Cell::QUESTION_HEIGHT + Cell::CHOICE_SPACING + Cell::PADDING;
    height += QuizFormQuestionSelectButtonView::ChoicesHeight(
        UNSELECTED, item.Data.choices, QuizTestQuestionScreen::CHOICE_BUTTONS, Cell::CHOICE_SPACING);
    // The finish button is part of the cell and not an item of its own, so the item that carries
    // it grows by the button and two spacings.
    if (item.Type == QuizTestQuestionCellType::FinishedButton) height += 2 * Cell::CHOICE_SPACING + Cell::FINISH_HEIGHT;
    return height;
}

// The object passed as cell is the cell's Body, so the choices sit under its canvas group and fade
// together with the question.
QuizTestButtonSelectView& ChoiceButton(SceneObject& cell, int index) {
    SceneObject& object = cell.CreateChild("Choice" + std::to_string(index));
    // All choices start at offset 0 with the one-line height 96, as their texts are not known
    // while the template is built.
    Q::TopLeft(object, {CHOICE_WIDTH, UNSELECTED.front().height}, Cell::PADDING, 0);
    auto& image = object.AddComponent<platform::ui::Image>();
    auto& button = object.AddComponent<platform::ui::Button>();
    // The name holds the choice's index but not the question, so the same choice has the same
    // button name in every cell.
    button.SetCategoryAndName(Q::CATEGORY, "QuizTestChoice" + std::to_string(index));
    auto& view = object.AddComponent<QuizTestButtonSelectView>();
    view.choiceButton = &button;
    view.choiceImage = &image;
    view.selectedImage = SELECTED;
    view.unSelectedImage = UNSELECTED;
    view.choiceText = &QuizQuestionLayout::ChoiceLabel(object);
    return view;
}

// The advice pop-up over the whole screen, closed (hidden, scale 0, opacity 0).
QuizTestInfoCellView& AdvicePopup(SceneObject& screen) {
    SceneObject& popup = screen.CreateChild("AdvicePopup");
    Theme::Stretch(popup);
    auto& view = popup.AddComponent<QuizTestInfoCellView>();
    platform::ui::Image& dim = Q::Fill(popup, "Background", Color{0, 0, 0, 0.55f});
    // The background catches the taps beside the card, which would otherwise reach the list
    // underneath.
    dim.SetRaycastTarget(true);
    // The canvas group is on the background and the card is its sibling, so fading the one leaves
    // the opacity of the other alone.
    auto& fade = dim.GetSceneObject().AddComponent<platform::ui::CanvasGroup>();
    fade.SetAlpha(0);
    view.bgPopUpimage = &fade;

    constexpr float WIDTH = Q::COLUMN - 40;
    constexpr float HEIGHT = 1000;
    constexpr float PAD = Theme::SPACE_XL;
    constexpr float INNER = WIDTH - 2 * PAD;
    platform::ui::Image& card = Theme::Card(popup, "Content", {WIDTH, HEIGHT});
    SceneObject& content = card.GetSceneObject();
    content.SetLocalScale({0, 0});
    view.popUpObject = &content;
    // The texts stand at fixed offsets below PAD: header 0 to 130, title 150 to 280, description
    // 300 to 780. The accept button is placed from the lower edge, so a new HEIGHT moves the
    // button but not the texts.
    platform::ui::Text& header = Q::LeftLabel(content, "Header", "", Role::Heading, {INNER, 130}, PAD, PAD, CHOSEN);
    header.SetBold(true);
    header.SetAlignment(platform::ui::TextAlignment::Center);
    view.headerText = &header;
    platform::ui::Text& title = Q::LeftLabel(content, "Title", "", Role::Body, {INNER, 130}, PAD, PAD + 150);
    title.SetBold(true);
    view.titleText = &title;
    platform::ui::Text& body = Q::LeftLabel(content, "Description", "", Role::Body, {INNER, 480}, PAD, PAD + 300,
                                            Theme::TEXT_SECONDARY);
    body.SetVerticalAlignment(platform::ui::TextVerticalAlignment::Top);
    view.descriptionText = &body;
    view.acceptButton = &Q::Pill(content, QuizTestQuestionScreen::ACCEPT_BUTTON, Q::L("quiz_test_advice_accept_button"),
                                 Theme::ButtonRole::Primary, INNER, PAD, HEIGHT - PAD - Theme::PRIMARY_BUTTON_HEIGHT);
    popup.SetActive(false);
    return view;
}

foundation::ResourceTemplate<foundation::BaseCell<QuizTestQuestionCellBean>> CellTemplate(QuizTestInfoCellView& popup) {
    using Template = foundation::ResourceTemplate<foundation::BaseCell<QuizTestQuestionCellBean>>;
    // The builder keeps a handle and not the reference, and tests it when a cell is built before
    // reading the pop-up's fields.
    Handle<QuizTestInfoCellView> info(&popup);
    return Template("QuizTestQuestionCell", std::make_shared<const Template::Builder>([info](SceneObject* parent) -> SceneObject& {
        SceneObject& cell = parent->CreateChild("QuizTestQuestionCell");
        platform::ui::RectTransform::Of(cell).SetSizeDelta({Q::COLUMN, 600});
        auto& view = cell.AddComponent<Cell>();
        // The question fades once answered; the finish button beside it stays as it is.
        SceneObject& body = cell.CreateChild("Body");
        Theme::Stretch(body);
        view.cellCanvasGroup = &body.AddComponent<platform::ui::CanvasGroup>();
        Q::Fill(body, "Card", Theme::CARD, Theme::CARD_RADIUS);
        // The question ends exactly SPACE_S before the info button, whose right edge is that of
        // the choices below.
        platform::ui::Text& question = Q::LeftLabel(body, "Question", "", Role::Body,
                                                    {CHOICE_WIDTH - INFO_SIZE - Theme::SPACE_S, Cell::QUESTION_HEIGHT},
                                                    Cell::PADDING, Cell::PADDING);
        question.SetBold(true);
        view.questionText = &question;
        view.infoButton = &Q::Pill(body, QuizTestQuestionScreen::INFO_BUTTON, "i", Theme::ButtonRole::Secondary, INFO_SIZE,
                                   Q::COLUMN - Cell::PADDING - INFO_SIZE, Cell::PADDING);
        // Pill takes a width but no height, so the size is set again to make the button a 72 by 72
        // square.
        platform::ui::RectTransform::Of(view.infoButton->GetSceneObject()).SetSizeDelta({INFO_SIZE, INFO_SIZE});
        // A reused cell may show a question with any number of choices up to the limit, so all
        // five buttons are made at once. A button's place in choiceList equals the number in its
        // name.
        for (int i = 0; i < QuizTestQuestionScreen::CHOICE_BUTTONS; ++i) view.choiceList.emplace_back(&ChoiceButton(body, i));
        view.resultButton = &Q::Pill(cell, QuizTestQuestionScreen::FINISH_BUTTON, Q::L("quiz_test_question_finish_button"),
                                     Theme::ButtonRole::Primary, CHOICE_WIDTH, Cell::PADDING, 0);
        // The pop-up is the screen's one: its content and background are the cell's too.
        view.PopupInfo = info;
        if (info) {
            view.popUpContent = info->popUpObject;
            view.bgPopUpimage = info->bgPopUpimage;
        }
        return cell;
    }));
}

} // namespace

QuizTestQuestionPanelView& QuizTestQuestionScreen::Build(SceneObject& parent) {
    platform::ui::UIView& screen = Q::Screen(parent, SCREEN);
    SceneObject& object = screen.GetSceneObject();
    auto& view = object.AddComponent<QuizTestQuestionPanelView>();
    QuizQuestionLayout::Head head = QuizQuestionLayout::QuestionHead(object, BACK_BUTTON, EXIT_BUTTON, Q::L("quiz_close_button"), CHOSEN);
    view.quizTestBackButton = &head.back;
    view.quizTestExitButton = &head.exit;
    view.headerText = &head.header;
    view.descriptionText = &head.description;
    view.progressSlider = &head.progress;
    view.progressText = &head.percent;

    SceneObject& list = Q::ListArea(object, "List", LIST_TOP, 0);
    QuizTestInfoCellView& popup = AdvicePopup(object);
    auto& scroll = list.AddComponent<QuizTestQuestionReuseScrollView>();
    scroll.SetCellObject(CellTemplate(popup));
    // GetCellSize falls back to this value only for an index outside the items or while itemSize
    // is unset.
    scroll.SetDefaultCellSize(400);
    scroll.SetSpacing(Theme::SPACE_M);
    scroll.SetContentPadding({0, 0, 0, static_cast<int>(Q::M)});
    // Set before the list has any items, so none is measured at the default size.
    scroll.itemSize = ItemSize;
    view.quizTestQuestionReuseScrollView = &scroll;
    screen.Hide(true);
    return view;
}

} // namespace quiz
