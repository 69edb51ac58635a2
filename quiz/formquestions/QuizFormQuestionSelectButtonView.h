#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "quiz/formquestions/QuizFormChoiceLook.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform::ui {
class Button;
class Image;
class Text;
}

namespace quiz {

// One answer button of a question: its text, its look at the answer's size, selected or not, and
// the action a tap runs.
class QuizFormQuestionSelectButtonView : public platform::runtime::Component {
public:
    void UpdateView(int32_t id, const std::string& descText, int32_t size, std::function<void()> callback);
    void SetSelectSprite();
    void SetSelect(bool isSelect);
    const std::function<void()>& GetButtonCallback() const { return loadSaveCallback; }

    int32_t CellID() const { return cellID; }
    // The look's height at the current size.
    float Height() const;

    // Scene fields: one look per answer size, selected and not.
    platform::runtime::Handle<platform::ui::Button> selectButton;
    platform::runtime::Handle<platform::ui::Image> selectButtonImage;
    std::vector<QuizFormChoiceLook> selectSprite;
    std::vector<QuizFormChoiceLook> unSelectSprite;
    platform::runtime::Handle<platform::ui::Text> descriptionText;

    // The look of a size (1-based) in a list: a size the list has no entry for takes the first.
    static const QuizFormChoiceLook* LookOf(const std::vector<QuizFormChoiceLook>& looks, int32_t size);
    // The height of the first shown choices' buttons in their looks, spacing between them.
    template <class Choice>
    static float ChoicesHeight(const std::vector<QuizFormChoiceLook>& looks, const std::vector<Choice>& choices,
                               size_t shownAtMost, float spacing) {
        float height = 0;
        const size_t shown = std::min(choices.size(), shownAtMost);
        for (size_t i = 0; i < shown; ++i) {
            const QuizFormChoiceLook* look = LookOf(looks, choices[i].sizeImage);
            height += (look ? look->height : 0) + (i + 1 < shown ? spacing : 0);
        }
        return height;
    }

private:
    void Apply(const QuizFormChoiceLook* look);

    int32_t cellID = 0;
    int32_t spriteSize = 1;
    std::function<void()> loadSaveCallback;
};

} // namespace quiz
