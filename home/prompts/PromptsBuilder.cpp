/*
 * Builds the robot's prompts as children of the robot object and stores each in its handle on the
 * suggestion view. A shared template makes the single-button prompts, each with its own halo and
 * invisible button centred on the figure, and takes the state from the prompt class's PLAN. The
 * two-choice prompt gets neither. Building has to come before PersonalizeView::Init, which
 * initialises the prompts it finds in those handles.
 */
#include "home/prompts/PromptsBuilder.h"

#include "foundation/theme/Theme.h"
#include "home/personalize/PersonalizeView.h"
#include "home/prompts/BotAskGoToSOSAndAdviceView.h"
#include "home/prompts/SingleButtonPrompts.h"
#include "home/robot/RobotBuilder.h"
#include "home/robot/RobotView.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace home {

using foundation::Theme;
using platform::runtime::SceneObject;

namespace {

// Side of the halo's square; half of it, 80, as the corner radius turns the square into a circle.
constexpr float HALO_SIZE = 160;

// Prompt must offer a static PLAN with a state and the members effectToClick and button. The name
// serves the object, the button's analytics name and the tap target: "Reward" gives a child called
// "RewardButton".
template <class Prompt> Prompt& BuildSingleButton(SceneObject& robot, SceneObject& figures, const std::string& name) {
    SceneObject& object = robot.CreateChild(name);
    Theme::Stretch(object);
    // Read once while building, so the halo and the tap target do not follow the figure if it is
    // moved later.
    const platform::runtime::Vector2 centre = figures.GetComponent<platform::ui::RectTransform>()->AnchoredPosition();
    // Drawn over the figure's chest; the pulse grows it to 2.5 times and fades it.
    SceneObject& effectObject = object.CreateChild(PromptsBuilder::EFFECT);
    Theme::Place(effectObject, {HALO_SIZE, HALO_SIZE}, {centre.x, centre.y});
    auto& effect = effectObject.AddComponent<platform::ui::Image>();
    platform::runtime::Color halo = Theme::PRIMARY;
    halo.a = 0.45f;
    effect.SetColor(halo);
    effect.SetCornerRadius(HALO_SIZE / 2);
    // The whole figure takes the tap, drawn by nobody, over the robot's own tap target.
    SceneObject& target = object.CreateChild(name + "Button");
    // The target is smaller than the figure's box, 80% of its width and 85% of its height: a box
    // of 100 by 200 would give 80 by 170.
    Theme::Place(target, {RobotBuilder::FIGURE_SIZE.x * 0.8f, RobotBuilder::FIGURE_SIZE.y * 0.85f}, {centre.x, centre.y});
    target.AddComponent<platform::ui::Image>().SetColor({1, 1, 1, 0});
    auto& button = target.AddComponent<platform::ui::Button>();
    button.SetCategoryAndName(PromptsBuilder::CATEGORY, name);
    auto& prompt = object.AddComponent<Prompt>();
    prompt.state = Prompt::PLAN.state;
    // The prompt's OnInit builds the pulse from the effect and attaches the tap listener to the
    // button, so both are set before it runs.
    prompt.effectToClick = &effect;
    prompt.button = &button;
    return prompt;
}

} // namespace

void PromptsBuilder::Build(RobotView& robotView, PersonalizeView& personalize) {
    SceneObject& robot = robotView.GetSceneObject();
    SceneObject* figures = robot.FindChild("Figures");
    // Without the figure there is no centre to place anything on, so no prompt is built, not even
    // the two-choice one. The handles are left as they were, and PersonalizeView::Init skips empty
    // ones.
    if (!figures) {
        return;
    }
    personalize.botAskGoToRewardView = &BuildSingleButton<BotAskGoToRewardView>(robot, *figures, "Reward");
    personalize.botAskGoToAdviceView = &BuildSingleButton<BotAskGoToAdviceView>(robot, *figures, "Advice");
    personalize.botAskGoToQuizFormView = &BuildSingleButton<BotAskGoToQuizFormView>(robot, *figures, "QuizForm");
    personalize.botAskGoToQuizChatView = &BuildSingleButton<BotAskGoToQuizChatView>(robot, *figures, "QuizChat");
    personalize.botAskForDoMoodView = &BuildSingleButton<AskForDoMoodView>(robot, *figures, "AskForDoMood");
    personalize.botAskGoResumeQuizFormView =
        &BuildSingleButton<BotAskGoResumeQuizFormView>(robot, *figures, "ResumeQuizForm");
    personalize.botAskGoResumeQuizTestView =
        &BuildSingleButton<BotAskGoResumeQuizTestView>(robot, *figures, "ResumeQuizTest");
    SceneObject& choice = robot.CreateChild("SOSAndAdvice");
    auto& sosAndAdvice = choice.AddComponent<BotAskGoToSOSAndAdviceView>();
    // This class is not built from a PLAN here, so its state is set by hand.
    sosAndAdvice.state = PersonalizeState::SOSAndAdvice;
    personalize.botAskGoToSOSAndAdviceView = &sosAndAdvice;
}

} // namespace home
