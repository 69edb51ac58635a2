#pragma once

#include "home/state/HomeState.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <array>
#include <string>

namespace platform::ui {
class Button;
class Image;
class Text;
} // namespace platform::ui

namespace home {

class HomePod;

// The five tabs, Stats, Quiz, Home, Settings and Reward, each leading to its section (with the
// section's tutorial the first time), the tab of the section shown highlighted.
class BottomNavigationPanelView : public platform::runtime::Component {
public:
    enum Tab { Stats = 0, Quiz = 1, Home = 2, Setting = 3, Reward = 4, TAB_COUNT = 5 };
    struct TabView {
        platform::runtime::Handle<platform::ui::Button> button;
        // The tab's picture in its two looks (the selected and the unselected sprite).
        platform::runtime::Handle<platform::ui::Image> image;
        platform::runtime::Color selectedSprite{};
        platform::runtime::Color unSelectedSprite{};
        platform::runtime::Handle<platform::ui::Image> selectedBackground;
        platform::runtime::Handle<platform::ui::Text> text;
    };
    // What a tab does: its analytics "type", its node and its tutorial (-1 none).
    struct TabAction {
        const char* type;
        const char* node;
        int tutorial;
    };
    static constexpr std::array<TabAction, TAB_COUNT> ACTIONS = {{{"stats", "SOS/Close/Reset/Stats", 1},
                                                                  {"quiz", "SOS/Close/Reset/Quiz", 3},
                                                                  {"home", "DiaryMood/Close/Reset/Home", -1},
                                                                  {"setting", "SOS/Close/Reset/Settings", -1},
                                                                  {"reward", "SOS/Close/Reset/Reward", 2}}};

    void Init();
    static void SentAnalyticEvent(const std::string& menu_button);
    void SetStatsButtonSelected(bool isSelected) { SetSelected(Stats, isSelected); }
    void SetQuizButtonSelected(bool isSelected) { SetSelected(Quiz, isSelected); }
    void SetHomeButtonSelected(bool isSelected) { SetSelected(Home, isSelected); }
    void SetSettingButtonSelected(bool isSelected) { SetSelected(Setting, isSelected); }
    void SetRewardButtonSelected(bool isSelected) { SetSelected(Reward, isSelected); }
    bool IsSelected(Tab tab) const { return selected[tab]; }

    std::array<TabView, TAB_COUNT> tabs;
    HomePod* homePod = nullptr;
    platform::runtime::Color blackColor{0, 0, 0, 1};
    platform::runtime::Color whiteColor{1, 1, 1, 1};

private:
    void SetSelected(Tab tab, bool isSelected);
    void OnHomeState(HomeState state);

    std::array<bool, TAB_COUNT> selected{};
};

} // namespace home
