/*
 * Turns figure JSON into a FigureData whose names are resolved to indices, or gives back nullptr
 * and a message. LoadFile reads a whole file and passes its text to Parse, which runs ReadBones,
 * ReadParts and ReadAnimations in that order, because parts look up bones, and animations look up
 * both, in the figure built so far. A check that fails calls Refuse, whose exception unwinds to
 * Parse, so the readers in between need no error returns. The `where` text grows on the way down,
 * so a message can name the exact key.
 */
#include "platform/skeleton/FigureLoader.h"

#include "platform/runtime/Log.h"
#include "platform/skeleton/PathText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace platform::skeleton {

namespace {

using nlohmann::json;

// Thrown while reading, caught at the top: one message naming where the data is wrong.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Marked noreturn because ColorOf and EaseOf end in a call to it instead of a return, and callers
// use the checked value straight after. A message reads like: part "arm": missing "shape".
[[noreturn]] void Refuse(const std::string& where, const std::string& reason) { throw Refused(where + ": " + reason); }

// For names and fields inside messages; it adds the quotes and escapes nothing.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Hands back its own argument, so a check and the use of the value fit in one expression. The
// reference points into the parsed document and lives only as long as that does.
const json& Object(const json& value, const std::string& where) {
    if (!value.is_object()) Refuse(where, "must be an object");
    return value;
}

// Every field of the object must be one of `allowed`, so a misspelt field is not silently lost.
void OnlyFields(const json& object, std::initializer_list<const char*> allowed, const std::string& where) {
    for (const auto& [key, value] : object.items()) {
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* name) { return key == name; })) {
            Refuse(where, "unknown field " + Quoted(key));
        }
    }
}

// Gives `fallback` only when the field is absent; a field that is present as null or as a text is
// refused, not defaulted.
float Number(const json& object, const char* key, float fallback, const std::string& where) {
    auto found = object.find(key);
    if (found == object.end()) return fallback;
    if (!found->is_number()) Refuse(where, Quoted(key) + " must be a number");
    auto value = found->get<float>();
    // A number such as 1e300 is valid JSON but beyond the range of a float, so it is stopped here
    // before it reaches the geometry.
    if (!std::isfinite(value)) Refuse(where, Quoted(key) + " is too large");
    return value;
}

// The presence check comes first, so the 0 passed on as the fallback is never used.
float RequiredNumber(const json& object, const char* key, const std::string& where) {
    if (!object.contains(key)) Refuse(where, "missing " + Quoted(key));
    return Number(object, key, 0, where);
}

// An empty text is refused like a wrong type, so names and references read through here have at
// least one character.
std::string Text(const json& object, const char* key, const std::string& where) {
    auto found = object.find(key);
    if (found == object.end()) Refuse(where, "missing " + Quoted(key));
    if (!found->is_string() || found->get<std::string>().empty()) Refuse(where, Quoted(key) + " must be a text");
    return found->get<std::string>();
}

render::Color ColorOf(const json& value, const std::string& where) {
    if (value.is_string()) {
        if (auto color = render::Color::TryParseHex(value.get<std::string>())) return *color;
    }
    // Reached both by a text that does not parse as a colour and by a value that is no text at
    // all; dump() shows either as JSON.
    Refuse(where, "colour must be \"#RRGGBB\" or \"#RRGGBBAA\", not " + value.dump());
}

// Gives exactly `count` finite numbers, so callers can index the result without looking at its
// size: a rect of three numbers is refused, and r[3] exists whenever one gets through.
std::vector<float> Numbers(const json& value, size_t count, const std::string& where) {
    // Types are tested before the conversion so that a wrong entry gets a message with its place;
    // get<float> would throw the library's own text.
    if (!value.is_array() || value.size() != count ||
        std::any_of(value.begin(), value.end(), [](const json& v) { return !v.is_number(); })) {
        Refuse(where, "must be " + std::to_string(count) + " numbers");
    }
    std::vector<float> numbers;
    for (const json& v : value) numbers.push_back(v.get<float>());
    if (std::any_of(numbers.begin(), numbers.end(), [](float n) { return !std::isfinite(n); })) {
        Refuse(where, "has a number too large");
    }
    return numbers;
}

