#pragma once

#include "foundation/navigation/IGraphStateRule.h"

#include <string>

namespace quiz {

class QuizPanelPod;

// Navigation rule "Quiz": a node word that is exactly a QuizPanelState member name sets the pod's
// state; any other word is ignored.
class QuizGraphRule : public foundation::IGraphStateRule {
public:
    static constexpr const char* PANEL_NAME = "Quiz";

    void Init() override;
    void SetState(const std::string& graphState) override;

private:
    QuizPanelPod* quizPanelPod = nullptr;
};

} // namespace quiz
