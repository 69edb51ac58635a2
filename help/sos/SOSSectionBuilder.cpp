/*
 * Assembles the SOS section and the personal-data form under one root and wires their screens into
 * the navigation graph. The root stays inactive while the screens are built, the root view is
 * handed its panels and the nodes are added; activating it then lets the views initialise. From
 * there control runs through the graph: buttons follow links between nodes, and each screen node
 * shows its screen on entry and hides it on exit.
 */
#include "help/sos/SOSSectionBuilder.h"

#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/theme/Theme.h"
#include "help/call/CallPanelView.h"
#include "help/call/CallScreen.h"
#include "help/contactform/ContactLaterScreens.h"
#include "help/contactform/SOSSubmitContactLaterPanelView.h"
#include "help/contactform/SOSSuccessSubmitContactLaterPanelView.h"
#include "help/datagate/FillDataPanelView.h"
#include "help/datagate/FillDataScreen.h"
#include "help/messenger/SOSContactPanelView.h"
#include "help/messenger/SOSMethodScreen.h"
#include "help/sos/SOSLayout.h"
#include "help/sos/SOSNodes.h"
#include "help/sos/SOSPanelView.h"
#include "help/sostopics/SOSSelectTopicView.h"
#include "help/sostopics/SOSTopicScreen.h"
#include "platform/graph/Graph.h"
#include "platform/graph/GraphNode.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Image.h"

#include <string>

