#include "quiz/situations/QuizSituationsScreen.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "quiz/shell/QuizLayout.h"
#include "quiz/situations/QuizSituationCategoryPanelView.h"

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

const std::vector<Color> BACKGROUNDS = {Hex(0xFFE4EC), Hex(0xE2F5E6), Hex(0xFFF1D6), Hex(0xECE4FF), Hex(0xD9ECFF)};

foundation::ResourceTemplate<QuizSituationCategoryCellView> Cell() {
    using Template = foundation::ResourceTemplate<QuizSituationCategoryCellView>;
    return Template("QuizSituationCategoryCell", std::make_shared<const Template::Builder>([](SceneObject* parent) -> SceneObject& {
        SceneObject& cell = parent->CreateChild("QuizSituationCategoryCell");
        auto& view = cell.AddComponent<QuizSituationCategoryCellView>();
        SceneObject& background = cell.CreateChild("Background");
        Theme::Stretch(background);
        auto& fill = background.AddComponent<platform::ui::Image>();
        fill.SetCornerRadius(Theme::CARD_RADIUS);
        view.bgCell_image = &fill;
        platform::ui::Text& title = Q::LeftLabel(cell, "Title", "", Role::Body, {Q::COLUMN - 3 * CELL_PAD - BADGE - 40, 160},
                                                 CELL_PAD, (CELL_HEIGHT - 160) / 2);
        title.SetBold(true);
        title.SetVerticalAlignment(platform::ui::TextVerticalAlignment::Middle);
        view.Title = &title;
        platform::ui::Image& badge = Q::Box(cell, "Badge", {BADGE, 72}, Q::COLUMN - CELL_PAD - BADGE - 40, (CELL_HEIGHT - 72) / 2,
                                            Theme::CARD, 36);
        platform::ui::Text& word = Theme::Label(badge.GetSceneObject(), "Label", "", Role::Body, {BADGE - 20, 68}, {}, Theme::PRIMARY);
        word.SetBold(true);
        view.resultAndResumeButton = &word;
        view.status_image = &badge.GetSceneObject();
        badge.GetSceneObject().SetActive(false);
        Q::LeftLabel(cell, "Chevron", "›", Role::Title, {40, 100}, Q::COLUMN - CELL_PAD - 20, (CELL_HEIGHT - 100) / 2,
                     Theme::TEXT_SECONDARY);
        view.situationsButton = &Q::TapArea(cell, "CellButton");
        return cell;
    }));
}

} // namespace

QuizSituationCategoryPanelView& QuizSituationsScreen::Build(SceneObject& parent) {
    platform::ui::UIView& screen = Q::Screen(parent, SCREEN);
    SceneObject& object = screen.GetSceneObject();
    auto& view = object.AddComponent<QuizSituationCategoryPanelView>();
    Q::Pill(object, BACK_BUTTON, Q::L("quiz_back_button"), Theme::ButtonRole::Secondary, 260, Q::M, Q::M);
    platform::ui::Text& heading =
        Q::LeftLabel(object, "Title", Q::L("quiz_topic_chat_title"), Role::Title, {Q::COLUMN, 90}, Q::M, Q::M + 120);
    heading.SetBold(true);
    Q::LeftLabel(object, "Subtitle", Q::L("quiz_situation_category_subtitle"), Role::Body, {Q::COLUMN, 70}, Q::M, Q::M + 220,
                 Theme::TEXT_SECONDARY);
    SceneObject& list = Q::ListArea(object, "List", LIST_TOP, Q::M);
    view.cellObject = Cell();
    view.cellParent = list.GetComponent<platform::ui::ScrollView>()->Content();
    view.cellBackground = BACKGROUNDS;
    view.cellHeight = CELL_HEIGHT;
    view.spacing = Theme::SPACE_M;
    screen.Hide(true);
    return view;
}

} // namespace quiz
