/*
 * Creates the loading screen's widgets under one root and finally stores them in the loader's
 * public handles, through which SceneLoaderWithSplash fades, updates and switches them. The root
 * itself carries the canvas and the canvas group, and everything else is a child of it.
 */
#include "foundation/loading/SceneLoaderWithSplashBuilder.h"

#include "foundation/loading/SceneLoaderWithSplash.h"
#include "foundation/loading/SkyBackgroundBuilder.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/robot/RobotFigureBuilder.h"
#include "platform/skeleton/SkeletonFigure.h"
#include "foundation/theme/Theme.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace foundation {

using platform::runtime::SceneObject;
using platform::ui::Image;

namespace {
constexpr float ROBOT_Y = 170;
constexpr float TEXT_Y = -250;
// The bar sits 120 units below the text, at -370 against -250.
constexpr float BAR_Y = -370;
constexpr float BAR_WIDTH = 640;
constexpr float BAR_HEIGHT = 28;
} // namespace

void SceneLoaderWithSplashBuilder::Build(SceneObject& root, SceneLoaderWithSplash& loader) {
    platform::ui::Canvas& canvas = root.AddComponent<platform::ui::Canvas>();
    canvas.SetSortOrder(SORT_ORDER);
    // The group sits on the root, so one alpha and one raycast flag govern the whole screen.
    platform::ui::CanvasGroup& group = platform::ui::CanvasGroup::Of(root);

    SkyBackgroundBuilder::Build(root, "Background");
    SceneObject& boy = RobotFigureBuilder::Build(root, BOY_ROBOT, foundation::BotGender::Male, {0, ROBOT_Y});
    SceneObject& girl = RobotFigureBuilder::Build(root, GIRL_ROBOT, foundation::BotGender::Female, {0, ROBOT_Y});
    // Both robots stand at the same position, so only one may be active. ShowRobot makes the real
    // choice before the screen opens.
    girl.SetActive(false);
    // The loading screen's robot waves while the next scene loads.
    for (SceneObject* robot : {&boy, &girl}) {
        // A robot without a figure is left as built, just without the wave.
        if (auto* figure = RobotFigureBuilder::FigureOf(*robot)) {
            figure->SetAnimation(0, WAVE_ANIMATION, true);
        }
    }

    platform::ui::Text& text =
        Theme::Label(root, "LoadingText", LocalizeManager::GetLocalize(LOADING_TEXT_KEY), Theme::TextRole::Heading,
                     {Theme::COLUMN_WIDTH, Theme::HEADING_SIZE * Theme::LINE_HEIGHT * 1.6f},
                     {0, TEXT_Y}, Theme::PRIMARY);

    SceneObject& track = root.CreateChild("ProgressBar");
    Theme::Place(track, {BAR_WIDTH, BAR_HEIGHT}, {0, BAR_Y});
    Image& trackImage = track.AddComponent<Image>();
    trackImage.SetColor(Theme::SECONDARY_BUTTON);
    // Half the height, 14 of 28, gives the track fully round ends; the fill uses the same radius
    // to match.
    trackImage.SetCornerRadius(BAR_HEIGHT / 2);
    SceneObject& fill = track.CreateChild("Fill");
    Image& fillImage = fill.AddComponent<Image>();
    fillImage.SetColor(Theme::PRIMARY);
    fillImage.SetCornerRadius(BAR_HEIGHT / 2);
    fillImage.SetRaycastTarget(false);
    platform::ui::ProgressBar& bar = track.AddComponent<platform::ui::ProgressBar>();
    // The fill gets no size or place here; its rect is handed to the bar instead.
    bar.SetFillRect(&platform::ui::RectTransform::Of(fill));

    // Setting loadingScreen is what tells Init that a screen exists. Init reads it and loadingText
    // right after Build returns, so both must be filled here.
    loader.loadingScreen = &root;
    loader.group = &group;
    loader.progressBar = &bar;
    loader.loadingText = &text;
    loader.boyRobot = &boy;
    loader.girlRobot = &girl;
}

} // namespace foundation
