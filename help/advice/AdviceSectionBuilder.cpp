/*
 * Builds the section's screens under one stretched root object and wires its navigation nodes.
 * Both entry nodes redirect at once to the category node. From there the back buttons lead from
 * reader to list to category to exit, and each ExitLink names the same target as its node's back
 * button. The views are filled in before they are returned, but none of them is initialised here.
 */
#include "help/advice/AdviceSectionBuilder.h"

#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/theme/Theme.h"
#include "help/advice/AdviceLayout.h"
#include "help/advice/AdvicePanelView.h"
#include "help/advicelists/AdviceCategoryListPanelView.h"
#include "help/advicelists/AdviceListPanelView.h"
#include "help/advicelists/AdviceListScreens.h"
#include "help/reader/AdviceDetailPanelView.h"
#include "help/reader/AdviceReaderScreen.h"
#include "platform/graph/Graph.h"
#include "platform/graph/GraphNode.h"
#include "platform/runtime/SceneObject.h"

namespace help {

namespace {

void Go(const char* node) { foundation::HomeGraphStateController::Instance().GotoNodeByName(node); }

void BuildGraph(platform::graph::Graph& graph) {
    const char* A = AdviceLayout::CATEGORY;
    using S = AdviceSectionBuilder;
    for (const char* entry : {S::ENTER_NODE, S::ENTER_FROM_STATS_NODE}) {
        graph.AddNode(entry).OnEnter([] { Go(S::CATEGORY_NODE); });
    }
    // The category screen is the only one these nodes show. The list and reader nodes hide it, so
    // stepping back to this node brings it up again.
    graph.AddNode(S::CATEGORY_NODE)
        .ShowOnEnter(A, AdviceListScreens::CATEGORY_SCREEN)
        .LinkOnButton(A, AdviceListScreens::CATEGORY_BACK, S::EXIT_NODE)
        .ExitLink(S::EXIT_NODE);
    // The article list and the reader show and hide themselves by the section's state.
    graph.AddNode(S::LIST_NODE)
        .HideOnEnter(A, AdviceListScreens::CATEGORY_SCREEN)
        .LinkOnButton(A, AdviceListScreens::LIST_BACK, S::CATEGORY_NODE)
        .ExitLink(S::CATEGORY_NODE);
    // The reader has two ways out: back returns to the list, while exit goes straight to EXIT_NODE
    // past the list and categories.
    graph.AddNode(S::READER_NODE)
        .HideOnEnter(A, AdviceListScreens::CATEGORY_SCREEN)
        .LinkOnButton(A, AdviceReaderScreen::BACK_BUTTON, S::LIST_NODE)
        .LinkOnButton(A, AdviceReaderScreen::EXIT_BUTTON, S::EXIT_NODE)
        .ExitLink(S::LIST_NODE);
    // Needed when leaving from the category screen itself, as no other node has hidden it by then.
    graph.AddNode(S::EXIT_NODE).HideOnEnter(A, AdviceListScreens::CATEGORY_SCREEN);
}

} // namespace

AdvicePanelView& AdviceSectionBuilder::Build(platform::runtime::SceneObject& parent, platform::graph::Graph& graph) {
    platform::runtime::SceneObject& root = parent.CreateChild("AdviceScreens");
    foundation::Theme::Stretch(root);
    auto& panel = root.AddComponent<AdvicePanelView>();
    panel.adviceCategoryListPanelView = &AdviceListScreens::BuildCategoryScreen(root);
    panel.adviceListPanelView = &AdviceListScreens::BuildListScreen(root);
    AdviceDetailPanelView& reader = AdviceReaderScreen::Build(root);
    // The reader shares the list panel's view, so the list screen must be built before this line.
    reader.advicePanelUIView = panel.adviceListPanelView->advicePanelUIView;
    panel.adviceDetailPanelView = &reader;
    BuildGraph(graph);
    return panel;
}

} // namespace help
