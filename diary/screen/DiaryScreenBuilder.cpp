/*
 * Builds the diary's scene objects in code and links them to the navigation graph. Build lays down
 * a dim layer, then the mood card, the note card and the one-more-mood button; each step's helper
 * returns its view for DiaryMoodPanelView to hold. Cards are laid out from the top down with a
 * running y measured from the card's centre. Graph nodes refer to panels and buttons by category
 * and name, so the strings set on an object and those given to a node must agree. The step views
 * are not started here; DiaryMoodPanelView::Init does that.
 */
#include "diary/screen/DiaryScreenBuilder.h"

#include "diary/entries/DiaryEmotionList.h"
#include "diary/mood/DiaryEmoticonButtonPod.h"
#include "diary/mood/DiaryEmoticonView.h"
#include "diary/note/DiaryNoteBubbleView.h"
#include "diary/note/DiaryNoteCellView.h"
#include "diary/screen/DiaryMoodPanelView.h"
#include "diary/thanks/DiaryThankyouPanel.h"
#include "foundation/input/InputFieldTouchArea.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/localisation/LocalizedText.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/resources/SpriteLoading.h"
#include "foundation/resources/SpriteAsset.h"
#include "foundation/robot/RobotFigureBuilder.h"
#include "foundation/theme/Theme.h"
#include "platform/graph/Graph.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichInputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"

#include <string>

