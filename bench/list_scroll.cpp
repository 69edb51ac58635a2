// Scrolling a recycling list of 10,000 items: the cost of one frame that moves the content by
// about a screen's worth of rows and lets the list move and rebind its cells.
#include "foundation/list/BaseController.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

#include <benchmark/benchmark.h>

#include <numeric>

namespace {

using platform::runtime::SceneObject;
using platform::ui::RectTransform;

class RowCell : public foundation::BaseCell<int> {
public:
    void UpdateContent(const int& item) override { benchmark::DoNotOptimize(shown = item); }
    int shown = 0;
};

class RowList : public foundation::BaseController<int> {};

void BM_ListScroll(benchmark::State& state) {
    platform::runtime::Runtime runtime;
    SceneObject& object = runtime.CreateObject("List");
    RectTransform::Of(object).SetSizeDelta({1080, 1600});
    SceneObject& contentObject = object.CreateChild("Content");
    auto& scroll = object.AddComponent<platform::ui::ScrollView>();
    scroll.SetContent(&RectTransform::Of(contentObject));
    auto& list = object.AddComponent<RowList>();
    using Template = foundation::ResourceTemplate<foundation::BaseCell<int>>;
    list.SetCellObject(Template("Row", std::make_shared<const Template::Builder>([](SceneObject* parent) -> SceneObject& {
        SceneObject& cell = parent->CreateChild("Row");
        RectTransform::Of(cell);
        cell.AddComponent<RowCell>();
        return cell;
    })));
    std::vector<int> items(10000);
    std::iota(items.begin(), items.end(), 0);
    list.SetCellData(items);
    runtime.Step();
    RectTransform& content = RectTransform::Of(contentObject);
    const float end = content.SizeDelta().y - 1600;
    const float step = static_cast<float>(state.range(0));
    float y = 0;
    for (auto _ : state) {
        y += step;
        if (y > end) {
            y = 0;
        }
        content.SetAnchoredPosition({0, y});
        runtime.Step();
    }
    state.counters["cells"] = static_cast<double>(list.GetCells().size());
}

} // namespace

// Pixels scrolled per frame: a slow drag, a fling.
BENCHMARK(BM_ListScroll)->Arg(40)->Arg(1500)->Unit(benchmark::kMicrosecond);
