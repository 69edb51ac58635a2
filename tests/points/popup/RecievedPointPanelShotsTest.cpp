#include "RecievedPointPanelFixture.h"

#include "tests/platform/render/ShotsFixture.h"

namespace {

// The popup for a person to look at.
using RecievedPointPanelShotsTest = ShotsFixture<RecievedPointPanelFixture>;

TEST_F(RecievedPointPanelShotsTest, Popup) {
    auto opening = Open(15);
    Seconds(0.75);
    Shot("recieved_point_rising");
    Seconds(0.9);
    Shot("recieved_point_popup");
}

} // namespace