namespace diary {

using foundation::L;
using foundation::Theme;
using platform::runtime::SceneObject;
using platform::runtime::Vector2;
using platform::ui::RectTransform;

namespace {
constexpr float CARD_WIDTH = Theme::COLUMN_WIDTH;
// As tall as its content: the close button, title, date, robot and three rows of moods.
constexpr float MOOD_CARD_HEIGHT = 1456;
// The same: mood, title, reason list, note field and the submit button below it.
constexpr float NOTE_CARD_HEIGHT = 1436;
// Twelve moods in four columns fill the three rows that MOOD_CARD_HEIGHT allows for; a thirteenth
// would open a fourth row, and the card would have to grow.
constexpr int MOOD_COLUMNS = 4;
constexpr float MOOD_CELL_WIDTH = 220;
constexpr float MOOD_CELL_HEIGHT = 236;
constexpr float MOOD_ICON = 150;
constexpr int REASON_COLUMNS = 2;
constexpr float REASON_CELL_HEIGHT = 112;
constexpr float REASON_ICON = 72;
constexpr float REASON_LIST_HEIGHT = 600;
constexpr int NOTE_LINES = 4;
// Exactly NOTE_LINES lines of body text. The listener on the note field compares against the same
// constant, so the visible height and the switch of alignment stay in step.
constexpr float NOTE_FIELD_HEIGHT = NOTE_LINES * Theme::BODY_SIZE * Theme::LINE_HEIGHT;
constexpr float SMALL_BUTTON_WIDTH = 200;
// The selected reason: the primary colour's pale tint behind an icon in the primary colour.
constexpr platform::runtime::Color CELL_FILL = {0xF4 / 255.f, 0xF6 / 255.f, 0xFB / 255.f, 1};

// Icons are resource keys; the picture arrives from the resource manager.
void LoadSprite(platform::ui::Image& image, const std::string& key) { foundation::LoadSpriteInto(image, key, "Diary"); }

// Makes an image that keeps its proportions inside the given box. It takes no raycasts, so a press
// on a cell's icon is left to the cell's own button.
platform::ui::Image& Picture(SceneObject& parent, const std::string& name, Vector2 size, Vector2 at) {
    SceneObject& object = parent.CreateChild(name);
    Theme::Place(object, size, at);
    auto& image = object.AddComponent<platform::ui::Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// Makes the frame shared by the mood and note steps: a named panel with a card in its middle. Both
// callers look the card up as "Card" and dereference the result at once, so the name must stay the
// same in all three places.
platform::ui::UIView& StepPanel(SceneObject& root, const char* name, float cardHeight) {
    platform::ui::UIView& view = Theme::Panel(root, name, DiaryScreenBuilder::CATEGORY);
    view.SetShowAnimation(platform::ui::UIViewAnimation::FadeMove({0, -80}));
    view.SetHideAnimation(platform::ui::UIViewAnimation::FadeMove({0, -80}));
    Theme::Card(view.GetSceneObject(), "Card", {CARD_WIDTH, cardHeight});
    // Both steps begin hidden; the ShowOnEnter entries of their graph nodes bring them up.
    view.Hide(true);
    return view;
}

// Places a small button in an upper corner of a card: side -1 is left, 1 is right. Half the card
// minus SPACE_L minus half the button gives the button's centre, which leaves SPACE_L between its
// edges and the card's.
platform::ui::Button& CornerButton(SceneObject& card, const char* name, const std::string& label, float cardHeight,
                                   float side) {
    return Theme::PillButton(card, name, DiaryScreenBuilder::CATEGORY, label, Theme::ButtonRole::Secondary,
                             SMALL_BUTTON_WIDTH,
                             {side * (CARD_WIDTH / 2 - Theme::SPACE_L - SMALL_BUTTON_WIDTH / 2),
                              cardHeight / 2 - Theme::SPACE_L - Theme::SECONDARY_BUTTON_HEIGHT / 2});
}

DiaryEmoticonView& BuildMoodStep(SceneObject& root, platform::graph::Graph& nodes) {
    platform::ui::UIView& panel = StepPanel(root, DiaryScreenBuilder::EMOTICON_PANEL, MOOD_CARD_HEIGHT);
    SceneObject& card = *panel.GetSceneObject().FindChild("Card");
    auto& view = panel.GetSceneObject().AddComponent<DiaryEmoticonView>();
    // y starts at the centre line of the corner button. The step below moves it to SPACE_M under
    // that button, and from there on y is the top edge of the next element. Elements are placed by
    // their centre, hence the repeated "y - height / 2" before y moves down by the full height.
    float y = MOOD_CARD_HEIGHT / 2 - Theme::SPACE_L - Theme::SECONDARY_BUTTON_HEIGHT / 2;
    CornerButton(card, DiaryScreenBuilder::CLOSE_BUTTON, L("diary_close_button"), MOOD_CARD_HEIGHT, 1);
    y -= Theme::SECONDARY_BUTTON_HEIGHT / 2 + Theme::SPACE_M;
    const float titleHeight = Theme::TITLE_SIZE * Theme::LINE_HEIGHT;
    platform::ui::Text& title = Theme::Label(card, "Title", L("diary_mood_title"), Theme::TextRole::Title,
                                             {CARD_WIDTH - 2 * Theme::SPACE_XL, titleHeight}, {0, y - titleHeight / 2});
    title.SetBold(true);
    // The robot asks in the variant the home scene picks after this is built.
    title.GetSceneObject().AddComponent<foundation::LocalizedText>().key = "diary_mood_title";
    y -= titleHeight;
    const float dateHeight = Theme::BODY_SIZE * Theme::LINE_HEIGHT;
    // The label is created empty and handed to the view, since the date is not known to the
    // builder.
    view.dateText = &Theme::Label(card, "Date", "", Theme::TextRole::Body, {CARD_WIDTH - 2 * Theme::SPACE_XL, dateHeight},
                                  {0, y - dateHeight / 2}, Theme::TEXT_SECONDARY);
    y -= dateHeight + Theme::SPACE_S;
    const Vector2 robotSize{260, 360};
    // Both figures take the same place and size, so just one may be active at a time. The male one
    // is left active and the female one is switched off until something chooses between them.
    view.maleFigure = &foundation::RobotFigureBuilder::Build(card, "MaleRobot", foundation::BotGender::Male,
                                                             {0, y - robotSize.y / 2}, robotSize);
    view.femaleFigure = &foundation::RobotFigureBuilder::Build(card, "FemaleRobot", foundation::BotGender::Female,
                                                               {0, y - robotSize.y / 2}, robotSize);
    view.femaleFigure->SetActive(false);
    y -= robotSize.y + Theme::SPACE_M;

    // AddNode comes before the loop because each mood button adds its own link to this node.
    platform::graph::GraphNode& node = nodes.AddNode(DiaryScreenBuilder::EMOTICON_NODE);
    const auto& moods = DiaryEmotionList::Asset().DiaryEmotionDataList;
    for (size_t i = 0; i < moods.size(); ++i) {
        // Moods fill the grid row by row in list order: index 5 gives column 1 and row 1, the
        // second cell of the second row.
        const int column = static_cast<int>(i) % MOOD_COLUMNS;
        const int row = static_cast<int>(i) / MOOD_COLUMNS;
        const std::string name = DiaryScreenBuilder::MOOD_BUTTON_PREFIX + ToString(moods[i].state);
        SceneObject& cell = card.CreateChild(name);
        // Subtracting (4 - 1) / 2 = 1.5 centres the grid: columns 0 to 3 sit at -1.5, -0.5, 0.5
        // and 1.5 steps from the middle. Rows go down from y, which stays fixed during the loop.
        Theme::Place(cell, {MOOD_CELL_WIDTH, MOOD_CELL_HEIGHT},
                     {(column - (MOOD_COLUMNS - 1) / 2.0f) * (MOOD_CELL_WIDTH + Theme::SPACE_S),
                      y - MOOD_CELL_HEIGHT / 2 - row * (MOOD_CELL_HEIGHT + Theme::SPACE_S)});
        auto& fill = cell.AddComponent<platform::ui::Image>();
        fill.SetColor(CELL_FILL);
        fill.SetCornerRadius(Theme::CARD_RADIUS);
        auto& button = cell.AddComponent<platform::ui::Button>();
        // The button carries the same name as its scene object, and LinkOnButton below uses it
        // too. The name is built from the mood's state, so two entries with one state would share
        // a name.
        button.SetCategoryAndName(DiaryScreenBuilder::CATEGORY, name);
        // The state is stored on the cell itself, so a press can be traced to its mood without
        // relying on the button's position in the list.
        cell.AddComponent<DiaryEmoticonButtonPod>().EmoticonState = moods[i].state;
        LoadSprite(Picture(cell, "Icon", {MOOD_ICON, MOOD_ICON}, {0, 30}), moods[i].emotePath);
        Theme::Label(cell, "Name", L(moods[i].emoteText), Theme::TextRole::Caption,
                     {MOOD_CELL_WIDTH - Theme::SPACE_XS, Theme::CAPTION_SIZE * Theme::LINE_HEIGHT}, {0, -78});
        view.diaryEmoticonButtonList.emplace_back(cell.GetComponent<DiaryEmoticonButtonPod>());
        // Whichever mood is pressed, the graph goes to the same note step; the chosen mood is not
        // part of the link.
        node.LinkOnButton(DiaryScreenBuilder::CATEGORY, name, DiaryScreenBuilder::NOTE_NODE);
    }
    // The node shows its own panel and also hides the note panel, because the note step's Back
    // button leads here as well.
    node.LinkOnButton(DiaryScreenBuilder::CATEGORY, DiaryScreenBuilder::CLOSE_BUTTON, DiaryScreenBuilder::LEAVE_NODE)
        .ShowOnEnter(DiaryScreenBuilder::CATEGORY, DiaryScreenBuilder::EMOTICON_PANEL)
        .HideOnEnter(DiaryScreenBuilder::CATEGORY, DiaryScreenBuilder::NOTE_PANEL)
        .ExitLink(DiaryScreenBuilder::LEAVE_NODE);
    return view;
}

// Makes one reason cell and appends it to the list's content. The cell's place follows from the
// number of children already there, so the parent must hold nothing but reason cells. Icon, text
// and press handling are filled in later by DiaryNoteCellView::Init.
DiaryNoteCellView& BuildReasonCell(SceneObject& parent) {
    // Read before CreateChild, which would raise the count: the first cell has to be number 0.
    const size_t index = parent.ChildCount();
    // Two cells and the one gap between them add up to the list's width, the card less SPACE_XL on
    // both sides. The formula takes off a single gap, so it fits two columns only.
    const float width = (CARD_WIDTH - 2 * Theme::SPACE_XL - Theme::SPACE_S) / REASON_COLUMNS;
    const std::string name = DiaryScreenBuilder::REASON_CELL_PREFIX + std::to_string(index);
    SceneObject& cell = parent.CreateChild(name);
    RectTransform& rect = Theme::Place(cell, {width, REASON_CELL_HEIGHT});
    // Anchor and pivot are both the top left corner, so positions count from the content's top
    // left, and rows go down with a negative y. Index 3 lands in column 1, row 1.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({static_cast<float>(index % REASON_COLUMNS) * (width + Theme::SPACE_S),
                              -static_cast<float>(index / REASON_COLUMNS) * (REASON_CELL_HEIGHT + Theme::SPACE_S)});
    // The content grows with its rows.
    const size_t rows = index / REASON_COLUMNS + 1;
    // Index 2 opens the second row and makes the content two rows high; index 3 sets the same
    // height again. Each row counts with its gap, so one gap remains under the last row.
    RectTransform::Of(parent).SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                                        rows * (REASON_CELL_HEIGHT + Theme::SPACE_S));
    auto& background = cell.AddComponent<platform::ui::Image>();
    // Half the cell's height as radius gives fully round ends.
    background.SetCornerRadius(REASON_CELL_HEIGHT / 2);
    auto& button = cell.AddComponent<platform::ui::Button>();
    button.SetCategoryAndName(DiaryScreenBuilder::CATEGORY, name);
    auto& view = cell.AddComponent<DiaryNoteCellView>();
    view.cellBackgroundImage = &background;
    view.diaryNoteUIButton = &button;
    // Half the icon's width is added because the picture is placed by its centre; its left edge
    // then lies SPACE_M inside the cell.
    view.iconImage = &Picture(cell, "Icon", {REASON_ICON, REASON_ICON},
                              {-width / 2 + Theme::SPACE_M + REASON_ICON / 2, 0});
    view.diaryNoteText = &Theme::LineLabel(cell, "Name", "", Theme::TextRole::Body,
                                           {width - REASON_ICON - 3 * Theme::SPACE_M, REASON_CELL_HEIGHT},
                                           {REASON_ICON / 2 + Theme::SPACE_S, 0});
    // Despite their names these two are colours for the background. They are only stored here: the
    // cell takes them on when Init subscribes to the selection state, so they must be set before
    // Init.
    view.selectorSprite = Theme::SECONDARY_BUTTON;
    view.unSelectorSprite = CELL_FILL;
    view.selectIconColor = Theme::PRIMARY;
    view.unSelectedIconColor = Theme::TEXT_SECONDARY;
    return view;
}

