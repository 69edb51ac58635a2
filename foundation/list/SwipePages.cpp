/*
 * Assembles the objects of a swiped pager: a clipped viewport with a moving content child, an
 * indicator bound to that pager, and a template that creates the dots. MakeDots takes the pager
 * component that MakePager returns, so MakePager has to run first.
 */
#include "foundation/list/SwipePages.h"

#include "foundation/theme/Theme.h"
#include "platform/ui/Image.h"
#include "platform/ui/PageIndicator.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SwipePager.h"
#include "platform/ui/Toggle.h"

#include <memory>

namespace foundation {

using platform::runtime::SceneObject;

namespace {

constexpr float DOT = 28;

} // namespace

SwipePages::Pager SwipePages::MakePager(SceneObject& pager) {
    pager.AddComponent<platform::ui::RectMask>();
    SceneObject& content = pager.CreateChild("Content");
    auto& swipe = pager.AddComponent<platform::ui::SwipePager>();
    swipe.SetContent(&platform::ui::RectTransform::Of(content));
    // Pager holds references, so the result is usable only while the pager object and its Content
    // child exist.
    return {swipe, platform::ui::RectTransform::Of(content)};
}

platform::ui::PageIndicator& SwipePages::MakeDots(SceneObject& dots, platform::ui::SwipePager& swipe) {
    auto& indicator = dots.AddComponent<platform::ui::PageIndicator>();
    indicator.SetPager(&swipe);
    indicator.SetEnabled(false);
    return indicator;
}

ResourceTemplate<platform::ui::Toggle> SwipePages::DotTemplate(const std::string& name) {
    using Template = ResourceTemplate<platform::ui::Toggle>;
    // The builder copies name because the template can run it after DotTemplate has returned.
    return Template(name, std::make_shared<const Template::Builder>([name](SceneObject* parent) -> SceneObject& {
        SceneObject& dot = parent->CreateChild(name);
        Theme::Place(dot, {DOT, DOT});
        auto& image = dot.AddComponent<platform::ui::Image>();
        image.SetColor(Theme::TEXT_DISABLED);
        // Half the side, 14 of 28, rounds the square into a circle.
        image.SetCornerRadius(DOT / 2);
        SceneObject& on = dot.CreateChild("On");
        Theme::Stretch(on);
        auto& fill = on.AddComponent<platform::ui::Image>();
        fill.SetColor(Theme::PRIMARY);
        fill.SetCornerRadius(DOT / 2);
        // The fill stretches over the whole dot, so it leaves hits to the grey image.
        fill.SetRaycastTarget(false);
        dot.AddComponent<platform::ui::Toggle>().SetCheckmark(&on);
        return dot;
    }));
}

} // namespace foundation
