#pragma once

// The home scene at rest with its eight prompts, the nodes the graph enters, the robot's
// interactions logged, and the pods the prompts drive.

#include "tests/home/HomeSceneFixture.h"

#include "foundation/analytics/AnalyticsService.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/providers/PodProvider.h"
#include "help/advice/AdvicePanelPod.h"
#include "home/bubble/ButtonTextBubblePod.h"
#include "home/bubble/TextBubblePod.h"
#include "home/personalize/PersonalizePod.h"
#include "home/prompts/BotAskGoToSOSAndAdviceView.h"
#include "home/prompts/PromptsBuilder.h"
#include "home/prompts/SingleButtonPrompts.h"
#include "home/state/HomePod.h"
#include "platform/graph/GraphController.h"
#include "platform/prefs/Preferences.h"

#include <algorithm>
#include <string>
#include <vector>

class PromptsFixture : public HomeSceneFixture {
protected:
    using PersonalizeState = home::PersonalizeState;

    home::PersonalizePod& Personalize() { return foundation::PodProvider::Instance().Get<home::PersonalizePod>(); }
    home::HomePod& Home() { return foundation::PodProvider::Instance().Get<home::HomePod>(); }
    home::TextBubblePod& Bubble() { return foundation::PodProvider::Instance().Get<home::TextBubblePod>(); }
    home::ButtonTextBubblePod& Choices() { return foundation::PodProvider::Instance().Get<home::ButtonTextBubblePod>(); }
    template <class T> T& Prompt() { return *runtime.Scenes().FindObjectsOfType<T>().front(); }
    // Every node the graph enters from now on.
    void RecordNodes() {
        auto* graph = runtime.Scenes().FindObjectsOfType<platform::graph::GraphController>().front();
        graph->ActiveNodeProperty()
            .AsObservable()
            .Subscribe([this](const platform::graph::GraphNode* node) {
                if (node) nodes.push_back(node->Name());
            })
            .AddTo(*graph);
    }
    bool Entered(const std::string& node) const { return std::find(nodes.begin(), nodes.end(), node) != nodes.end(); }
    std::vector<foundation::AnalyticEvent> Interactions() {
        std::vector<foundation::AnalyticEvent> found;
        for (const auto& event : foundation::AnalyticsService::Instance().RecentEvents()) {
            if (event.name == "interact_bot") found.push_back(event);
        }
        return found;
    }
    // A shown, quiet home section, as after the greeting.
    void AtRest() {
        Result(Pod().SaveLogin());
        LoadHome();
        runtime.AdvanceMillis(3500);
        Settle();
        Personalize().ChangeState(PersonalizeState::None);
        Settle();
    }

    // The suggestion offered, with its prompt on the robot.
    void Offer(PersonalizeState state) {
        Home().ChangeState(home::HomeState::Home);
        Settle();
        Personalize().ChangeState(state);
        runtime.Step();
    }
    // The frames of the prompt's two 0.1 s steps and the award's answer, a frame at a time, so a
    // popup that closes by itself is still seen.
    bool PumpUntilPopup() {
        for (int frame = 0; frame < 120; ++frame) {
            if (PointsPopupShown()) return true;
            runtime.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return PointsPopupShown();
    }

    std::vector<std::string> nodes;
};

