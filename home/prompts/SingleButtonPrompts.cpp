/*
 * Holds the fixed data of the seven prompts, one constant plan per class. SingleButtonPromptView
 * reads a plan only through the virtual Plan(), so what tells one prompt from another is in these
 * rows and not in overridden steps. The values are positional: each row must keep the order in
 * which PromptPlan takes them, and a plain nullptr or std::nullopt marks a place the prompt leaves
 * empty.
 */
#include "home/prompts/SingleButtonPrompts.h"

#include "home/personalize/PersonalizePod.h"

namespace home {

using points::RewardPointType;
using S = PersonalizeState;

// The lambda captures nothing and gets the pod as its argument, so the plan can be built at
// start-up without touching any pod.
const PromptPlan BotAskGoToRewardView::PLAN{S::Reward, "personalize_ask_to_redeem_reward_text",
                                            [](PersonalizePod& pod) { pod.OnActiveReward(); }, HomeState::Reward, nullptr,
                                            "Home/Reward/Show", RewardPointType::BotReward, false};
// The one plan that fills both string places; the other six put nullptr in one of them.
const PromptPlan BotAskGoToAdviceView::PLAN{S::Advice, "personalize_ask_to_read_advice_text",
                                            [](PersonalizePod& pod) { pod.OnActiveAdvice(); }, HomeState::Stats, "Home/Stats/Show",
                                            "AdviceEnter/Stats/Enter", RewardPointType::BotAdvice, true};
const PromptPlan BotAskGoToQuizFormView::PLAN{S::QuizForm, "personalize_ask_to_do_quiz_form_text",
                                              [](PersonalizePod& pod) { pod.OnActiveQuizForm(); }, HomeState::Quiz, nullptr,
                                              "Quiz/QuizFormCategoryPanel/Open", RewardPointType::BotQuizForm, true};
const PromptPlan BotAskGoToQuizChatView::PLAN{S::QuizChat, "personalize_ask_to_do_quiz_chat_text",
                                              [](PersonalizePod& pod) { pod.OnActiveQuizChat(); }, HomeState::Quiz, nullptr,
                                              "Quiz/QuizSituationsPanel/Open", RewardPointType::BotQuizChat, true};
// Differs from the other rows in three places: no pod action, its string stands in the first of
// the two string places, and it alone gives a ninth value, which the others leave to its default.
const PromptPlan AskForDoMoodView::PLAN{S::AskForDoMood, "ask_todo_mood_text", nullptr, HomeState::Mood,
                                        "Home/Mood/Show", nullptr, RewardPointType::BotDiaryMood, false, true};
// This plan and the next carry std::nullopt where the other five name a RewardPointType.
const PromptPlan BotAskGoResumeQuizFormView::PLAN{S::ResumeQuizForm, "personalize_ask_to_resume_quiz_form_text",
                                                  [](PersonalizePod& pod) { pod.OnActiveResumeQuizForm(); }, HomeState::Quiz, nullptr,
                                                  "Quiz/QuizFormCategoryPanel/Open", std::nullopt, false};
const PromptPlan BotAskGoResumeQuizTestView::PLAN{S::ResumeQuizTest, "personalize_ask_to_resume_quiz_test_text",
                                                  [](PersonalizePod& pod) { pod.OnActiveResumeQuizTest(); }, HomeState::Quiz, nullptr,
                                                  "Quiz/QuizTestListPanel/Open", std::nullopt, false};

} // namespace home