// Builds the second card: mood picture, scrolling reason list, note field and submit button. The
// list is left without cells, as the reasons arrive later through DiaryNoteBubbleView.
DiaryNoteBubbleView& BuildNoteStep(SceneObject& root, platform::graph::Graph& nodes) {
    platform::ui::UIView& panel = StepPanel(root, DiaryScreenBuilder::NOTE_PANEL, NOTE_CARD_HEIGHT);
    SceneObject& card = *panel.GetSceneObject().FindChild("Card");
    auto& view = panel.GetSceneObject().AddComponent<DiaryNoteBubbleView>();
    // Back and Close share the top line, left and right, so y starts directly under the card's
    // margin and the mood picture fits between them.
    CornerButton(card, DiaryScreenBuilder::BACK_BUTTON, L("diary_back_button"), NOTE_CARD_HEIGHT, -1);
    CornerButton(card, DiaryScreenBuilder::CLOSE_BUTTON, L("diary_close_button"), NOTE_CARD_HEIGHT, 1);
    float y = NOTE_CARD_HEIGHT / 2 - Theme::SPACE_L;
    const float header = 180;
    view.headerEmoticonImage = &Picture(card, "Mood", {header, header}, {0, y - header / 2});
    y -= header + Theme::SPACE_S;
    const float titleHeight = Theme::HEADING_SIZE * Theme::LINE_HEIGHT;
    Theme::Label(card, "ReasonTitle", L("diary_reason_title"), Theme::TextRole::Heading,
                 {CARD_WIDTH - 2 * Theme::SPACE_XL, titleHeight}, {0, y - titleHeight / 2})
        .SetBold(true);
    y -= titleHeight + Theme::SPACE_S;

    const float listWidth = CARD_WIDTH - 2 * Theme::SPACE_XL;
    SceneObject& list = card.CreateChild("ReasonList");
    Theme::Place(list, {listWidth, REASON_LIST_HEIGHT}, {0, y - REASON_LIST_HEIGHT / 2});
    // The mask cuts off rows outside the list's box. Six rows of 112 already come to 672, more
    // than the 600 available, even before the gaps.
    list.AddComponent<platform::ui::RectMask>();
    auto& scroll = list.AddComponent<platform::ui::ScrollView>();
    SceneObject& content = list.CreateChild("Content");
    RectTransform& contentRect = RectTransform::Of(content);
    // The content spans the list's width and hangs from its top edge. With a size delta of zero it
    // has no height of its own until BuildReasonCell makes room for a row, and the top pivot lets
    // it grow downwards.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, 0});
    contentRect.SetAnchoredPosition({0, 0});
    scroll.SetContent(&contentRect);
    view.reasonScrollRect = &scroll;
    view.cellParent = &content;
    // The function is stored, not called: the view receives it together with cellParent, so cells
    // can be made once the number of reasons is known.
    view.cellTemplate = BuildReasonCell;
    y -= REASON_LIST_HEIGHT + Theme::SPACE_M;

    const float captionHeight = Theme::BODY_SIZE * Theme::LINE_HEIGHT;
    Theme::LineLabel(card, "NoteTitle", L("diary_note_title"), Theme::TextRole::Body, {listWidth, captionHeight},
                     {0, y - captionHeight / 2}, Theme::TEXT_SECONDARY);
    y -= captionHeight + Theme::SPACE_XS;
    SceneObject& fieldObject = card.CreateChild("Note");
    // The box is the four text lines plus SPACE_M above and below. Its centre therefore lies half
    // the text height and one SPACE_M under y, which is half the full box.
    Theme::Place(fieldObject, {listWidth, NOTE_FIELD_HEIGHT + 2 * Theme::SPACE_M}, {0, y - NOTE_FIELD_HEIGHT / 2 - Theme::SPACE_M});
    auto& fill = fieldObject.AddComponent<platform::ui::Image>();
    fill.SetColor(CELL_FILL);
    fill.SetCornerRadius(Theme::SPACE_M);
    fieldObject.AddComponent<platform::ui::RectMask>();
    auto& field = fieldObject.AddComponent<platform::ui::RichInputField>();
    const Vector2 textSize{listWidth - 2 * Theme::SPACE_M - Theme::SPACE_S, NOTE_FIELD_HEIGHT};
    // Text and placeholder share one size and the same top left alignment, so the first typed
    // letter appears where the hint began.
    platform::ui::Text& text = Theme::Label(fieldObject, "Text", "", Theme::TextRole::Body, textSize);
    text.SetAlignment(platform::ui::TextAlignment::Left);
    text.SetVerticalAlignment(platform::ui::TextVerticalAlignment::Top);
    platform::ui::Text& placeholder =
        Theme::Label(fieldObject, "Placeholder", L("diary_note_placeholder"), Theme::TextRole::Body, textSize, {},
                     Theme::TEXT_DISABLED);
    placeholder.SetAlignment(platform::ui::TextAlignment::Left);
    placeholder.SetVerticalAlignment(platform::ui::TextVerticalAlignment::Top);
    field.SetTextComponent(&text);
    field.SetPlaceholder(&placeholder);
    // A note that fits reads from the top; a longer one keeps its newest line in sight.
    platform::runtime::Handle<platform::ui::Text> noteText(&text);
    // The listener holds a handle rather than a reference and tests it, because the text object
    // may be gone when a change is reported.
    field.OnValueChanged().AddListener([noteText](const std::string&) {
        if (noteText) {
            // Four lines stay aligned to the top; a fifth switches to the bottom, and deleting
            // back to four switches to the top again.
            noteText->SetVerticalAlignment(noteText->LineCount() > NOTE_LINES ? platform::ui::TextVerticalAlignment::Bottom
                                                                             : platform::ui::TextVerticalAlignment::Top);
        }
    });
    // The field starts disabled beneath a touch area of the same size, which is given both the
    // field and a button of its own.
    field.SetEnabled(false);
    SceneObject& areaObject = fieldObject.CreateChild("TouchArea");
    Theme::Stretch(areaObject);
    // The area stays inactive while its parts are added, so that InputFieldTouchArea already has
    // its button and field when the object is activated below.
    areaObject.SetActive(false);
    // White with alpha 0: the area covers the field without hiding the text under it.
    areaObject.AddComponent<platform::ui::Image>().SetColor({1, 1, 1, 0});
    auto& areaButton = areaObject.AddComponent<platform::ui::Button>();
    areaButton.SetCategoryAndName(DiaryScreenBuilder::CATEGORY, DiaryScreenBuilder::NOTE_FIELD);
    auto& touchArea = areaObject.AddComponent<foundation::InputFieldTouchArea>();
    touchArea.button = &areaButton;
    touchArea.field = &field;
    areaObject.SetActive(true);
    SceneObject& bar = fieldObject.CreateChild("Scrollbar");
    RectTransform& barRect = Theme::Place(bar, {8, NOTE_FIELD_HEIGHT * 0.6f});
    // Anchored to the middle of the field's right edge, so the bar keeps its inset of SPACE_S
    // whatever the field's width.
    barRect.SetAnchors({1, 0.5f}, {1, 0.5f});
    barRect.SetAnchoredPosition({-Theme::SPACE_S, 0});
    auto& barImage = bar.AddComponent<platform::ui::Image>();
    barImage.SetColor(Theme::TEXT_DISABLED);
    barImage.SetCornerRadius(4);
    // Hidden at first; the view gets a pointer to the bar and can turn it on.
    bar.SetActive(false);
    view.noteInputField = &field;
    view.inputFieldScrollbar = &bar;

    // Measured from the card's bottom edge and not from y, so the button keeps its margin of
    // SPACE_L there even if the elements above change height.
    view.submitButton = &Theme::PillButton(card, DiaryScreenBuilder::SUBMIT_BUTTON, DiaryScreenBuilder::CATEGORY,
                                           L("diary_submit_button"), Theme::ButtonRole::Primary, listWidth,
                                           {0, -NOTE_CARD_HEIGHT / 2 + Theme::SPACE_L + Theme::PRIMARY_BUTTON_HEIGHT / 2});
    // Requests every mood's picture ahead of time for the header of this card. A picture that
    // fails to load is simply left out of the list, without a message.
    for (const DiaryEmotionData& mood : DiaryEmotionList::Asset().DiaryEmotionDataList) {
        platform::runtime::Handle<DiaryNoteBubbleView> target(&view);
        const DiaryEmoticonState state = mood.state;
        foundation::ResourceManager::Instance()
            .LoadObservable<foundation::SpriteAsset>(mood.emotePath)
            .Subscribe([target, state](const foundation::SpriteAsset& sprite) {
                if (target) {
                    // Entries are added as pictures arrive, which need not be the order of the
                    // moods. Each carries its state, so look an icon up by state and never by
                    // index.
                    target->emoticonIconList.push_back({sprite.path, state});
                }
            }, [](std::exception_ptr) {})
            .AddTo(view);
    }
    // Mirrors the mood node: it shows the note panel and hides the other. Both cards have a button
    // named "Close", and both nodes send it to LEAVE_NODE, so the shared name leads to one result.
    // Submit gets no link here.
    nodes.AddNode(DiaryScreenBuilder::NOTE_NODE)
        .ShowOnEnter(DiaryScreenBuilder::CATEGORY, DiaryScreenBuilder::NOTE_PANEL)
        .HideOnEnter(DiaryScreenBuilder::CATEGORY, DiaryScreenBuilder::EMOTICON_PANEL)
        .LinkOnButton(DiaryScreenBuilder::CATEGORY, DiaryScreenBuilder::BACK_BUTTON, DiaryScreenBuilder::EMOTICON_NODE)
        .LinkOnButton(DiaryScreenBuilder::CATEGORY, DiaryScreenBuilder::CLOSE_BUTTON, DiaryScreenBuilder::LEAVE_NODE)
        .ExitLink(DiaryScreenBuilder::EMOTICON_NODE);
    return view;
}

