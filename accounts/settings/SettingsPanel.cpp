/*
 * Builds the settings panel's objects in code and hands the finished controls to the panel's two
 * view components. Build adds both components first, then creates the title, the two cards, the
 * buttons and the version line, storing the controls the data view uses in its handles. The rows
 * share one helper for label and divider, and the switch pictures are passed on as sprite ids. The
 * name and version texts start empty and the balance at 0; nothing here calls Init, which has to
 * run after Build.
 */
#include "accounts/settings/SettingsPanel.h"

#include "accounts/settings/SettingPanelDataView.h"
#include "accounts/settings/SettingsPanelView.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/theme/Theme.h"
#include "platform/render/Image.h"
#include "platform/render/Painter.h"
#include "platform/render/SpriteStore.h"
#include "platform/render/Surface.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace accounts {

using foundation::L;
using foundation::Theme;
using platform::runtime::SceneObject;

namespace {

constexpr float PADDING = 40;
// Width left inside a card after PADDING on both sides; the rows and their contents are laid out
// against it.
constexpr float INNER_WIDTH = Theme::COLUMN_WIDTH - 2 * PADDING;
constexpr int SWITCH_WIDTH = 160;
constexpr int SWITCH_HEIGHT = 92;
constexpr float ROW_HEIGHT = 132;
constexpr Theme::Color TRACK_OFF = {0xC9 / 255.f, 0xCC / 255.f, 0xDA / 255.f, 1};

platform::render::Color RenderColor(Theme::Color c) { return {c.r, c.g, c.b, c.a}; }

// Draws a track with round ends and a knob on it. The end radius is half the height, 92 / 2 = 46,
// and the knob's radius is 46 - 8 = 38, which leaves a rim of 8 around it. The knob's centre is at
// x = 160 - 46 = 114 when on and at x = 46 when off.
uint64_t DrawSwitch(bool isOn) {
    platform::render::Surface surface(SWITCH_WIDTH, SWITCH_HEIGHT, SWITCH_WIDTH, SWITCH_HEIGHT);
    // Starts fully transparent, so what lies behind the picture shows at the track's rounded
    // corners.
    surface.Clear({0, 0, 0, 0});
    {
        // The inner block ends the painter's life before the surface is turned into an image.
        platform::render::Painter painter(surface);
        const float h = SWITCH_HEIGHT;
        painter.FillRoundedRect({0, 0, float(SWITCH_WIDTH), h}, h / 2, RenderColor(isOn ? Theme::SUCCESS : TRACK_OFF));
        const float r = h / 2 - 8;
        const float cx = isOn ? SWITCH_WIDTH - h / 2 : h / 2;
        painter.FillCircle({cx, h / 2}, r, RenderColor(Theme::CARD));
    }
    // A call adds a new sprite each time, so the ids are kept by TurnOnSprite and TurnOffSprite.
    return platform::render::SpriteStore::Add(platform::render::Image::FromSurface(surface));
}

SceneObject& Row(SceneObject& card, const std::string& name, const char* labelKey, float y, bool divider) {
    SceneObject& row = card.CreateChild(name + "Row");
    Theme::Place(row, {INNER_WIDTH, ROW_HEIGHT}, {0, y});
    // The label leaves SWITCH_WIDTH + SPACE_M free on the right for the control. Moving its centre
    // left by half of that keeps its left edge on the row's left edge.
    Theme::LineLabel(row, "Label", L(labelKey), Theme::TextRole::Body,
                     {INNER_WIDTH - SWITCH_WIDTH - Theme::SPACE_M, ROW_HEIGHT}, {-(SWITCH_WIDTH + Theme::SPACE_M) / 2, 0},
                     Theme::TEXT_PRIMARY);
    if (divider) {
        // Half a row below the centre, at y = -66, which is the row's bottom edge.
        Theme::Divider(row, INNER_WIDTH, {0, -ROW_HEIGHT / 2});
    }
    return row;
}

// A switch picture on the right of a row, tappable as a whole row.
platform::ui::Button& SwitchRow(SceneObject& card, const std::string& name, const char* labelKey, float y,
                                platform::runtime::Handle<platform::ui::Image>& image) {
    SceneObject& row = Row(card, name, labelKey, y, true);
    SceneObject& picture = row.CreateChild("Switch");
    // The centre is half the picture's width short of the row's right edge, so the two right edges
    // meet.
    Theme::Place(picture, {float(SWITCH_WIDTH), float(SWITCH_HEIGHT)}, {(INNER_WIDTH - SWITCH_WIDTH) / 2, 0});
    image = &picture.AddComponent<platform::ui::Image>();
    auto& button = row.AddComponent<platform::ui::Button>();
    button.SetCategoryAndName(SettingsPanel::CATEGORY, name);
    // Spans the row but has alpha 0, so the card stays visible behind it.
    row.AddComponent<platform::ui::Image>().SetColor({1, 1, 1, 0});
    return button;
}

// A row that opens something: its label and a chevron.
platform::ui::Button& LinkRow(SceneObject& card, const std::string& name, const char* labelKey, float y, bool divider) {
    SceneObject& row = Row(card, name, labelKey, y, divider);
    Theme::Label(row, "Chevron", "›", Theme::TextRole::Title, {80, ROW_HEIGHT}, {(INNER_WIDTH - 80) / 2, 0},
                 Theme::TEXT_SECONDARY);
    row.AddComponent<platform::ui::Image>().SetColor({1, 1, 1, 0});
    auto& button = row.AddComponent<platform::ui::Button>();
    button.SetCategoryAndName(SettingsPanel::CATEGORY, name);
    return button;
}

} // namespace