// Names match exactly, case included, so "linear" is refused. An Ease value can be used in figure
// files only if it has a row in this table.
tween::Ease EaseOf(const json& value, const std::string& where) {
    static const std::pair<const char*, tween::Ease> EASES[] = {
        {"Linear", tween::Ease::Linear},         {"InQuad", tween::Ease::InQuad},
        {"OutQuad", tween::Ease::OutQuad},       {"InOutQuad", tween::Ease::InOutQuad},
        {"InCubic", tween::Ease::InCubic},       {"OutCubic", tween::Ease::OutCubic},
        {"InOutCubic", tween::Ease::InOutCubic}, {"InBack", tween::Ease::InBack},
        {"OutBack", tween::Ease::OutBack},       {"InOutBack", tween::Ease::InOutBack},
        {"InBounce", tween::Ease::InBounce},     {"OutBounce", tween::Ease::OutBounce},
        {"InOutBounce", tween::Ease::InOutBounce},
    };
    if (value.is_string()) {
        for (const auto& [name, ease] : EASES) {
            if (value.get<std::string>() == name) return ease;
        }
    }
    Refuse(where, "unknown ease " + value.dump());
}

// The item's "name", one no earlier item has; `where` names the item for the messages after.
template <class T>
std::string NameOf(const json& item, const char* kind, const std::vector<T>& earlier, std::string& where) {
    where = std::string(kind) + " " + std::to_string(earlier.size());
    // Until the name is known, messages call the item by its zero-based place, such as "bone 2",
    // which is the count of items stored before it.
    Object(item, where);
    std::string name = Text(item, "name", where);
    where = std::string(kind) + " " + Quoted(name);
    // This works because the callers store an item only after its name has been checked. Names
    // must be unique since parents, the bones of parts and animation targets are all looked up by
    // name.
    if (std::any_of(earlier.begin(), earlier.end(), [&](const T& e) { return e.name == name; })) {
        Refuse(where, "is named twice");
    }
    return name;
}

// Takes a single number or a list of four, and gives default radii when the field is absent.
render::CornerRadii RadiusOf(const json& part, const std::string& where) {
    auto found = part.find("radius");
    if (found == part.end()) return {};
    if (found->is_number()) return render::CornerRadii(found->get<float>());
    std::vector<float> r = Numbers(*found, 4, where + " radius");
    return render::CornerRadii(r[0], r[1], r[2], r[3]);
}

// Top and bottom of an outline's points (curve controls included: near enough for a gradient).
std::pair<float, float> VerticalExtent(const render::Path& path) {
    float top = 0, bottom = 0;
    bool first = true;
    for (const render::Path::Segment& segment : path.Segments()) {
        // A curve carries three points (controls and end), a Close none, and the other verbs one.
        int points = segment.verb == render::Path::Verb::CurveTo ? 3 : segment.verb == render::Path::Verb::Close ? 0 : 1;
        for (int i = 0; i < points; ++i) {
            float y = segment.points[i].y;
            // The first point sets both ends, since starting from 0 would stretch the range: y
            // values of 20 and 50 must give 20 to 50, not 0 to 50. An outline without points gives
            // 0 and 0.
            top = first ? y : std::min(top, y);
            bottom = first ? y : std::max(bottom, y);
            first = false;
        }
    }
    return {top, bottom};
}

