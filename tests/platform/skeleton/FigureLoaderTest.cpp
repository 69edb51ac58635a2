/*
 * Feeds figure JSON to the loader and checks either the data it builds or the reason it gives for
 * refusing. The good figure comes from StickFigure; the broken ones are copies of it with one edit
 * each, so a refusal can be traced to that edit. A refusal shows in three places that must agree:
 * a null result, the text in the error string, and one logged error that starts with the source
 * name.
 */
#include "StickFigure.h"

#include "platform/skeleton/FigureLoader.h"
#include "tests/platform/runtime/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform::skeleton;
using platform::runtime::LogLevel;
using nlohmann::json;

TEST(FigureLoaderTest, ReadsBonesPartsAndAnimations) {
    std::string error;
    // The source name given here is what messages about this figure begin with.
    auto figure = FigureLoader::Parse(StickFigure().dump(), "stick.json", &error);
    ASSERT_NE(figure, nullptr) << error;
    EXPECT_EQ(figure->name, "stick");
    EXPECT_EQ(figure->width, 200);
    ASSERT_EQ(figure->bones.size(), 2u);
    // A parent is stored as an index into the bone list, so "arm" points to 0, the root.
    EXPECT_EQ(figure->bones[1].parent, 0);
    EXPECT_EQ(figure->bones[0].setup.x, 100);
    ASSERT_EQ(figure->parts.size(), 2u);
    EXPECT_EQ(figure->parts[1].bone, 1);
    EXPECT_EQ(figure->parts[1].shape, PartShape::Ellipse);
    ASSERT_NE(figure->FindAnimation("Swing"), nullptr);
    EXPECT_EQ(figure->FindAnimation("Swing")->timelines.at(0).keys.size(), 3u);
    // Bone and part timelines share one list: Fade has a translate for the arm, and an alpha and a
    // colour for the hand.
    EXPECT_EQ(figure->FindAnimation("Fade")->timelines.size(), 3u);
    EXPECT_EQ(figure->FindAnimation("Dance"), nullptr);
}

// Each broken figure is refused as a whole, with a logged error that says what is wrong where.
TEST(FigureLoaderTest, RefusesBrokenFiguresWithAClearError) {
    // breakIt edits a valid figure in place; expected is only a piece of the message, so the
    // wording around it may change.
    struct Case {
        const char* name;
        std::function<void(json&)> breakIt;
        std::string expected;
    };
    // Bones must be listed parents first, so swapping the two makes "arm" fail because "root" has
    // not been read yet. Keys are counted from 0 in the messages: moving the last of Swing's three
    // keys to 0.25 s puts key 2 before key 1 at 0.5 s. A key may not lie past the duration either,
    // so 2 s is refused in a 1 s animation.
    const std::vector<Case> cases = {
        {"no bones", [](json& f) { f.erase("bones"); }, "missing \"bones\""},
        {"empty bones", [](json& f) { f["bones"] = json::array(); }, "at least one bone"},
        {"unknown parent", [](json& f) { f["bones"][1]["parent"] = "leg"; },
         "bone \"arm\": parent \"leg\" is not a bone listed before it"},
        {"child before its parent",
         [](json& f) { f["bones"] = json::array({f["bones"][1], f["bones"][0]}); }, "parent \"root\" is not a bone"},
        {"bone named twice", [](json& f) { f["bones"][1]["name"] = "root"; }, "bone \"root\": is named twice"},
        {"part on a missing bone", [](json& f) { f["parts"][1]["bone"] = "leg"; },
         "part \"hand\": bone \"leg\" does not exist"},
        {"unknown shape", [](json& f) { f["parts"][0]["shape"] = "star"; }, "unknown shape \"star\""},
        {"part with nothing to draw", [](json& f) { f["parts"][0].erase("fill"); }, "needs a fill"},
        {"bad colour", [](json& f) { f["parts"][0]["fill"] = "red"; }, "colour must be"},
        {"bad path", [](json& f) {
             // The whole part is replaced, with a valid name, bone and fill, so that the path's
             // unknown command is the one thing left to refuse.
             f["parts"][0] = {{"name", "body"}, {"bone", "root"}, {"shape", "path"}, {"path", "M 0 0 X 4"},
                              {"fill", "#FF0000"}};
         }, "unknown path command 'X'"},
        {"misspelt field", [](json& f) { f["bones"][1]["rotaton"] = 10; }, "bone \"arm\": unknown field \"rotaton\""},
        {"text for a number", [](json& f) { f["bones"][0]["x"] = "100"; }, "\"x\" must be a number"},
        {"animation of a missing bone",
         [](json& f) { f["animations"]["Swing"]["bones"] = {{"leg", f["animations"]["Swing"]["bones"]["arm"]}}; },
         "animation \"Swing\" bone \"leg\": does not exist"},
        {"animation of a missing part",
         [](json& f) { f["animations"]["Fade"]["parts"] = {{"foot", f["animations"]["Fade"]["parts"]["hand"]}}; },
         "animation \"Fade\" part \"foot\": does not exist"},
        {"no duration", [](json& f) { f["animations"]["Swing"]["duration"] = 0; }, "duration must be above 0"},
        {"key out of order", [](json& f) { f["animations"]["Swing"]["bones"]["arm"]["rotate"][2]["time"] = 0.25; },
         "key 2: comes before the key above it"},
        {"key after the end", [](json& f) { f["animations"]["Swing"]["bones"]["arm"]["rotate"][2]["time"] = 2; },
         "is outside the animation"},
        {"unknown ease", [](json& f) { f["animations"]["Swing"]["bones"]["arm"]["rotate"][0]["ease"] = "Wobbly"; },
         "unknown ease \"Wobbly\""},
    };
    for (const Case& c : cases) {
        // A new copy for every case, or the edits would add up and an earlier fault would hide the
        // later one.
        json figure = StickFigure();
        c.breakIt(figure);
        // Captured per case, so a count of 1 means this parse logged once and not once per problem
        // or per level.
        LogCapture log;
        std::string error;
        EXPECT_EQ(FigureLoader::Parse(figure.dump(), "stick.json", &error), nullptr) << c.name;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(log.Count(LogLevel::Error, "Figure not loaded: stick.json: "), 1) << c.name;
    }
}

TEST(FigureLoaderTest, RefusesWhatIsNotAFigureFile) {
    LogCapture log;
    std::string error;
    // Three stages can refuse the input: text cut off before its closing brace is not JSON, a list
    // is JSON but not a figure, and a missing file gives no text at all.
    EXPECT_EQ(FigureLoader::Parse("{\"name\": \"stick\",", "cut.json", &error), nullptr);
    EXPECT_NE(error.find("cut.json: not valid JSON"), std::string::npos) << error;
    EXPECT_EQ(FigureLoader::Parse("[1, 2]", "list.json", &error), nullptr);
    EXPECT_NE(error.find("figure: must be an object"), std::string::npos) << error;
    EXPECT_EQ(FigureLoader::LoadFile("/nonexistent/robot.json", &error), nullptr);
    EXPECT_NE(error.find("/nonexistent/robot.json: cannot open the file"), std::string::npos) << error;
    // One error for each of the three calls, whichever stage refused.
    EXPECT_EQ(log.Count(LogLevel::Error, "Figure not loaded"), 3);
}