uint64_t SettingsPanel::TurnOnSprite() {
    // A function-local static is initialised on the first call only; later calls return the same
    // id without drawing.
    static const uint64_t id = DrawSwitch(true);
    return id;
}

uint64_t SettingsPanel::TurnOffSprite() {
    static const uint64_t id = DrawSwitch(false);
    return id;
}

// Both components sit on the panel object itself. The root needs its handle to the data view,
// because its Init reaches the data view through that handle alone.
SettingsPanelView& SettingsPanel::Build(SceneObject& panel) {
    auto& root = panel.AddComponent<SettingsPanelView>();
    auto& view = panel.AddComponent<SettingPanelDataView>();
    root.settingPanelDataView = &view;
    view.turnOnSprite = TurnOnSprite();
    view.turnOffSprite = TurnOffSprite();
    view.facebookPageUrl = FACEBOOK_PAGE_URL;

    Theme::Label(panel, "Title", L("settings_title"), Theme::TextRole::Title,
                 {Theme::COLUMN_WIDTH, Theme::TITLE_SIZE * Theme::LINE_HEIGHT}, {0, 800}, Theme::TEXT_PRIMARY)
        .SetBold(true);

    // The user: name and balance.
    Theme::Card(panel, "UserCard", {Theme::COLUMN_WIDTH, 260}, {0, 560});
    // The name must match the one given to Card just above, since the result is dereferenced at
    // once.
    SceneObject& userCard = *panel.FindChild("UserCard");
    platform::ui::Text& name = Theme::Label(userCard, "FullName", "", Theme::TextRole::Heading,
                                            {INNER_WIDTH, Theme::HEADING_SIZE * Theme::LINE_HEIGHT}, {0, 50});
    name.SetBold(true);
    view.fullNameText = &name;
    // The label is right-aligned and ends SPACE_S left of the centre; the number is left-aligned
    // and starts SPACE_S right of it. A longer balance therefore grows to the right and the label
    // stays put.
    Theme::Label(userCard, "PointLabel", L("settings_point_label"), Theme::TextRole::Caption, {INNER_WIDTH / 2, 50},
                 {-INNER_WIDTH / 4 - Theme::SPACE_S, -55}, Theme::TEXT_SECONDARY)
        .SetAlignment(platform::ui::TextAlignment::Right);
    platform::ui::Text& point = Theme::Label(userCard, "Point", "0", Theme::TextRole::Heading, {INNER_WIDTH / 2, 70},
                                             {INNER_WIDTH / 4 + Theme::SPACE_S, -55}, Theme::POINTS_TEXT);
    point.SetBold(true);
    point.SetAlignment(platform::ui::TextAlignment::Left);
    view.pointText = &point;

    // Switches and links.
    constexpr float CARD_HEIGHT = 2 * PADDING + 5 * ROW_HEIGHT;
    // Positions are centres, with y growing upwards. The card is 2 * 40 + 5 * 132 = 740 high, so a
    // centre of 380 - 370 = 10 puts its top edge at 380, which is 50 below the user card's bottom
    // edge at 430.
    constexpr float CARD_Y = 380 - CARD_HEIGHT / 2;
    Theme::Card(panel, "OptionsCard", {Theme::COLUMN_WIDTH, CARD_HEIGHT}, {0, CARD_Y});
    SceneObject& options = *panel.FindChild("OptionsCard");
    // Centre of row i, counted from the top: row 0 is at 370 - 40 - 66 = 264 and row 4 at 264 -
    // 528 = -264. A sixth row needs the 5 in CARD_HEIGHT raised too.
    auto rowY = [](int i) { return CARD_HEIGHT / 2 - PADDING - ROW_HEIGHT / 2 - i * ROW_HEIGHT; };
    view.musicButton = &SwitchRow(options, MUSIC_BUTTON, "settings_music_label", rowY(0), view.musicImage);
    view.soundButton = &SwitchRow(options, SOUND_BUTTON, "settings_sound_label", rowY(1), view.soundImage);
    view.RedeemHistoryButton = &LinkRow(options, REDEEM_HISTORY_BUTTON, "settings_redeem_history_label", rowY(2), true);
    view.tutorialButton = &LinkRow(options, TUTORIAL_BUTTON, "settings_tutorial_label", rowY(3), true);
    // The last row has no divider, as no row follows it.
    view.facebookButton = &LinkRow(options, FACEBOOK_BUTTON, "settings_facebook_label", rowY(4), false);

    // Puts the button's top edge SPACE_XL below the options card; the version line and the delete
    // link are placed relative to this value.
    const float logoutY = CARD_Y - CARD_HEIGHT / 2 - Theme::SPACE_XL - Theme::SECONDARY_BUTTON_HEIGHT / 2;
    view.logoutButton = &Theme::PillButton(panel, LOGOUT_BUTTON, CATEGORY, L("settings_logout_button"),
                                           Theme::ButtonRole::Secondary, Theme::COLUMN_WIDTH, {0, logoutY});
    view.VersionAppText = &Theme::Label(panel, "Version", "", Theme::TextRole::Caption, {Theme::COLUMN_WIDTH, 50},
                                        {0, logoutY - Theme::SECONDARY_BUTTON_HEIGHT / 2 - Theme::SPACE_M - 25},
                                        Theme::TEXT_SECONDARY);
    // Deleting the account is no sibling of logging out: a plain red link well below it.
    platform::ui::Button& remove =
        Theme::PillButton(panel, DELETE_ACCOUNT_BUTTON, CATEGORY, L("settings_delete_account_button"),
                          Theme::ButtonRole::Secondary, Theme::COLUMN_WIDTH / 2,
                          {0, logoutY - 2 * Theme::SECONDARY_BUTTON_HEIGHT - Theme::SPACE_XL});
    // Hides the pill's fill. If the image or the label below is not found, the button still works
    // and just keeps that part of its pill look.
    if (auto* fill = remove.GetSceneObject().GetComponent<platform::ui::Image>()) {
        fill->SetColor({1, 1, 1, 0});
    }
    if (SceneObject* label = remove.GetSceneObject().FindChild("Label")) {
        if (auto* text = label->GetComponent<platform::ui::Text>()) {
            text->SetColor(Theme::DANGER_TEXT);
            text->SetFontFamily(Theme::BODY_FONT);
            text->SetFontSize(Theme::CAPTION_SIZE);
        }
    }
    view.deleteAccountButton = &remove;
    return root;
}

} // namespace accounts
