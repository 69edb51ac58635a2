/*
 * Builds a simple home card out of themed buttons and keeps its greeting in step with the user
 * record. Build lays out the card and wires each button to a navigation node or to a helper that
 * opens a section; InitInPlaceOfHomePanel later finds the card again through the UI registry and
 * rewrites the greeting. The class holds no state of its own, so the two methods are tied together
 * only by the category and the object names, and Build has to run first for the greeting to be
 * found.
 */
#include "home/scene/StandInHomeCard.h"

#include "accounts/record/UserPod.h"
#include "diary/stats/StatsNavigation.h"
#include "foundation/database/PreferencesExtension.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/theme/Theme.h"
#include "help/datagate/FillDataGate.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRegistry.h"
#include "platform/ui/UIView.h"

#include <memory>
#include <string>

namespace home {

using foundation::LocalizeManager;
using foundation::Theme;
using platform::runtime::SceneObject;

namespace {
constexpr const char* NICKNAME_MARK = "{nickname}";

// Puts the nickname in place of the first mark in the localised text: "Hi {nickname}!" with the
// nickname "Sam" gives "Hi Sam!". Without a record the mark is replaced by nothing, giving "Hi !",
// so the raw mark is not shown. A text without the mark comes back unchanged.
std::string Greeting(const std::shared_ptr<accounts::UserBean>& user) {
    std::string text = LocalizeManager::GetLocalize("home_placeholder_greeting");
    const auto at = text.find(NICKNAME_MARK);
    if (at != std::string::npos) {
        text.replace(at, std::string(NICKNAME_MARK).size(), user ? user->nickName : std::string());
    }
    return text;
}

void Goto(const char* node) { foundation::HomeGraphStateController::Instance().GotoNodeByName(node); }
} // namespace

void StandInHomeCard::Build(SceneObject& canvas) {
    SceneObject& panel = Theme::Panel(canvas, HOME_CARD, CATEGORY).GetSceneObject();
    const float width = Theme::COLUMN_WIDTH;
    // BOTTOM is -746, so with a height of 514 the centre lies at -489 and the card's top edge at
    // -232.
    const float centreY = BOTTOM + HEIGHT / 2;
    Theme::Card(panel, "Card", {width, HEIGHT}, {0, centreY});
    SceneObject& card = *panel.FindChild("Card");
    // A cursor in the card's own centred coordinates, starting just below its top edge. Each row
    // is centred half its height under the cursor, which then drops by the row's height and a gap,
    // so a changed row moves the ones after it.
    float y = HEIGHT / 2 - Theme::SPACE_L;
    const float lineHeight = Theme::HEADING_SIZE * Theme::LINE_HEIGHT;
    auto& userPod = foundation::PodProvider::Instance().Get<accounts::UserPod>();
    platform::ui::Text& greeting = Theme::Label(card, "Greeting", Greeting(userPod.GetUserBean()), Theme::TextRole::Heading,
                                                {width - 2 * Theme::SPACE_XL, lineHeight}, {0, y - lineHeight / 2});
    greeting.SetBold(true);
    y -= lineHeight + Theme::SPACE_S;
    Theme::PillButton(card, MOOD_BUTTON, CATEGORY, LocalizeManager::GetLocalize("home_placeholder_mood"),
                      Theme::ButtonRole::Primary, width - 2 * Theme::SPACE_L, {0, y - Theme::PRIMARY_BUTTON_HEIGHT / 2})
        .AddListener([] { Goto("SOS/Close/Reset/Mood"); });
    y -= Theme::PRIMARY_BUTTON_HEIGHT + Theme::SPACE_S;
    struct Way {
        const char* name;
        const char* key;
        const char* node;
    };
    // The number of entries also stands in the width formula, as three gaps and four buttons, and
    // in the loop's limit. A fifth entry needs all of them changed.
    const Way ways[] = {
        {"ProfileButton", "home_placeholder_profile", "Profile/Profile/Show"},
        {"SettingsButton", "home_placeholder_settings", "Settings/Settings/Show"},
        {"RewardButton", "home_placeholder_rewards", "Reward/RewardListPanel/Show"},
        {"HistoryButton", "home_placeholder_history", "History/RedeemPanel/Show"},
    };
    const float gap = Theme::SPACE_XS;
    // With a width of 1000, a side space of 40 and a gap of 8, each button would be (1000 - 80 -
    // 24) / 4 = 224 wide, and the centres would run from -348 to 348 in steps of 232, even on both
    // sides.
    const float buttonWidth = (width - 2 * Theme::SPACE_L - 3 * gap) / 4;
    for (int i = 0; i < 4; ++i) {
        platform::ui::Button& button =
            Theme::PillButton(card, ways[i].name, CATEGORY, LocalizeManager::GetLocalize(ways[i].key),
                              Theme::ButtonRole::Secondary, buttonWidth,
                              {-width / 2 + Theme::SPACE_L + buttonWidth / 2 + i * (buttonWidth + gap),
                               y - Theme::SECONDARY_BUTTON_HEIGHT / 2});
        // Copied out of the local array, which is gone when the button is pressed; the string
        // literal it points to lives for the whole program.
        const char* node = ways[i].node;
        button.AddListener([node] { Goto(node); });
        // Four to a row: the caption size keeps each word on its button.
        if (SceneObject* label = button.GetSceneObject().FindChild("Label")) {
            label->GetComponent<platform::ui::Text>()->SetFontSize(Theme::CAPTION_SIZE);
        }
    }
    y -= Theme::SECONDARY_BUTTON_HEIGHT + gap;
    Theme::PillButton(card, QUIZ_BUTTON, CATEGORY, LocalizeManager::GetLocalize("quiz_home_entry_button"),
                      Theme::ButtonRole::Secondary, width - 2 * Theme::SPACE_L, {0, y - Theme::SECONDARY_BUTTON_HEIGHT / 2})
        .AddListener([] { Goto("Quiz/QuizTopicPanel/Open"); });
    // Where the top bar's SOS button will be: the personal-data form first when the record asks.
    constexpr float SOS_WIDTH = 320;
    // A child of the panel, not of the card, so the position is measured from the panel's centre.
    // The button's right edge keeps SAFE_MARGIN from the canvas edge.
    platform::ui::Button& sos = Theme::PillButton(
        panel, SOS_BUTTON, CATEGORY, LocalizeManager::GetLocalize("sos_home_button"), Theme::ButtonRole::Secondary,
        SOS_WIDTH, {Theme::CANVAS_WIDTH / 2 - Theme::SAFE_MARGIN - SOS_WIDTH / 2, CORNER_Y});
    // The button keeps the secondary role's shape but takes the danger colour, so its label needs
    // the light-on-colour tone set below.
    sos.GetSceneObject().GetComponent<platform::ui::Image>()->SetColor(Theme::DANGER);
    if (SceneObject* label = sos.GetSceneObject().FindChild("Label")) {
        label->GetComponent<platform::ui::Text>()->SetColor(Theme::ON_PRIMARY);
    }
    sos.AddListener([] { help::FillDataGate::OpenSOS(); });
    // Until the navigation bars lead there: the statistics, between the advice and SOS corners.
    constexpr float STATS_WIDTH = 300;
    Theme::PillButton(panel, "StatsButton", CATEGORY, LocalizeManager::GetLocalize("home_placeholder_stats"),
                      Theme::ButtonRole::Secondary, STATS_WIDTH,
                      {-30, Theme::CANVAS_HEIGHT / 2 - Theme::SAFE_MARGIN - Theme::SECONDARY_BUTTON_HEIGHT / 2})
        .AddListener([] { diary::StatsNavigation::Open(); });
    // In this case the greeting above was made without a nickname and is rewritten when the record
    // arrives. The handle guards against a label that has gone by then. A failed read is only
    // logged, and the greeting stays as it is.
    if (!userPod.GetUserBean()) {
        // Reached without a held record (a scene loaded directly): read it, without the overlay.
        platform::runtime::Handle<platform::ui::Text> text(&greeting);
        userPod.GetUserData(false)
            .Subscribe(
                [text](const std::shared_ptr<accounts::UserBean>& read) {
                    if (text) {
                        text->SetText(Greeting(read));
                    }
                },
                [](std::exception_ptr) { platform::runtime::Log::Error("HomeScene: the user record could not be read"); })
            .AddTo(greeting.GetSceneObject());
    }
}

void StandInHomeCard::InitInPlaceOfHomePanel(HomePod&) {
    foundation::PreferencesExtension::SetBool(accounts::UserPod::IS_LOGIN, true);
    // The card was built before the scene picked the text variant: greet in the picked one.
    const auto& user = foundation::PodProvider::Instance().Get<accounts::UserPod>().GetUserBean();
    // The views are searched by category and name because Build keeps no pointer to them. With no
    // such view the loop does nothing, and a card lacking its greeting label is passed over.
    for (platform::ui::UIView* view : platform::ui::UIRegistry::FindViews(CATEGORY, HOME_CARD)) {
        SceneObject* card = view->GetSceneObject().FindChild("Card");
        SceneObject* greeting = card ? card->FindChild("Greeting") : nullptr;
        if (auto* text = greeting ? greeting->GetComponent<platform::ui::Text>() : nullptr) {
            text->SetText(Greeting(user));
        }
    }
}

} // namespace home
