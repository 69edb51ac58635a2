/*
 * Drives a chart component inside a running scene and checks the pixels it draws, when it replaces
 * its picture, and when it lets the old one go. A test sets options and data, calls UpdateChart,
 * and steps the runtime where a later change must be noticed. The last two tests write pictures
 * for a person to look at, and assert no more than that the snapshot succeeds.
 */
#include "ChartScene.h"
#include "MoodFixture.h"

#include "platform/render/Surface.h"
#include "platform/render/SpriteStore.h"

using platform::chart::ChartType;
using platform::render::Color;

namespace {

class ChartViewTest : public ChartScene {
protected:
    platform::render::Surface surface{1080, 1920};

    // Takes a point relative to the chart's top left corner and treats one logical unit as one
    // pixel of the 1080 by 1920 surface. The whole scene is drawn again on each call, so the
    // colour reflects the chart's present state.
    Color PixelAt(float chartX, float chartY) {
        renderer.Draw(runtime, surface);
        return surface.PixelAt(static_cast<int>(CHART_LEFT + chartX), static_cast<int>(CHART_TOP + chartY));
    }
};

// A difference of 0.02 is about 5 steps out of 255 per channel, enough for rounding in drawing.
// Alpha plays no part.
bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
}

TEST_F(ChartViewTest, DrawsTheColumnsWhereTheLayoutPutsThem) {
    chart.Options() = mood_fixture::StatsOptions();
    // Scale 0 makes each count zero, so the single value set next is the one column in the chart.
    chart.Data() = mood_fixture::History(mood_fixture::WEEKDAYS, 0);
    chart.Data().series[0].data[1].value = 2; // two Happy entries on Monday
    chart.UpdateChart();
    runtime.Step();

    platform::chart::ChartRenderer layout;
    // A separate renderer lays out the same data in a box at the origin, so its rectangles are
    // already in the chart-relative units that PixelAt expects.
    auto geometry = layout.LayoutColumns(chart.Data(), chart.Options(), {0, 0, CHART_WIDTH, CHART_HEIGHT});
    ASSERT_EQ(geometry.Segments().size(), 1u);
    // A quarter up the column: clear of the grid line at 1.
    const platform::render::Rect& column = geometry.Segments()[0].rect;
    platform::render::Point inside{column.Center().x, column.Bottom() - column.height * 0.25f};
    EXPECT_TRUE(Near(PixelAt(inside.x, inside.y), Color::FromHex(mood_fixture::COLOURS[0])));
    // Sunday's slot, at the same height, is the card.
    float sunday = geometry.Plot().x + geometry.Plot().width / 14.0f;
    // Seven slots share the plot's width, so a fourteenth of it is the middle of the first slot.
    EXPECT_TRUE(Near(PixelAt(sunday, inside.y), Color::White()));
}

TEST_F(ChartViewTest, RedrawsOnUpdateLabelChangeAndResizeOnly) {
    chart.Options().type = ChartType::Radar;
    chart.Data().categories = {"การดูแลตัวเอง", "การนอนหลับ", "ผลรวม"};
    chart.Data().series = {{"score", true, {{60, true}, {120, true}, {90, true}}}};
    // Id 0 stands for no picture yet; UpdateChart draws at once, without waiting for a step.
    EXPECT_EQ(chart.SpriteId(), 0u);
    chart.UpdateChart();
    uint64_t first = chart.SpriteId();
    ASSERT_NE(platform::render::SpriteStore::Get(first), nullptr);
    ASSERT_EQ(chart.AxisLabels().size(), 3u);
    EXPECT_EQ(chart.AxisLabels()[2].text, "ผลรวม");

    // Data changed but not asked for: the picture stays.
    chart.Data().series[0].data[0].value = 10;
    runtime.Step();
    EXPECT_EQ(chart.SpriteId(), first);

    chart.AxisLabels()[0].color = Color::FromHex("#F0506E");
    // A changed axis label is picked up by the step alone, unlike changed data, which waits for
    // UpdateChart.
    runtime.Step();
    uint64_t recoloured = chart.SpriteId();
    EXPECT_NE(recoloured, first);
    EXPECT_EQ(platform::render::SpriteStore::Get(first), nullptr) << "the old picture is let go";

    platform::ui::RectTransform::Of(chart.GetSceneObject()).SetSizeDelta({600, 600});
    runtime.Step();
    EXPECT_NE(chart.SpriteId(), recoloured);
    // The new picture takes its width from the resized rectangle, 600 in place of 920.
    EXPECT_EQ(platform::render::SpriteStore::Get(chart.SpriteId())->Width(), 600);

    // The id is copied out first, because the chart must not be asked for it once its object is
    // destroyed.
    uint64_t last = chart.SpriteId();
    chart.GetSceneObject().Destroy();
    runtime.Step();
    EXPECT_EQ(platform::render::SpriteStore::Get(last), nullptr);
}

TEST_F(ChartViewTest, StatisticsShots) {
    chart.Options() = mood_fixture::StatsOptions();
    chart.Data() = mood_fixture::History(mood_fixture::WEEKDAYS, 1);
    chart.UpdateChart();
    Shot("weekly");

    chart.Data() = mood_fixture::History(mood_fixture::Weeks(6), 4, 11);
    chart.UpdateChart();
    Shot("monthly-six-weeks");

    chart.Data() = mood_fixture::History(mood_fixture::WEEKDAYS, 0);
    // With counts of zero this picture shows the empty message.
    chart.UpdateChart();
    Shot("weekly-empty");
}

TEST_F(ChartViewTest, RadarShots) {
    chart.Options().type = ChartType::Radar;
    chart.Options().axisMax = 150;
    chart.Options().tickStep = 50;
    chart.Data().categories = {"การดูแลตัวเอง", "การนอนหลับ", "ผลรวม"};
    chart.Data().series = {{"score", true, {{60, true}, {120, true}, {77.5, true}}}};
    chart.UpdateChart();
    // The label is recoloured after UpdateChart, which fills the label list from the categories;
    // the step that follows redraws the chart before the picture is taken.
    chart.AxisLabels()[1].color = Color::FromHex("#F0506E");
    runtime.Step();
    Shot("radar-sum-axis");

    chart.Data().categories = {"ความเครียด", "มิตรภาพ", "การนอนหลับ", "การดูแลตัวเอง", "อารมณ์โดยรวมในแต่ละวัน"};
    chart.Data().series = {{"score", true, {{40, true}, {90, true}, {150, true}, {75, true}, {100, true}}}};
    chart.UpdateChart();
    Shot("radar-five");
}

} // namespace
