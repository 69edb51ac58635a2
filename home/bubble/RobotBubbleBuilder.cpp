/*
 * Assembles the robot's two bubbles from scene objects: a speech bubble with a tail, and a row of
 * two choice buttons. Each builder creates the objects under the given parent, adds a UIView for
 * showing and hiding, wires the widgets into the bubble's own view component, hides the result and
 * returns that component. The views keep handles to objects in the scene, so the parent's tree has
 * to stay alive while they are used.
 */
#include "home/bubble/RobotBubbleBuilder.h"

#include "foundation/theme/Theme.h"
#include "home/bubble/ButtonTextBubbleView.h"
#include "home/bubble/TextBubbleView.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"

namespace home {

using foundation::Theme;
using platform::runtime::SceneObject;
using platform::runtime::Vector2;
using platform::ui::RectTransform;

namespace {
// Side of the tail's square before it is turned. Its diagonal is about 62, so roughly 31 reach
// below the bubble's edge, slightly less with the rounded corners.
constexpr float TAIL = 44;
constexpr float BUBBLE_RADIUS = 44;

// The shown text, the measuring copy and the scrolling text all come from here, so they share font
// and size; a difference would make the measured height wrong for the drawn text.
platform::ui::Text& SpeechText(SceneObject& parent, const std::string& name, Vector2 size) {
    platform::ui::Text& text = Theme::Label(parent, name, "", Theme::TextRole::Body, size);
    text.SetFontFamily(Theme::HEADING_FONT);
    text.SetFontSize(RobotBubbleBuilder::FONT_SIZE);
    return text;
}
} // namespace

TextBubbleView& RobotBubbleBuilder::BuildTextBubble(SceneObject& parent, Vector2 bottomCentre) {
    SceneObject& bubble = parent.CreateChild(TEXT_BUBBLE);
    // The bottom edge sits half a tail side above the requested point: for y = 100 it lies at 122.
    // With the pivot on that edge, set next, a change of height grows the bubble upwards and
    // leaves the edge in place.
    RectTransform& rect = Theme::Place(bubble, {TEXT_WIDTH, 120}, {bottomCentre.x, bottomCentre.y + TAIL / 2});
    rect.SetPivot({0.5f, 0});
    auto& view = bubble.AddComponent<platform::ui::UIView>();
    view.SetCategoryAndName(CATEGORY, TEXT_BUBBLE);
    view.SetShowAnimation(platform::ui::UIViewAnimation::FadeScale({0.85f, 0.85f}));
    view.SetHideAnimation(platform::ui::UIViewAnimation::FadeScale({0.85f, 0.85f}));
    auto& body = bubble.AddComponent<platform::ui::Image>();
    body.SetColor(Theme::CARD);
    body.SetCornerRadius(BUBBLE_RADIUS);
    body.SetRaycastTarget(false);

    // The tail: a square turned on its corner, half of it under the bubble's bottom edge.
    SceneObject& tail = bubble.CreateChild("Tail");
    RectTransform& tailRect = Theme::Place(tail, {TAIL, TAIL});
    // Anchored to the middle of the bottom edge, so the tail stays there when the bubble's height
    // changes.
    tailRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    tail.SetLocalRotation(45);
    auto& tailImage = tail.AddComponent<platform::ui::Image>();
    tailImage.SetColor(Theme::CARD);
    tailImage.SetCornerRadius(6);
    tailImage.SetRaycastTarget(false);

    auto& bubbleView = bubble.AddComponent<TextBubbleView>();
    // Our lines are 1.4 font sizes apart: 1.2 x 3 font sizes lies between two lines and three,
    // so the bubble scrolls from the third line on and shows three lines while it does.
    bubbleView.calculateWrapLineOffset = 1.2f;
    // Three lines of 1.4 font sizes make 4.2, plus the padding above and below. The threshold
    // above is 3.6 font sizes, between 2.8 for two lines and 4.2 for three.
    bubbleView.defaultBubbleHeight = 3 * FONT_SIZE * Theme::LINE_HEIGHT + 2 * bubbleView.paddingY;
    bubbleView.bubbleView = &view;
    bubbleView.bubbleRect = &rect;
    bubbleView.bubbleText = &SpeechText(bubble, "BubbleText", {TEXT_WIDTH - 2 * bubbleView.paddingX, 60});

    // The measuring copy: the same face and width, never drawn.
    platform::ui::Text& measure = SpeechText(bubble, "MeasureText", {TEXT_WIDTH - 2 * bubbleView.paddingX, 60});
    // Hidden through alpha, so the object itself stays active.
    measure.SetAlpha(0);
    bubbleView.testText = &measure;

    SceneObject& area = bubble.CreateChild("ScrollArea");
    RectTransform& areaRect = Theme::Stretch(area);
    // Stretched over the bubble, then inset by the padding on all four sides; the upper offsets
    // are negative because they count from the top right corner. The width left equals that of the
    // three texts, so lines wrap alike in each.
    areaRect.SetOffsetMin({bubbleView.paddingX, bubbleView.paddingY});
    areaRect.SetOffsetMax({-bubbleView.paddingX, -bubbleView.paddingY});
    area.AddComponent<platform::ui::RectMask>();
    auto& scroll = area.AddComponent<platform::ui::ScrollView>();
    platform::ui::Text& scrollText = SpeechText(area, "ScrollText", {TEXT_WIDTH - 2 * bubbleView.paddingX, 60});
    scrollText.SetVerticalAlignment(platform::ui::TextVerticalAlignment::Top);
    RectTransform& content = RectTransform::Of(scrollText.GetSceneObject());
    // The content spans the area's width along its top edge: with both anchors stretched, a width
    // delta of 0 means exactly as wide as the area. The pivot at the top lets longer text extend
    // downwards, and position 0 shows the first line.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 60});
    content.SetAnchoredPosition({0, 0});
    scroll.SetContent(&content);
    scroll.SetVertical(true);
    scroll.SetHorizontal(false);
    bubbleView.scrollView = &area;
    bubbleView.scrollRect = &scroll;
    bubbleView.scrollviewText = &scrollText;
    // The bubble starts with the plain text; the scrolling variant is off until it is needed.
    area.SetActive(false);

    view.Hide(true);
    return bubbleView;
}

ButtonTextBubbleView& RobotBubbleBuilder::BuildChoiceBubble(SceneObject& parent, Vector2 centre) {
    SceneObject& bubble = parent.CreateChild(CHOICE_BUBBLE);
    Theme::Place(bubble, {Theme::COLUMN_WIDTH, Theme::SECONDARY_BUTTON_HEIGHT}, centre);
    auto& view = bubble.AddComponent<platform::ui::UIView>();
    view.SetCategoryAndName(CATEGORY, CHOICE_BUBBLE);
    view.SetShowAnimation(platform::ui::UIViewAnimation::FadeMove({0, -40}));
    view.SetHideAnimation(platform::ui::UIViewAnimation::FadeMove({0, -40}));
    auto& bubbleView = bubble.AddComponent<ButtonTextBubbleView>();
    // Two equal buttons fill the column with one gap between them. A column of 320 and a gap of
    // 20, for example, give a width of 150 and centres at -85 and 85, so the buttons span -160 to
    // -10 and 10 to 160.
    const float width = (Theme::COLUMN_WIDTH - Theme::SPACE_M) / 2;
    const float offset = (width + Theme::SPACE_M) / 2;
    // Created with empty labels, since the texts come from the pod through the view's
    // subscriptions.
    platform::ui::Button& left = Theme::PillButton(bubble, LEFT_BUTTON, CATEGORY, "", Theme::ButtonRole::Secondary,
                                                   width, {-offset, 0});
    platform::ui::Button& right = Theme::PillButton(bubble, RIGHT_BUTTON, CATEGORY, "", Theme::ButtonRole::Secondary,
                                                    width, {offset, 0});
    bubbleView.bubbleView = &view;
    bubbleView.leftButton = &left;
    bubbleView.rightButton = &right;
    // Relies on the button having a child with exactly this name, as the result of the lookup is
    // used directly.
    bubbleView.leftButtonText = left.GetSceneObject().FindChild("Label")->GetComponent<platform::ui::Text>();
    bubbleView.rightButtonText = right.GetSceneObject().FindChild("Label")->GetComponent<platform::ui::Text>();
    // Init is left to the caller; until it runs, the bubble does not follow the pod.
    view.Hide(true);
    return bubbleView;
}

} // namespace home
