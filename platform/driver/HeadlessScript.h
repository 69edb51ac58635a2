#pragma once

#include "platform/driver/ScriptCommand.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::driver {

// A script for the headless driver, one command a line; blank lines and lines starting with #
// are skipped:
//   wait 500ms | wait 2s | wait 10f      let time or frames pass (at most an hour or 1000000
//                                        frames)
//   tap Category/Name                    the topmost active button of that category and name
//   tap-at X Y                           a tap at logical screen coordinates (y down)
//   scroll Category/Name DX DY           scrolls that scroll view, or the one under that view or
//                                        button, by logical px (positive DY shows content further
//                                        down, positive DX content further right)
//   swipe Category/Name DX DY [hold]     a finger pressed at the centre of that view or button
//                                        moves by DX DY (logical px, y down) and lifts, or with
//                                        hold stays down until the next release
//   release                              lifts the finger a held swipe left down
//   type TEXT                            the rest of the line into the focused input field
//   key Enter | key Backspace
//   back                                 the back key
//   shot NAME                            the frame as NAME.png (letters, digits, . _ -)
//   expect-visible Category/Name         a view of that name is visible, or a button is active
//   expect-hidden Category/Name          neither
//   expect-text Category/Name TEXT       a text under that view or button contains TEXT
//   scene NAME                           loads a scene
class HeadlessScript {
public:
    // The whole script, or nullopt with "line N: LINE: reason" in *error for the first bad line.
    static std::optional<HeadlessScript> Parse(std::string_view source, std::string* error = nullptr);
    // Parse of a file's content; a path that is no readable file (missing, a folder, refused, a
    // read error) is an error too, with the reason.
    static std::optional<HeadlessScript> Load(const std::string& path, std::string* error = nullptr);
    // Letters, digits, '.', '_' and '-', not starting with '.': it names a file in the shots folder.
    static bool IsValidShotName(std::string_view name);

    const std::vector<ScriptCommand>& Commands() const { return commands; }

private:
    std::vector<ScriptCommand> commands;
};

} // namespace platform::driver
