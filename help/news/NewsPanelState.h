#pragma once

namespace help {

// Whether the news pop-up is open.
enum class NewsPanelState {
    Close = 0,
    Open = 1,
};

} // namespace help