namespace help {

using platform::graph::GraphNode;
using platform::runtime::SceneObject;

namespace {

// The controller is looked up when a node is entered, not while the graph is being built.
void Goto(const std::string& node) { foundation::HomeGraphStateController::Instance().GotoNodeByName(node); }

// A node that shows one screen over the home screen and hides it again when left.
GraphNode& ScreenNode(platform::graph::Graph& graph, const std::string& name, const std::string& screen) {
    return graph.AddNode(name).ShowOnEnter(SOSLayout::CATEGORY, screen).HideOnExit(SOSLayout::CATEGORY, screen);
}

void BuildGraph(platform::graph::Graph& graph, const std::string& home) {
    const char* S = SOSLayout::CATEGORY;
    // A pass-through node: it shows nothing itself and moves straight on to the topics, so outside
    // callers need not know the section's first screen.
    graph.AddNode(SOSNodes::OPEN).OnEnter([] { Goto(SOSNodes::SELECT_TOPIC); });
    ScreenNode(graph, SOSNodes::SELECT_TOPIC, SOSTopicScreen::SCREEN)
        .LinkOnButton(S, SOSTopicScreen::CLOSE_BUTTON, SOSNodes::CLOSE)
        .ExitLink(SOSNodes::CLOSE);
    ScreenNode(graph, SOSNodes::SELECT_METHOD, SOSMethodScreen::SCREEN)
        .LinkOnButton(S, SOSMethodScreen::BACK_BUTTON, SOSNodes::SELECT_TOPIC)
        .LinkOnButton(S, SOSMethodScreen::CLOSE_BUTTON, SOSNodes::CLOSE)
        .LinkOnButton(S, SOSMethodScreen::CALL_BUTTON, SOSNodes::SELECT_METHOD_CALL)
        .LinkOnButton(S, SOSMethodScreen::SUBMIT_STORY_BUTTON, SOSNodes::SUBMIT_STORY)
        .ExitLink(SOSNodes::SELECT_TOPIC);
    // The call screen serves two nodes, and the same back button is linked in both. Which link
    // applies depends on the current node: from EMERGENCY_CALL it returns to the topics, from
    // SELECT_METHOD_CALL to the choice of method.
    ScreenNode(graph, SOSNodes::EMERGENCY_CALL, CallScreen::SCREEN)
        .LinkOnButton(S, CallScreen::BACK_BUTTON, SOSNodes::SELECT_TOPIC)
        .LinkOnButton(S, CallScreen::CLOSE_BUTTON, SOSNodes::CLOSE)
        .ExitLink(SOSNodes::SELECT_TOPIC);
    ScreenNode(graph, SOSNodes::SELECT_METHOD_CALL, CallScreen::SCREEN)
        .LinkOnButton(S, CallScreen::BACK_BUTTON, SOSNodes::SELECT_METHOD)
        .LinkOnButton(S, CallScreen::CLOSE_BUTTON, SOSNodes::CLOSE)
        .LinkOnButton(S, CallScreen::CANCEL_SELECT_METHOD_BUTTON, SOSNodes::SELECT_METHOD)
        .ExitLink(SOSNodes::SELECT_METHOD);
    // Going back always leads to the choice of method, also when the form was opened directly by
    // topic id; that path enters SELECT_METHOD first.
    ScreenNode(graph, SOSNodes::SUBMIT_STORY, ContactLaterScreens::FORM_SCREEN)
        .LinkOnButton(S, ContactLaterScreens::BACK_BUTTON, SOSNodes::SELECT_METHOD)
        .ExitLink(SOSNodes::SELECT_METHOD);
    ScreenNode(graph, SOSNodes::SUBMIT_STORY_SUCCESS, ContactLaterScreens::SUCCESS_SCREEN)
        .LinkOnButton(S, ContactLaterScreens::DONE_BUTTON, SOSNodes::CLOSE)
        .ExitLink(SOSNodes::CLOSE);
    // home is captured as a std::string copy, so the node does not depend on the caller's buffer
    // after Build returns.
    graph.AddNode(SOSNodes::CLOSE).OnEnter([home] { Goto(home); });

    // The form is closed on the way in, so that every opening reads the record afresh.
    graph.AddNode(SOSNodes::OPEN_FILL_DATA).OnEnter([] {
        // The pod's subscribers hear only of a change. Going to the form while its state is still
        // the open one would tell them nothing, so the Close node comes first to reset it.
        Goto(SOSNodes::FILL_DATA_CLOSE);
        Goto(SOSNodes::FILL_DATA);
    });
    ScreenNode(graph, SOSNodes::FILL_DATA, FillDataScreen::SCREEN)
        .LinkOnButton(S, FillDataScreen::CLOSE_BUTTON, SOSSectionBuilder::FILL_DATA_HOME)
        .ExitLink(SOSSectionBuilder::FILL_DATA_HOME);
    // Only hides the form and stays there, which lets OPEN_FILL_DATA pass through it; going home
    // is left to FILL_DATA_HOME.
    graph.AddNode(SOSNodes::FILL_DATA_CLOSE).HideOnEnter(S, FillDataScreen::SCREEN);
    graph.AddNode(SOSSectionBuilder::FILL_DATA_HOME).OnEnter([home] { Goto(home); });
}

} // namespace

SOSSectionBuilder::Section SOSSectionBuilder::Build(SceneObject& parent, platform::graph::Graph& graph, const char* homeNode) {
    SceneObject& root = parent.CreateChild(ROOT);
    // Inactive until the roots know their panels: each initialises when first enabled.
    root.SetActive(false);
    foundation::Theme::Stretch(root);
    // Added while the root is inactive, so OnEnable waits for the activation below. If it ran
    // here, Init would find the handles empty, skip the panels and not run again.
    auto& sos = root.AddComponent<SOSPanelView>();
    sos.sosSelectTopicView = &SOSTopicScreen::Build(root);
    SOSMethodScreen::Parts method = SOSMethodScreen::Build(root);
    sos.sosContactPanelView = &method.contactPanel;
    sos.callPanelView = &CallScreen::Build(root);
    SOSSubmitContactLaterPanelView& form = ContactLaterScreens::BuildForm(root);
    // The form works with an image on the method screen's card, so the method screen has to be
    // built before this line.
    form.SubmitContactLaterIamge = method.submitStoryCard.GetComponent<platform::ui::Image>();
    sos.sosSubmitContaceLaterPanelView = &form;
    sos.sosSuccessSubmitContactLaterPanelView = &ContactLaterScreens::BuildSuccess(root);
    SceneObject& fillRoot = root.CreateChild("SOSFillData");
    foundation::Theme::Stretch(fillRoot);
    FillDataPanelView& fillData = FillDataScreen::Build(fillRoot);
    // The nodes must exist before the root is activated, since activation starts the topic load,
    // which can end in a jump to one of them.
    BuildGraph(graph, homeNode);
    root.SetActive(true);
    // Section holds references only; the views belong to their scene objects and last no longer
    // than those.
    return {sos, fillData};
}

} // namespace help
