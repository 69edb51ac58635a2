#pragma once

namespace foundation {

class AlertDialogView;

// Sizes a dialog box to its content: the padding, the title (when it has one), the message as
// its text wraps, the code line (when there is one) and the buttons, never taller than the canvas
// allows. Run when the texts are set, before the dialog shows.
class AlertDialogLayout {
public:
    static constexpr float WIDTH = 864;
    static constexpr float PADDING = 56;
    static constexpr float GAP = 24;
    static constexpr float CODE_HEIGHT = 56;
    static constexpr float MIN_MESSAGE_HEIGHT = 54;

    static void Fit(AlertDialogView& view);
};

} // namespace foundation
