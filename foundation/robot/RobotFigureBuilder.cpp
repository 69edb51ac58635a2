#include "foundation/robot/RobotFigureBuilder.h"

#include "foundation/theme/Theme.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace foundation {

using platform::runtime::SceneObject;
using platform::ui::Image;

namespace {

struct Palette {
    RobotFigureBuilder::Color base;
    RobotFigureBuilder::Color light;
    RobotFigureBuilder::Color dark;
};

// One rounded shape; radius -1 makes a circle or pill (half the shorter side).
Image& Shape(SceneObject& parent, const std::string& name, RobotFigureBuilder::Vector2 size,
             RobotFigureBuilder::Vector2 position, RobotFigureBuilder::Color color, float radius = -1) {
    SceneObject& object = parent.CreateChild(name);
    Theme::Place(object, size, position);
    Image& image = object.AddComponent<Image>();
    image.SetColor(color);
    image.SetCornerRadius(radius < 0 ? std::min(size.x, size.y) / 2 : radius);
    image.SetRaycastTarget(false);
    return image;
}

} // namespace

SceneObject& RobotFigureBuilder::Build(SceneObject& parent, const std::string& name, foundation::BotGender gender,
                                       Vector2 anchoredPosition) {
    const bool female = gender == foundation::BotGender::Female;
    const Palette palette = female ? Palette{FEMALE_BASE, FEMALE_LIGHT, FEMALE_DARK}
                                   : Palette{MALE_BASE, MALE_LIGHT, MALE_DARK};
    SceneObject& root = parent.CreateChild(name);
    Theme::Place(root, SIZE, anchoredPosition);

    // Back to front: antenna, arms, body, neck, head, face.
    Shape(root, "AntennaStem", {14, 70}, {0, 245}, palette.dark, 7);
    Shape(root, "AntennaTip", {44, 44}, {0, 282}, female ? palette.base : Theme::SECONDARY);
    if (female) {
        // A small bow at the antenna: two petals and a knot.
        Shape(root, "BowLeft", {46, 34}, {-30, 282}, palette.dark);
        Shape(root, "BowRight", {46, 34}, {30, 282}, palette.dark);
        Shape(root, "BowKnot", {26, 26}, {0, 282}, palette.light);
    }
    Shape(root, "ArmLeft", {54, 130}, {-150, -150}, palette.dark);
    Shape(root, "ArmRight", {54, 130}, {150, -150}, palette.dark);
    Shape(root, "Body", {250, 210}, {0, -170}, palette.base, 84);
    Shape(root, "Belly", {120, 120}, {0, -175}, palette.light);
    Shape(root, "BellyLight", {36, 36}, {0, -175}, GLOW);
    Shape(root, "Neck", {90, 40}, {0, -55}, palette.dark, 14);
    Shape(root, "EarLeft", {46, 96}, {-196, 90}, palette.dark);
    Shape(root, "EarRight", {46, 96}, {196, 90}, palette.dark);
    Shape(root, "Head", {380, 290}, {0, 90}, palette.base, 120);
    Shape(root, "HeadShine", {120, 26}, {-80, 205}, palette.light);
    Shape(root, "Screen", {290, 190}, {0, 80}, SCREEN, 78);
    // A smile: a glowing disc with the screen's colour laid over all but its lower rim.
    Shape(root, "Smile", {76, 76}, {0, 52}, GLOW);
    Shape(root, "SmileCover", {84, 76}, {0, 66}, SCREEN);
    Shape(root, "EyeLeft", {50, 58}, {-62, 98}, GLOW);
    Shape(root, "EyeRight", {50, 58}, {62, 98}, GLOW);
    Shape(root, "CheekLeft", {40, 22}, {-100, 52}, palette.light);
    Shape(root, "CheekRight", {40, 22}, {100, 52}, palette.light);
    return root;
}

} // namespace foundation
