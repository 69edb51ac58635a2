/*
 * Turns presses on the bottom tabs into navigation and keeps the highlight in step with the home
 * state. A press does not touch the highlight: it logs, goes to a graph node and may show a
 * tutorial, and the highlight changes when HomePod reports a new state. Tabs, actions and
 * selection flags share the Tab value as their index, so their orders must agree.
 */
#include "home/navbar/BottomNavigationPanelView.h"

#include "foundation/analytics/AnalyticManager.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/providers/PodProvider.h"
#include "home/state/HomePod.h"
#include "home/tutorial/TutorialsManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <optional>

namespace home {

void BottomNavigationPanelView::Init() {
    homePod = &foundation::PodProvider::Instance().Get<HomePod>();
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        if (!tabs[tab].button) continue;
        const TabAction action = ACTIONS[static_cast<size_t>(tab)];
        // Captures a copy of the action and not this, so the handler does not depend on the
        // panel's lifetime.
        tabs[tab].button->AddListener([action] {
            SentAnalyticEvent(action.type);
            foundation::HomeGraphStateController::Instance().GotoNodeByName(action.node);
            if (action.tutorial >= 0) {
                if (TutorialsManager* manager = TutorialsManager::Instance()) manager->ShowTutorials(action.tutorial, false);
            }
        });
    }
    homePod->homeState.AsObservable().Subscribe([this](HomeState state) { OnHomeState(state); }).AddTo(*this);
}

void BottomNavigationPanelView::SentAnalyticEvent(const std::string& menu_button) {
    foundation::AnalyticManager::Instance().LogEvent("click_button_menu", "type", menu_button);
}

void BottomNavigationPanelView::OnHomeState(HomeState state) {
    std::optional<Tab> on;
    switch (state) {
    case HomeState::Home: on = Home; break;
    case HomeState::Quiz: on = Quiz; break;
    case HomeState::Stats: on = Stats; break;
    case HomeState::Reward: on = Reward; break;
    case HomeState::Settings: on = Setting; break;
    // Mood belongs to no tab: on stays empty, so the loop below clears the highlight of all five.
    case HomeState::Mood: break;
    default: return; // a section entered from another keeps that one's tab
    }
    for (int tab = 0; tab < TAB_COUNT; ++tab) SetSelected(static_cast<Tab>(tab), on && *on == tab);
}

void BottomNavigationPanelView::SetSelected(Tab tab, bool isSelected) {
    // Recorded even when the tab has no visible parts, so IsSelected answers for it too.
    selected[tab] = isSelected;
    TabView& view = tabs[tab];
    if (view.text) view.text->SetColor(isSelected ? whiteColor : blackColor);
    if (view.image) view.image->SetColor(isSelected ? view.selectedSprite : view.unSelectedSprite);
    if (view.selectedBackground) view.selectedBackground->GetSceneObject().SetActive(isSelected);
}

} // namespace home
