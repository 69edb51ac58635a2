// Per-frame cost of scrolling the reward list over 10,000 rewards (5,000 rows of two tiles):
// each frame moves the content, the list rebinds the rows that came round (title, cost, state,
// period text, click action, and the picture from the download cache) and the frame runs.

#include "backend/EmbeddedBackend.h"
#include "foundation/connection/FirebaseManager.h"
#include "foundation/database/DataBaseManager.h"
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/downloads/DownloadManager.h"
#include "platform/backend/Backend.h"
#include "platform/graph/Graph.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "points/catalogue/RewardListPanelPod.h"
#include "points/catalogue/RewardListPanelView.h"
#include "points/catalogue/RewardPanelView.h"
#include "points/catalogue/RewardScene.h"
#include "points/catalogue/RewardScrollView.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

// The repository, from this file's place in it.
const std::filesystem::path SOURCE = std::filesystem::path(__FILE__).parent_path().parent_path();

// The beans are built in order and then grouped by the panel's own Split2Column, so the list gets
// rows shaped as the app makes them. All beans share one image URL, so scrolling asks for the same
// picture throughout.
std::vector<points::RewardCellData> Rows(int rewards) {
    std::vector<points::RewardBean> list;
    for (int i = 0; i < rewards; ++i) {
        points::RewardBean bean;
        bean.rewardUniqueID = "reward_" + std::to_string(i);
        bean.title = "ของรางวัลหมายเลข " + std::to_string(i);
        bean.imageUrl = "https://assets.kind-companion.invalid/reward_bubble_tea.png";
        bean.redeemPoint = 10 + i % 500;
        // Stock runs from 0 to 6, so every seventh reward has none left and the tiles do not all
        // show the same state.
        bean.stock = i % 7;
        // Days stay within 1 to 28, which exist in any month: reward 27 starts on the 28th and
        // reward 28 on the 1st again.
        bean.startTime = foundation::DateTimeExtension::MakeDateTime(2024, 1, 1 + unsigned(i % 28));
        bean.endTime = foundation::DateTimeExtension::MakeDateTime(2099, 12, 31);
        list.push_back(bean);
    }
    std::vector<points::RewardCellData> rows;
    for (auto& group : points::RewardListPanelPod::Split2Column(list)) rows.push_back({std::move(group)});
    return rows;
}

void BM_RewardListScrollFrame(benchmark::State& state) {
    // mkdtemp writes the generated name over the X characters, so this must be a writable array
    // and not a pointer to a literal.
    char pattern[] = "/tmp/reward-bench-XXXXXX";
    std::filesystem::path folder = ::mkdtemp(pattern);
    {
        // The inner block destroys the runtime, the graph and the screens while the backend is
        // still installed and the folder still exists.
        platform::runtime::Runtime runtime;
        runtime.App().SetDataFolder(folder.string());
        backend::EmbeddedBackendOptions options;
        options.dataFolder = folder / "backend";
        options.seedFolder = SOURCE / "assets" / "seed";
        std::filesystem::create_directories(options.dataFolder);
        // Installed before FirebaseManager starts, and Wait holds the set-up until that start has
        // finished, so the screens are built afterwards.
        platform::backend::Backend::Install(std::make_unique<backend::EmbeddedBackend>(options));
        foundation::FirebaseManager::Instance().Init().Wait();
        foundation::DownloadManager::Instance().SetLocalAssetFolder((SOURCE / "assets" / "seed" / "images").string());
        foundation::DownloadManager::Instance().SetDataFolder((folder / "downloads").string());

        // The header's user pod stands on the local database holder.
        runtime.CreateObject("Managers").CreateChild("DataBase").AddComponent<foundation::DataBaseManager>();
        platform::graph::Graph graph;
        auto& canvas = runtime.CreateObject("Canvas");
        auto panels = points::RewardScene::Build(canvas, graph);
        panels.reward->Init();
        auto* list = panels.reward->rewardListPanelView->rewardScrollView.Get();
        canvas.FindChild("RewardScreens")->FindChild("RewardListPanel")->SetActive(true);
        // Building the 10,000 rewards and handing them to the list stays outside the timed loop,
        // as does the step that follows.
        list->InitScrollview(Rows(10000));
        runtime.Step();
        auto* content = list->GetScrollView()->Content();
        float step = 137.5f;
        for (auto _ : state) {
            auto position = content->AnchoredPosition();
            // Scrolls back and forth instead of jumping to the top, so each frame moves by the
            // same distance. The check uses the position before the move, so the content passes a
            // limit by at most one step. From 0 the upper limit of 2,997,000 is first passed after
            // 21,797 frames, at 2,997,087.5, and the next frame goes back to 2,996,950. The 5000
            // is the row count for 10,000 rewards and has to follow the argument of Rows.
            if (position.y > 5000 * 600.0f - 3000) step = -137.5f;
            if (position.y < 0) step = 137.5f;
            content->SetAnchoredPosition({position.x, position.y + step});
            runtime.Step();
        }
        // Read inside the block because the list is gone once the runtime is destroyed.
        state.counters["cells"] = double(list->GetCells().size());
    }
    // Comes after the runtime has ended and before the folder is deleted, since the backend's data
    // folder lies inside it.
    platform::backend::Backend::Uninstall();
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(BM_RewardListScrollFrame)->Unit(benchmark::kMicrosecond);
