#include "quiz/testlist/QuizTestListScreen.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "quiz/shell/QuizLayout.h"
#include "quiz/shell/QuizLocalizedText.h"
#include "quiz/testlist/QuizTestListPanelView.h"

#include <memory>

namespace quiz {

namespace {

using foundation::Theme;
using platform::runtime::Color;
using platform::runtime::SceneObject;
using Q = QuizLayout;
using Role = Theme::TextRole;

constexpr float LIST_TOP = 372;
constexpr float CELL_HEIGHT = 220;
constexpr float CELL_PAD = 40;
constexpr float BADGE = 230;

constexpr Color Hex(unsigned rgb) { return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, 1}; }

const std::vector<Color> BACKGROUNDS = {Hex(0xE4F5EC), Hex(0xFFF1E1), Hex(0xE8EEFF), Hex(0xFFF6D6), Hex(0xF5E9FF)};

foundation::ResourceTemplate<QuizTestListCellView> Cell() {
    using Template = foundation::ResourceTemplate<QuizTestListCellView>;
    return Template("QuizTestListCell", std::make_shared<const Template::Builder>([](SceneObject* parent) -> SceneObject& {
        SceneObject& cell = parent->CreateChild("QuizTestListCell");
        auto& view = cell.AddComponent<QuizTestListCellView>();
        SceneObject& background = cell.CreateChild("Background");
        Theme::Stretch(background);
        auto& fill = background.AddComponent<platform::ui::Image>();
        fill.SetCornerRadius(Theme::CARD_RADIUS);
        view.bgCell_image = &fill;
        platform::ui::Text& title = Q::LeftLabel(cell, "Title", "", Role::Body, {Q::COLUMN - 3 * CELL_PAD - BADGE - 40, 160},
                                                 CELL_PAD, (CELL_HEIGHT - 160) / 2);
        title.SetBold(true);
        view.Title = &title;
        platform::ui::Image& badge = Q::Box(cell, "Badge", {BADGE, 72}, Q::COLUMN - CELL_PAD - BADGE - 40, (CELL_HEIGHT - 72) / 2,
                                            Theme::CARD, 36);
        platform::ui::Text& word = Theme::Label(badge.GetSceneObject(), "Label", "", Role::Body, {BADGE - 20, 68}, {}, Theme::PRIMARY);
        word.SetBold(true);
        view.resultAndResumeButtonText = &word;
        view.status_image = &badge.GetSceneObject();
        badge.GetSceneObject().SetActive(false);
        Q::LeftLabel(cell, "Chevron", "›", Role::Title, {40, 100}, Q::COLUMN - CELL_PAD - 20, (CELL_HEIGHT - 100) / 2,
                     Theme::TEXT_SECONDARY);
        view.listButton = &Q::TapArea(cell, "ListButton");
        return cell;
    }));
}

} // namespace

QuizTestListPanelView& QuizTestListScreen::Build(SceneObject& parent) {
    platform::ui::UIView& screen = Q::Screen(parent, SCREEN);
    SceneObject& object = screen.GetSceneObject();
    auto& view = object.AddComponent<QuizTestListPanelView>();
    Q::Pill(object, BACK_BUTTON, Q::L("quiz_back_button"), Theme::ButtonRole::Secondary, 260, Q::M, Q::M);
    platform::ui::Text& heading = Q::LeftLabel(object, "Title", Q::L("quiz_topic_test_title"), Role::Title, {Q::COLUMN, 90}, Q::M, Q::M + 120);
    heading.SetBold(true);
    platform::ui::Text& subtitle = Q::LeftLabel(object, "Subtitle", Q::L("quiz_test_list_subtitle"), Role::Body, {Q::COLUMN, 70},
                                                Q::M, Q::M + 220, Theme::TEXT_SECONDARY);
    subtitle.GetSceneObject().AddComponent<QuizLocalizedText>().key = "quiz_test_list_subtitle";
    SceneObject& list = Q::ListArea(object, "List", LIST_TOP, Q::M);
    view.cells.cellObject = Cell();
    view.cells.contentTransform = list.GetComponent<platform::ui::ScrollView>()->Content();
    view.cells.cellBackground = BACKGROUNDS;
    view.cells.cellHeight = CELL_HEIGHT;
    view.cells.spacing = Theme::SPACE_M;
    screen.Hide(true);
    return view;
}

} // namespace quiz
