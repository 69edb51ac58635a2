/*
 * Generates one small class per prompt, each with its own static PLAN and a Plan() that returns it
 * by reference. All behaviour stays in SingleButtonPromptView, which reaches the right data by the
 * virtual call.
 */
#pragma once

#include "home/prompts/SingleButtonPromptView.h"

namespace home {

// The seven prompts of one button, each its plan.
#define HOME_SINGLE_BUTTON_PROMPT(NAME)                                                                                \
    class NAME : public SingleButtonPromptView {                                                                       \
    public:                                                                                                            \
        static const PromptPlan PLAN;                                                                                  \
        const PromptPlan& Plan() const override { return PLAN; }                                                      \
    };

// A new prompt needs a line here and a PLAN definition in the source file; without the definition
// the program does not link.
HOME_SINGLE_BUTTON_PROMPT(BotAskGoToRewardView)
HOME_SINGLE_BUTTON_PROMPT(BotAskGoToAdviceView)
HOME_SINGLE_BUTTON_PROMPT(BotAskGoToQuizFormView)
HOME_SINGLE_BUTTON_PROMPT(BotAskGoToQuizChatView)
HOME_SINGLE_BUTTON_PROMPT(AskForDoMoodView)
HOME_SINGLE_BUTTON_PROMPT(BotAskGoResumeQuizFormView)
HOME_SINGLE_BUTTON_PROMPT(BotAskGoResumeQuizTestView)

#undef HOME_SINGLE_BUTTON_PROMPT

} // namespace home
