#pragma once

#include "foundation/resources/ResourceTemplate.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Handle.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <cstdint>
#include <vector>

namespace quiz {

// How the category and form lists fill their cells: the cells made so far are kept in position
// order and reused, new ones are made from the template under the content, each item gets the
// colour of its position (even, odd) and the next of five backgrounds in turn, and cells past the
// list are hidden. Cells stack from the top, height and spacing apart; the content grows to hold
// them so it scrolls.
template <class Cell> struct QuizFormCellFill {
    using Color = platform::runtime::Color;

    foundation::ResourceTemplate<Cell> cellObject;
    platform::runtime::Handle<platform::ui::RectTransform> contentTransform;
    Color evenCellColor{};
    Color oddCellColor{};
    // At least five.
    std::vector<Color> cellBackground;
    std::vector<platform::runtime::Handle<Cell>> cellList;
    int32_t cellBackgroundCount = 0;
    float cellHeight = 200;
    float spacing = 24;

    // update(cell, item, colour, background) shows one item on one cell.
    template <class Item, class Update> void Fill(const std::vector<Item>& items, Update update) {
        cellBackgroundCount = 0;
        platform::ui::RectTransform* content = contentTransform.Get();
        for (size_t i = 0; i < items.size(); ++i) {
            Cell* cell = i < cellList.size() ? cellList[i].Get() : nullptr;
            if (!cell) {
                if (!cellObject || !content) return;
                cell = &cellObject.Instantiate(&content->GetSceneObject());
                if (i < cellList.size()) {
                    cellList[i] = cell;
                } else {
                    cellList.emplace_back(cell);
                }
            }
            Place(*cell, i);
            update(*cell, items[i], i % 2 == 0 ? evenCellColor : oddCellColor, NextBackground());
            cell->GetSceneObject().SetActive(true);
        }
        for (size_t i = items.size(); i < cellList.size(); ++i) {
            if (Cell* cell = cellList[i].Get()) cell->GetSceneObject().SetActive(false);
        }
        if (content) {
            content->SetAnchors({0, 1}, {1, 1});
            content->SetPivot({0.5f, 1});
            content->SetAnchoredPosition({0, 0});
            content->SetSizeDelta({0, static_cast<float>(items.size()) * (cellHeight + spacing)});
        }
    }

    Color NextBackground() {
        if (cellBackground.empty()) return Color{1, 1, 1, 1};
        Color background = cellBackground[static_cast<size_t>(cellBackgroundCount) % cellBackground.size()];
        cellBackgroundCount = cellBackgroundCount == 4 ? 0 : cellBackgroundCount + 1;
        return background;
    }

private:
    void Place(Cell& cell, size_t index) {
        platform::ui::RectTransform& rect = platform::ui::RectTransform::Of(cell.GetSceneObject());
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, cellHeight});
        rect.SetAnchoredPosition({0, -static_cast<float>(index) * (cellHeight + spacing)});
    }
};

} // namespace quiz
