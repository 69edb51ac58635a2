#pragma once

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <memory>
#include <string>

namespace platform::ui {
class Button;
class Image;
class Text;
} // namespace platform::ui

namespace diary {

class DiaryNoteCellPod;

// One reason category as a toggle cell of the note step, made from the cell template.
class DiaryNoteCellView : public platform::runtime::Component {
public:
    DiaryNoteCellView();
    ~DiaryNoteCellView() override;
    void Init(const std::string& iconPath, const std::string& cellName);

    DiaryNoteCellPod* Pod() const { return pod.get(); }

    // Template settings. Our cells are drawn shapes: the backgrounds are colours.
    platform::runtime::Handle<platform::ui::Image> iconImage;
    platform::runtime::Handle<platform::ui::Image> cellBackgroundImage;
    platform::runtime::Handle<platform::ui::Text> diaryNoteText;
    platform::runtime::Handle<platform::ui::Button> diaryNoteUIButton;
    platform::runtime::Color selectorSprite;
    platform::runtime::Color unSelectorSprite;
    platform::runtime::Color selectIconColor;
    platform::runtime::Color unSelectedIconColor;

private:
    std::unique_ptr<DiaryNoteCellPod> pod;
};

} // namespace diary
