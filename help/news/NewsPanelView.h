#pragma once

#include "foundation/resources/ResourceTemplate.h"
#include "help/news/NewsBean.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/rx/SerialDisposable.h"

#include <vector>

namespace platform::ui {
class Button;
class PageIndicator;
class RectTransform;
class SwipePager;
class Toggle;
class UIView;
}

namespace help {

class NewsCellView;
class NewsPanelPod;

// The news pop-up over the home screen: the active news as pages of a swipe pager with its dots,
// links opened by a tap, and the toggle that declines the pop-up for the rest of the day. The
// home root asks for it once per start (OpenNewsPanel); ForceOpenNews opens it at any time.
class NewsPanelView : public platform::runtime::Component {
public:
    // Device preferences: 0 = declined on the day of the stamp, 1 = not declined.
    static constexpr const char* IS_OPEN_NEWS_IN_THIS_DAY = "IsOpenNewsInThisDay";
    static constexpr const char* NEWS_TIME_STAMP = "NewsTimeStamp";

    void Init();
    // The once-a-day gate.
    void OpenNewsPanel();
    void ForceOpenNews();

    // Scene fields.
    platform::runtime::Handle<platform::ui::UIView> newsPanel;
    platform::runtime::Handle<platform::ui::Button> newsCloseButton;
    foundation::ResourceTemplate<NewsCellView> newsCellView;
    platform::runtime::Handle<platform::ui::RectTransform> contentView;
    foundation::ResourceTemplate<platform::ui::Toggle> toggleTemplate;
    platform::runtime::Handle<platform::runtime::SceneObject> pagination;
    platform::runtime::Handle<platform::ui::PageIndicator> pageIndicator;
    platform::runtime::Handle<platform::ui::SwipePager> swipePager;
    platform::runtime::Handle<platform::ui::Toggle> showNextDayToggle;
    // The gap between two dots' centres.
    float dotSpacing = 48;

    bool isPanelOpenNow = false;
    NewsPanelPod* newsPanelPod = nullptr;

protected:
    void OnDestroy() override;

private:
    void Fetch();
    void BuildPages(const std::vector<NewsBean>& list);
    void Close();
    void SetPagerActive(bool active);

    // The read, and the frame after it that shows the pages.
    platform::rx::SerialDisposable fetch;
    platform::rx::SerialDisposable settle;
    bool fetching = false;
};

} // namespace help