// Builds the one-more-mood button and the ring behind it directly on the root, without a card or a
// step panel. Ring and button share the centre {0, y}, so the halo spreads evenly.
DiaryThankyouPanel& BuildThankYouStep(SceneObject& root, float y) {
    // The ring pulses out from behind the button; at its widest it is half as big again as the
    // button, a halo that stays clear of the robot above and the prompts below.
    constexpr Vector2 BUTTON{560, Theme::PRIMARY_BUTTON_HEIGHT};
    constexpr float WIDEST = 1.5f;
    // Dividing by PULSE_SCALE makes the ring reach its widest size when scaled by that factor: 560
    // * 1.5 = 840 wide, whatever the scale is. Changing PULSE_SCALE alters the resting size, not
    // the widest.
    const Vector2 ringSize{BUTTON.x * WIDEST / DiaryThankyouPanel::PULSE_SCALE, BUTTON.y * WIDEST / DiaryThankyouPanel::PULSE_SCALE};
    // The ring is created before the button so that the button is drawn over it.
    SceneObject& ring = root.CreateChild("MoodAgainPulse");
    Theme::Place(ring, ringSize, {0, y});
    auto& panel = ring.AddComponent<DiaryThankyouPanel>();
    SceneObject& effect = ring.CreateChild("Effect");
    Theme::Stretch(effect);
    auto& glow = effect.AddComponent<platform::ui::Image>();
    glow.SetColor(Theme::SECONDARY);
    glow.SetCornerRadius(ringSize.y / 2);
    // The glow extends past the button, so it must not catch presses meant for what lies around
    // it.
    glow.SetRaycastTarget(false);
    panel.effectToClick = &glow;
    panel.goToMoodAgainButton = &Theme::PillButton(root, DiaryScreenBuilder::MOOD_AGAIN_BUTTON, DiaryScreenBuilder::CATEGORY,
                                                   L("diary_mood_again_button"), Theme::ButtonRole::Primary, BUTTON.x, {0, y});
    return panel;
}

