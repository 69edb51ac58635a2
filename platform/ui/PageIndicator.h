#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <utility>
#include <vector>

namespace platform::ui {

class SwipePager;
class Toggle;

// The dots of a SwipePager: the toggles directly under its object, dot i for page i, in one
// group (the dot of the page shown is on). A tap on a dot sends the pager to its page; a page
// turned by a drag turns its dot on. Dots may come and go: they are gathered again whenever
// their number changes. While disabled it neither follows the pager nor sends it. Main thread.
class PageIndicator : public runtime::Component {
public:
    SwipePager* Pager() const { return pager.Get(); }
    void SetPager(SwipePager* value);

    // Sends the pager (at once) and the dots to that page.
    void GoToScreen(int page);
    int DotCount() const { return static_cast<int>(dots.size()); }

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Gather();
    void ShowPage(int page);

    runtime::Handle<SwipePager> pager;
    int pagerListener = 0;
    std::vector<std::pair<runtime::Handle<Toggle>, int>> dots;
    size_t seenChildren = 0;
};

} // namespace platform::ui
