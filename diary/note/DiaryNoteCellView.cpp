/*
 * Turns one reason category into a toggle cell. Init creates the cell's pod, requests the icon,
 * and connects the button and the colours to the pod. A press only tells the pod; the colours
 * change when CurrentSelectState does, whoever changed it.
 */
#include "diary/note/DiaryNoteCellView.h"

#include "diary/note/DiaryNoteCellPod.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/resources/SpriteAsset.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace diary {

// Constructor and destructor are defined here, where DiaryNoteCellPod is complete: the header only
// forward-declares it, and unique_ptr needs the full type to delete it.
DiaryNoteCellView::DiaryNoteCellView() = default;
DiaryNoteCellView::~DiaryNoteCellView() = default;

void DiaryNoteCellView::Init(const std::string& iconPath, const std::string& cellName) {
    pod = std::make_unique<DiaryNoteCellPod>(cellName);
    platform::runtime::Handle<DiaryNoteCellView> self(this);
    foundation::ResourceManager::Instance()
        .LoadObservable<foundation::SpriteAsset>(iconPath)
        .Subscribe(
            [self](const foundation::SpriteAsset& sprite) {
                // A picture that arrives after the cell or its image has gone is dropped.
                if (self && self->iconImage) {
                    self->iconImage->SetSprite(sprite.path);
                }
            },
            // The cell keeps an empty icon.
            [iconPath](std::exception_ptr) { platform::runtime::Log::Warning("Diary: no reason icon " + iconPath); })
        .AddTo(*this);
    if (diaryNoteText) {
        diaryNoteText->SetText(cellName);
    }
    if (diaryNoteUIButton) {
        diaryNoteUIButton->AddListener([this] { pod->SetThisAsCurrentReason(); });
    }
    pod->CurrentSelectState.AsObservable()
        .Subscribe([this](DiaryNoteCellState state) {
            // Both colours derive from this one flag, so background and icon cannot disagree.
            const bool selected = state == DiaryNoteCellState::Selected;
            if (cellBackgroundImage) {
                cellBackgroundImage->SetColor(selected ? selectorSprite : unSelectorSprite);
            }
            if (iconImage) {
                iconImage->SetColor(selected ? selectIconColor : unSelectedIconColor);
            }
        })
        .AddTo(*this);
}

} // namespace diary