void Goto(const char* node) { foundation::HomeGraphStateController::Instance().GotoNodeByName(node); }

} // namespace

// The order of creation is the drawing order: the dim comes first so that the cards lie above it.
// Call this before DiaryMoodPanelView::Init, which uses the views stored here.
DiaryMoodPanelView& DiaryScreenBuilder::Build(SceneObject& canvas, platform::graph::Graph& nodes, const char* homeNode,
                                              float moreMoodY) {
    SceneObject& root = canvas.CreateChild("DiaryMoodPanel");
    Theme::Stretch(root);
    auto& view = root.AddComponent<DiaryMoodPanelView>();

    SceneObject& dimObject = root.CreateChild(BACKGROUND);
    Theme::Stretch(dimObject);
    auto& dim = dimObject.AddComponent<platform::ui::Image>();
    dim.SetColor({0, 0, 0, Theme::DIM_ALPHA});
    auto& background = dimObject.AddComponent<platform::ui::UIView>();
    background.SetCategoryAndName(CATEGORY, BACKGROUND);
    // Hidden until DiaryMoodPanelView shows it for the mood or note state; no graph node here
    // touches it.
    background.Hide(true);
    view.backgroundUIView = &background;

    view.diaryEmoticonView = &BuildMoodStep(root, nodes);
    view.diaryNoteBubbleView = &BuildNoteStep(root, nodes);
    view.diaryThankyouPanelView = &BuildThankYouStep(root, moreMoodY);

    // Other sections leave through some of the same nodes: what the diary needs joins theirs.
    nodes.JoinNode(THANK_YOU_NODE).HideOnEnter(CATEGORY, EMOTICON_PANEL).HideOnEnter(CATEGORY, NOTE_PANEL);
    // The name is copied into a string that the callbacks capture by value, as they run long after
    // the caller's pointer may have become invalid.
    const std::string home = homeNode;
    // Both ways of closing end alike: whichever card is open is hidden, then the graph moves on to
    // the home node.
    for (const char* closing : {CLOSE_NODE, LEAVE_NODE}) {
        nodes.JoinNode(closing)
            .HideOnEnter(CATEGORY, EMOTICON_PANEL)
            .HideOnEnter(CATEGORY, NOTE_PANEL)
            .OnEnter([home] { foundation::HomeGraphStateController::Instance().GotoNodeByName(home); });
    }
    // The ways in: the home section's mood word, then the mood step.
    nodes.JoinNode(OPEN_NODE).OnEnter([] { Goto(HOME_MOOD_NODE); });
    // Opening is a chain: OPEN_NODE leads to HOME_MOOD_NODE, and that leads to EMOTICON_NODE,
    // which shows the mood card. Entering at HOME_MOOD_NODE joins the chain halfway.
    nodes.JoinNode(HOME_MOOD_NODE).OnEnter([] { Goto(EMOTICON_NODE); });
    return view;
}

} // namespace diary
