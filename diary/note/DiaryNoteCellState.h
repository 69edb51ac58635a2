#pragma once

namespace diary {

// A reason cell of the note step, chosen or not.
enum class DiaryNoteCellState {
    Selected = 0,
    UnSelected = 1,
};

} // namespace diary
