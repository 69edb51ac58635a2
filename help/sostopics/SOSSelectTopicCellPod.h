#pragma once

#include <string>

namespace help {

// The topic a cell shows; every SOS panel reads the chosen topic from it. A default one stands
// for "no topic chosen" (id 0, no texts).
struct SOSSelectTopicCellPod {
    int ID = 0;
    std::string HeaderText;
    std::string SubtitleText;
};

} // namespace help
