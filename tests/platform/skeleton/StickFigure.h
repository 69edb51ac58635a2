#pragma once

#include <nlohmann/json.hpp>

#include <string>

// A figure small enough to reason about: a red square body on "root" at the centre of a 200 x 200
// box, and a blue "hand" on "arm" 40 to 60 units right of it. "Swing" turns the arm to 90 degrees
// (InQuad) at 0.5 s and back (linear) at 1 s; "Fade" moves and fades the hand over 1 s (OutCubic).
inline nlohmann::json StickFigure() {
    return nlohmann::json::parse(R"({
      "name": "stick",
      "size": [200, 200],
      "bones": [
        {"name": "root", "x": 100, "y": 100},
        {"name": "arm", "parent": "root"}
      ],
      "parts": [
        {"name": "body", "bone": "root", "shape": "roundedRect", "rect": [-50, -50, 100, 100], "radius": 10, "fill": "#FF0000"},
        {"name": "hand", "bone": "arm", "shape": "ellipse", "rect": [40, -10, 20, 20], "fill": "#0000FF"}
      ],
      "animations": {
        "Swing": {"duration": 1, "bones": {"arm": {"rotate": [
          {"time": 0, "angle": 0, "ease": "InQuad"}, {"time": 0.5, "angle": 90}, {"time": 1, "angle": 0}]}}},
        "Fade": {"duration": 1,
          "bones": {"arm": {"translate": [{"time": 0, "x": 0, "y": 0, "ease": "OutCubic"}, {"time": 1, "x": 20, "y": -10}]}},
          "parts": {"hand": {
            "alpha": [{"time": 0, "value": 1, "ease": "OutCubic"}, {"time": 1, "value": 0}],
            "color": [{"time": 0, "color": "#FFFFFF"}, {"time": 1, "color": "#000000"}]}}}
      }
    })");
}
