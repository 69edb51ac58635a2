/*
 * Builds the method screen in code: a header and subtitle, then three equal cards stacked down one
 * column for calling, messaging and asking to be contacted later. The constants chain every
 * vertical position to the one above it, and Build walks a running y down the cards. It also
 * creates the contact view and fills its handles, so that the view's Init, run afterwards, finds
 * the header and both messenger buttons.
 */
#include "help/messenger/SOSMethodScreen.h"

#include "foundation/localisation/LocalizeManager.h"
#include "help/call/ContactManager.h"
#include "help/messenger/SOSContactPanelView.h"
#include "help/sos/SOSLayout.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "quiz/shell/QuizLayout.h"

namespace help {

using foundation::L;
using foundation::Theme;
using platform::runtime::SceneObject;
using Layout = SOSLayout;
using Q = quiz::QuizLayout;

namespace {

constexpr float HEADER_HEIGHT = 164;
// Measured from the header's full height, not its text, so a short title leaves the subtitle where
// it is.
constexpr float SUBTITLE_Y = Layout::TITLE_Y + HEADER_HEIGHT + Theme::SPACE_XS;
constexpr float SUBTITLE_HEIGHT = 60;
constexpr float FIRST_CARD_Y = SUBTITLE_Y + SUBTITLE_HEIGHT + Theme::SPACE_L;
constexpr float CARD_GAP = Theme::SPACE_L;
constexpr float HEADING_HEIGHT = 64;
constexpr float TEXT_HEIGHT = 110;
// Exactly what a card stacks: heading 64 and text 110 make 174, then a gap, a primary button and
// the padding at both ends. A change to one part has to be matched here, or the button moves into
// the text.
constexpr float CARD_HEIGHT = 2 * Layout::PAD + HEADING_HEIGHT + TEXT_HEIGHT + Theme::SPACE_S + Theme::PRIMARY_BUTTON_HEIGHT;
constexpr float INNER = Layout::COLUMN - 2 * Layout::PAD;
// The messenger buttons: the hotline's page in blue, the counselling service's in orange.
constexpr Theme::Color MESSENGER_BLUE = Theme::PRIMARY;
constexpr Theme::Color MESSENGER_ORANGE = Theme::SECONDARY;

// A card with its heading and a line under it; gives the card.
SceneObject& ChoiceCard(SceneObject& parent, const std::string& name, const char* heading, const char* text, float y,
                        Layout::Number number = {}) {
    // Positions inside the card count from its own corner, so only the card itself uses y. The
    // number goes to the text label; cards that show none leave it at its default.
    SceneObject& card = Layout::Card(parent, name, {Layout::COLUMN, CARD_HEIGHT}, Layout::M, y);
    Layout::Label(card, "Heading", heading, Theme::TextRole::Heading, {INNER, HEADING_HEIGHT}, Layout::PAD, Layout::PAD)
        .SetBold(true);
    Layout::Label(card, "Text", text, Theme::TextRole::Body, {INNER, TEXT_HEIGHT}, Layout::PAD,
                  Layout::PAD + HEADING_HEIGHT, Theme::TEXT_SECONDARY, std::move(number))
        .SetVerticalAlignment(platform::ui::TextVerticalAlignment::Top);
    return card;
}

// The top of a primary button whose lower edge lies PAD above the card's bottom.
float ButtonY() { return CARD_HEIGHT - Layout::PAD - Theme::PRIMARY_BUTTON_HEIGHT; }

} // namespace

SOSMethodScreen::Parts SOSMethodScreen::Build(SceneObject& parent) {
    platform::ui::UIView& screen = Layout::Screen(parent, SCREEN);
    SceneObject& object = screen.GetSceneObject();
    auto& contact = object.AddComponent<SOSContactPanelView>();
    Layout::BackButton(object, BACK_BUTTON);
    Layout::CloseButton(object, CLOSE_BUTTON);
    platform::ui::Text& header = Q::LeftLabel(object, "Header", L("sos_method_title"), Theme::TextRole::Title,
                                              {Layout::COLUMN, HEADER_HEIGHT}, Layout::M, Layout::TITLE_Y);
    header.SetBold(true);
    header.SetVerticalAlignment(platform::ui::TextVerticalAlignment::Top);
    // Init later writes the chosen topic's text into this label, so the title set above shows only
    // until a topic is selected.
    contact.header = &header;
    Layout::Label(object, "Subtitle", "sos_method_subtitle", Theme::TextRole::Body, {Layout::COLUMN, SUBTITLE_HEIGHT},
                  Layout::M, SUBTITLE_Y, Theme::TEXT_SECONDARY);

    float y = FIRST_CARD_Y;
    SceneObject& call = ChoiceCard(object, "CallCard", "sos_method_call_heading", "sos_method_call_text", y,
                                   ContactManager::MentalHealthPhone);
    Layout::CallPill(call, CALL_BUTTON, "sos_method_call_button", INNER, Layout::PAD, ButtonY());
    y += CARD_HEIGHT + CARD_GAP;

    SceneObject& messenger =
        ChoiceCard(object, "MessengerCard", "sos_method_messenger_heading", "sos_method_messenger_text", y);
    // Two halves and the gap fill the inner width: were INNER 800 and the gap 20, each would be
    // 390 wide and the second would start 410 after the first.
    const float half = (INNER - Theme::SPACE_S) / 2;
    platform::ui::Button& blue = Layout::Pill(messenger, BLUE_BUTTON, "sos_messenger_mental_health_button",
                                              Theme::ButtonRole::Primary, half, Layout::PAD, ButtonY());
    // The role's colour is replaced once the pill exists; this relies on the pill carrying an
    // Image on its own object.
    blue.GetSceneObject().GetComponent<platform::ui::Image>()->SetColor(MESSENGER_BLUE);
    platform::ui::Button& orange = Layout::Pill(messenger, ORANGE_BUTTON, "sos_messenger_counselling_button",
                                                Theme::ButtonRole::Primary, half, Layout::PAD + half + Theme::SPACE_S,
                                                ButtonY());
    orange.GetSceneObject().GetComponent<platform::ui::Image>()->SetColor(MESSENGER_ORANGE);
    // The label is looked up by its child name; if that name changes, the text silently keeps the
    // role's colour.
    if (SceneObject* label = orange.GetSceneObject().FindChild("Label")) {
        label->GetComponent<platform::ui::Text>()->SetColor(Theme::TEXT_PRIMARY);
    }
    // Init adds listeners only to handles that are set, so both must be filled before it runs.
    contact.FacebookBlueLinkoutButton = &blue;
    contact.FacebookOrangeLinkoutButton = &orange;
    y += CARD_HEIGHT + CARD_GAP;

    SceneObject& later = ChoiceCard(object, "SubmitStoryCard", "sos_method_later_heading", "sos_method_later_text", y);
    // A secondary button has its own height, so the top is shifted by the difference and its lower
    // edge still lines up with the primary buttons of the other cards.
    Layout::Pill(later, SUBMIT_STORY_BUTTON, "sos_method_later_button", Theme::ButtonRole::Secondary, INNER, Layout::PAD,
                 ButtonY() + Theme::PRIMARY_BUTTON_HEIGHT - Theme::SECONDARY_BUTTON_HEIGHT);
    return {contact, later};
}

} // namespace help