void ReadBones(const json& list, FigureData& figure) {
    if (!list.is_array() || list.empty()) Refuse("bones", "must be a list of at least one bone");
    for (const json& item : list) {
        std::string where;
        BoneData bone;
        bone.name = NameOf(item, "bone", figure.bones, where);
        OnlyFields(item, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"}, where);
        if (item.contains("parent")) {
            std::string parent = Text(item, "parent", where);
            // Only bones already stored are searched, and this one is stored at the end of the
            // loop, so naming itself or a later bone gives -1.
            bone.parent = figure.FindBone(parent);
            // Parents first, so the bones form a tree and can be posed in one pass.
            if (bone.parent < 0) Refuse(where, "parent " + Quoted(parent) + " is not a bone listed before it");
        }
        // Absent fields leave the bone where its parent is: offset and rotation 0, scale 1. The
        // values fill BonePose by position, so they must keep the order of its fields.
        bone.setup = {Number(item, "x", 0, where), Number(item, "y", 0, where), Number(item, "rotation", 0, where),
                      Number(item, "scaleX", 1, where), Number(item, "scaleY", 1, where)};
        figure.bones.push_back(std::move(bone));
    }
}

void ReadParts(const json& list, FigureData& figure) {
    // Unlike the bones, this list may be empty.
    if (!list.is_array()) Refuse("parts", "must be a list");
    for (const json& item : list) {
        std::string where;
        PartData part;
        part.name = NameOf(item, "part", figure.parts, where);
        OnlyFields(item, {"name", "bone", "shape", "rect", "radius", "path", "fill", "gradient", "stroke", "strokeWidth",
                          "color", "alpha"},
                   where);
        std::string bone = Text(item, "bone", where);
        part.bone = figure.FindBone(bone);
        if (part.bone < 0) Refuse(where, "bone " + Quoted(bone) + " does not exist");

        std::string shape = Text(item, "shape", where);
        if (shape == "ellipse" || shape == "roundedRect") {
            part.shape = shape == "ellipse" ? PartShape::Ellipse : PartShape::RoundedRect;
            // Must come before item["rect"]: on a const json, operator[] with an absent key is
            // undefined behaviour, not an exception. The contains() tests further down are there
            // for the same reason.
            if (!item.contains("rect")) Refuse(where, "missing \"rect\"");
            std::vector<float> r = Numbers(item["rect"], 4, where + " rect");
            if (r[2] <= 0 || r[3] <= 0) Refuse(where, "rect needs a positive width and height");
            render::Rect rect{r[0], r[1], r[2], r[3]};
            if (part.shape == PartShape::Ellipse) {
                part.outline.AddEllipse(rect);
            } else {
                part.outline.AddRoundedRect(rect, RadiusOf(item, where));
            }
        } else if (shape == "path") {
            part.shape = PartShape::Path;
            std::string reason;
            auto path = PathText::Parse(Text(item, "path", where), &reason);
            if (!path) Refuse(where, reason);
            part.outline = std::move(*path);
        } else {
            Refuse(where, "unknown shape " + Quoted(shape) + " (ellipse, roundedRect or path)");
        }
        // Tested once the shape is settled, so a radius on an ellipse or a path is reported
        // instead of being ignored.
        if (item.contains("radius") && part.shape != PartShape::RoundedRect) Refuse(where, "only a roundedRect has a radius");

        if (item.contains("fill")) part.fill = ColorOf(item["fill"], where + " fill");
        if (item.contains("gradient")) {
            const json& g = item["gradient"];
            if (!g.is_array() || g.size() != 2) Refuse(where, "gradient must be two colours, top and bottom");
            // Needs the finished outline, so the shape has to be read before the gradient. The
            // extent is kept with the two colours, ready for drawing.
            auto [top, bottom] = VerticalExtent(part.outline);
            part.gradient = PartGradient{ColorOf(g[0], where + " gradient"), ColorOf(g[1], where + " gradient"), top, bottom};
        }
        // The stroke colour and its width come as a pair: either one alone is refused, and so is a
        // width of 0.
        if (item.contains("stroke")) {
            part.stroke = ColorOf(item["stroke"], where + " stroke");
            part.strokeWidth = RequiredNumber(item, "strokeWidth", where);
            if (part.strokeWidth <= 0) Refuse(where, "strokeWidth must be above 0");
        } else if (item.contains("strokeWidth")) {
            Refuse(where, "strokeWidth without a stroke colour");
        }
        // A stroke may stand alone or go with a fill or a gradient, but those two exclude each
        // other.
        if (!part.fill && !part.gradient && !part.stroke) Refuse(where, "needs a fill, a gradient or a stroke");
        if (part.fill && part.gradient) Refuse(where, "has both a fill and a gradient");
        if (item.contains("color")) part.color = ColorOf(item["color"], where + " color");
        // Must follow the line above, which replaces the whole colour. An "alpha" field wins over
        // the alpha in "color"; without it that alpha stays.
        part.color.a = Number(item, "alpha", part.color.a, where);
        figure.parts.push_back(std::move(part));
    }
}

// Keys of one timeline: {"time": t, <values>, "ease": name}, in time order within the animation.
Timeline ReadTimeline(const json& keys, TimelineProperty property, int target, float duration, const std::string& where) {
    if (!keys.is_array() || keys.empty()) Refuse(where, "must be a list of at least one key");
    // Starts with no keys; their count so far also numbers the key in messages, from 0.
    Timeline timeline{property, target, {}};
    for (const json& item : keys) {
        std::string at = where + " key " + std::to_string(timeline.keys.size());
        Object(item, at);
        Keyframe key;
        key.time = RequiredNumber(item, "time", at);
        // Both ends are allowed: with a duration of 2, keys at 0 and 2 pass and one at 2.1 does
        // not.
        if (key.time < 0 || key.time > duration) Refuse(at, "time " + item["time"].dump() + " is outside the animation");
        // Equal times pass, so two keys may share a moment. The order is checked, not repaired by
        // sorting.
        if (!timeline.keys.empty() && key.time < timeline.keys.back().time) Refuse(at, "comes before the key above it");
        if (item.contains("ease")) key.ease = EaseOf(item["ease"], at);
        // The property decides which fields a key may have and how many slots of `values` it
        // fills; the others stay 0. An "angle" in a scale key is therefore refused as unknown.
        switch (property) {
        case TimelineProperty::Rotate:
            OnlyFields(item, {"time", "angle", "ease"}, at);
            key.values[0] = RequiredNumber(item, "angle", at);
            break;
        case TimelineProperty::Translate:
        case TimelineProperty::Scale: {
            OnlyFields(item, {"time", "x", "y", "ease"}, at);
            // An axis left out must change nothing when the pose applies it: scale is multiplied,
            // so 1, and translation is added, so 0. A scale key with only "x": 2 doubles the
            // bone's x scale and leaves y as it was.
            float neutral = property == TimelineProperty::Scale ? 1.0f : 0.0f;
            key.values[0] = Number(item, "x", neutral, at);
            key.values[1] = Number(item, "y", neutral, at);
            break;
        }
        case TimelineProperty::Color: {
            OnlyFields(item, {"time", "color", "ease"}, at);
            if (!item.contains("color")) Refuse(at, "missing \"color\"");
            render::Color c = ColorOf(item["color"], at);
            // Only red, green and blue are stored; alpha has a timeline of its own.
            key.values = {c.r, c.g, c.b};
            break;
        }
        case TimelineProperty::Alpha:
            OnlyFields(item, {"time", "value", "ease"}, at);
            key.values[0] = RequiredNumber(item, "value", at);
            break;
        }
        timeline.keys.push_back(key);
    }
    return timeline;
}

void ReadAnimations(const json& map, FigureData& figure) {
    if (!map.is_object() || map.empty()) Refuse("animations", "must name at least one animation");
    // A json object is walked in key order, so animations are stored sorted by name, not as the
    // file lists them.
    for (const auto& [name, item] : map.items()) {
        std::string where = "animation " + Quoted(name);
        Object(item, where);
        OnlyFields(item, {"duration", "bones", "parts"}, where);
        AnimationData animation;
        animation.name = name;
        // Read before the timelines, whose key times are checked against it.
        animation.duration = RequiredNumber(item, "duration", where);
        if (!(animation.duration > 0)) Refuse(where, "duration must be above 0 seconds");
        if (item.contains("bones")) {
            for (const auto& [boneName, properties] : Object(item["bones"], where + " bones").items()) {
                std::string at = where + " bone " + Quoted(boneName);
                // Timelines keep an index, not the name, which holds because the bones and parts
                // are complete by now.
                int bone = figure.FindBone(boneName);
                if (bone < 0) Refuse(at, "does not exist");
                OnlyFields(Object(properties, at), {"rotate", "translate", "scale"}, at);
                const std::pair<const char*, TimelineProperty> kinds[] = {{"rotate", TimelineProperty::Rotate},
                                                                          {"translate", TimelineProperty::Translate},
                                                                          {"scale", TimelineProperty::Scale}};
                // Timelines are added in the order of this table, whatever order the file uses; a
                // kind that is absent adds none.
                for (const auto& [key, property] : kinds) {
                    if (properties.contains(key)) {
                        animation.timelines.push_back(
                            ReadTimeline(properties[key], property, bone, animation.duration, at + " " + key));
                    }
                }
            }
        }
        if (item.contains("parts")) {
            for (const auto& [partName, properties] : Object(item["parts"], where + " parts").items()) {
                std::string at = where + " part " + Quoted(partName);
                int part = figure.FindPart(partName);
                if (part < 0) Refuse(at, "does not exist");
                OnlyFields(Object(properties, at), {"color", "alpha"}, at);
                // Colour and alpha are read apart, so either can be animated while the other keeps
                // the part's own value.
                if (properties.contains("color")) {
                    animation.timelines.push_back(ReadTimeline(properties["color"], TimelineProperty::Color, part,
                                                               animation.duration, at + " color"));
                }
                if (properties.contains("alpha")) {
                    animation.timelines.push_back(ReadTimeline(properties["alpha"], TimelineProperty::Alpha, part,
                                                               animation.duration, at + " alpha"));
                }
            }
        }
        figure.animations.push_back(std::move(animation));
    }
}

// Returns nullptr itself, so a caller can report and leave in one statement. `error` may be null;
// the message is logged either way.
std::shared_ptr<const FigureData> Failed(const std::string& source, const std::string& reason, std::string* error) {
    std::string message = "Figure not loaded: " + source + ": " + reason;
    runtime::Log::Error(message);
    if (error) *error = message;
    return nullptr;
}

} // namespace

