/*
 * Drives the article reader from the panel state: entering the detail state loads and shows an
 * article, any other state hides it. LoadData fills pagePaths, pagePictures and the swiper; each
 * page change then runs KeepPicturesAround, which moves the window of decoded pictures. When
 * hiding has finished, ReleasePictures empties both lists and the swiper's pages and waves. Init
 * must run before LoadData, which uses the pod created there.
 */
#include "help/reader/AdviceDetailPanelView.h"

#include "foundation/errors/ErrorFactory.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "help/advice/AdvicePanelPod.h"
#include "help/reader/AdviceDataView.h"
#include "help/swiper/AdvicePageSwiperView.h"
#include "help/swiper/AdviceWaveView.h"
#include "platform/runtime/Log.h"
#include "platform/rx/Factories.h"
#include "platform/rx/FrameStreams.h"
#include "platform/ui/UIView.h"

#include <chrono>
#include <exception>
#include <string>

namespace help {

using platform::runtime::Handle;

void AdviceDetailPanelView::Init() {
    advicePanelPod = &foundation::PodProvider::Instance().Get<AdvicePanelPod>();
    pod = std::make_unique<AdviceDetailPanelPod>();
    if (advicePageSwiperView) advicePageSwiperView->Init();
    // The swiper is initialised first because its pod is asked for here.
    if (advicePageSwiperView && advicePageSwiperView->Pod()) {
        advicePageSwiperView->Pod()->CurrentPage.AsObservable()
            .Subscribe([this](int page) { KeepPicturesAround(page); })
            .AddTo(*this);
    }
    if (adviceDetailUIView) {
        Handle<AdviceDetailPanelView> self(this);
        // Waiting for the end of the hide leaves the pictures on the pages for as long as the
        // reader can still be seen.
        adviceDetailUIView->OnHideFinished().AddListener([self] {
            if (self) self->ReleasePictures();
        });
    }
    advicePanelPod->CurrentAdvicePanelState.AsObservable()
        .Subscribe([this](AdvicePanelState state) {
            if (state == AdvicePanelState::AdviceDetailPanel) {
                LoadData();
            } else if (adviceDetailUIView) {
                adviceDetailUIView->Hide();
            }
        })
        .AddTo(*this);
}

void AdviceDetailPanelView::KeepPicturesAround(int currentPage) {
    // With no article loaded, or after a release, a page change has nothing to decode.
    if (pagePaths.empty() || !advicePageSwiperView) return;
    AdviceDetailPanelPod::TextureList next;
    try {
        next = AdviceDetailPanelPod::PicturesAround(pagePaths, currentPage, pagePictures);
    } catch (const std::exception& e) {
        // The new list is local, so a failed read leaves the pages and pagePictures as they were;
        // the next page change tries again.
        platform::runtime::Log::Error(std::string("AdviceDetailPanelView: a page picture could not be read: ") + e.what());
        return;
    }
    auto& pages = advicePageSwiperView->DataRectList;
    for (size_t i = 0; i < next.size() && i < pages.size(); ++i) {
        // Only pages whose picture changed are touched. Going from page 3 to 4 clears page 2 and
        // fills page 5, while 3 and 4 keep theirs.
        if (pages[i] && (i >= pagePictures.size() || next[i] != pagePictures[i])) pages[i]->UpdateView(next[i]);
    }
    pagePictures = std::move(next);
}

void AdviceDetailPanelView::ReleasePictures() {
    // Clearing the paths also stops a later page change from decoding pictures into the closed
    // reader.
    pagePaths.clear();
    pagePictures.clear();
    if (!advicePageSwiperView) return;
    for (auto& page : advicePageSwiperView->DataRectList) {
        // The pages and waves hold pictures of their own, so emptying the lists alone would not
        // let them go.
        if (page) page->UpdateView(nullptr);
    }
    for (auto& wave : advicePageSwiperView->waveRectList) {
        if (wave) wave->UpdateView(nullptr);
    }
}

void AdviceDetailPanelView::LoadData() {
    foundation::APILoading::Instance().ShowAPILoading(true);
    Handle<AdviceDetailPanelView> self(this);
    platform::rx::Timer(std::chrono::milliseconds(LOAD_DELAY_MS))
        .SelectMany([self](platform::rx::Unit) {
            // If the view went away during the delay, the stream ends without a bean and no
            // download starts.
            return self ? self->pod->LoadData() : platform::rx::Empty<AdviceDetailBean>();
        })
        .Subscribe(
            [self](const AdviceDetailBean& bean) {
                if (!self) return;
                if (self->advicePanelUIView) self->advicePanelUIView->Hide();
                // Set before the swiper is filled, so page changes from then on are measured
                // against this article and not the previous one.
                self->pagePaths = bean.foregroundPathList;
                self->pagePictures = bean.foregroundSpriteList;
                if (self->advicePageSwiperView) self->advicePageSwiperView->UpdateView(bean);
                // The reader appears one frame after the swiper was filled, and the busy overlay
                // goes only after Show, covering the change of screens.
                platform::rx::NextFrame()
                    .Subscribe([self](platform::rx::Unit) {
                        if (self && self->adviceDetailUIView) self->adviceDetailUIView->Show();
                        foundation::APILoading::Instance().HideAPILoading(true);
                    })
                    .AddTo(*self.Get());
            },
            [self](std::exception_ptr error) {
                foundation::APILoading::Instance().HideAPILoading(true);
                // A retry starts LoadData from the beginning, with the overlay and the delay
                // again.
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
                    if (self) self->LoadData();
                });
            })
        .AddTo(*this);
}

} // namespace help