std::shared_ptr<const FigureData> FigureLoader::Parse(std::string_view text, const std::string& source,
                                                      std::string* error) {
    // The last argument turns exceptions off, so bad syntax gives a discarded value. The try block
    // below is for wrong content.
    json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) return Failed(source, "not valid JSON", error);
    try {
        // Filled in as non-const but returned as a pointer to const. If a reader throws, the
        // half-built figure is released with this pointer.
        auto figure = std::make_shared<FigureData>();
        Object(root, "figure");
        OnlyFields(root, {"name", "size", "mix", "bones", "parts", "animations"}, "figure");
        figure->name = Text(root, "name", "figure");
        if (!root.contains("size")) Refuse("figure", "missing \"size\"");
        std::vector<float> size = Numbers(root["size"], 2, "figure size");
        // FigurePainter divides the drawing box by these two, so 0 must not get through.
        if (size[0] <= 0 || size[1] <= 0) Refuse("figure size", "must be positive");
        figure->width = size[0];
        figure->height = size[1];
        figure->mixSeconds = Number(root, "mix", 0, "figure");
        if (figure->mixSeconds < 0) Refuse("figure", "\"mix\" must not be negative");
        if (!root.contains("bones")) Refuse("figure", "missing \"bones\"");
        ReadBones(root["bones"], *figure);
        if (!root.contains("parts")) Refuse("figure", "missing \"parts\"");
        ReadParts(root["parts"], *figure);
        if (!root.contains("animations")) Refuse("figure", "missing \"animations\"");
        ReadAnimations(root["animations"], *figure);
        return figure;
    } catch (const std::exception& e) {
        // Refused, or a number too large for nlohmann's conversion.
        return Failed(source, e.what(), error);
    }
}

std::shared_ptr<const FigureData> FigureLoader::LoadFile(const std::string& path, std::string* error) {
    // Binary mode keeps the bytes as they are where text mode would translate line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failed(path, "cannot open the file", error);
    std::ostringstream text;
    // An empty file leaves `text` empty, and Parse then refuses it as not valid JSON; the test
    // below is for read errors.
    text << in.rdbuf();
    if (in.bad()) return Failed(path, "cannot read the file", error);
    return Parse(text.str(), path, error);
}

} // namespace platform::skeleton
