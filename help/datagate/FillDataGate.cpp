/*
 * Decides where a request for SOS leads: OpenSOS reads the user record, IsDataFilled judges it,
 * and the home graph then moves to the section or, through OpenFillData, to the personal-data
 * form. The read's subscription is tied to the form, so it ends when the form does.
 */
#include "help/datagate/FillDataGate.h"

#include "accounts/record/UserPod.h"
#include "foundation/errors/BackendErrorExtension.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "help/datagate/FillDataPanelPod.h"
#include "help/datagate/FillDataPanelView.h"
#include "help/sos/SOSNodes.h"
#include "platform/runtime/Log.h"

namespace help {

bool FillDataGate::IsDataFilled(const accounts::UserBean* user) {
    // The null test comes first, so a missing record counts as not filled. A number such as
    // "0812345678" beside a citizen ID of "-" still gives false.
    return user && !user->phoneNumber.empty() && user->phoneNumber != "-" &&
           FillDataPanelPod::IsValidCheckPersonID(user->citizenID);
}

void FillDataGate::OpenSOS(std::function<void()> afterSubmit) {
    foundation::APILoading::Instance().ShowAPILoading(true);
    FillDataPanelView& form = FillDataPanelView::Instance();
    foundation::PodProvider::Instance()
        .Get<accounts::UserPod>()
        .GetUserData(false)
        .Subscribe(
            [afterSubmit](const std::shared_ptr<accounts::UserBean>& user) {
                foundation::APILoading::Instance().HideAPILoading(true);
                if (IsDataFilled(user.get())) {
                    foundation::HomeGraphStateController::Instance().GotoNodeByName(SOSNodes::OPEN);
                } else {
                    OpenFillData(afterSubmit);
                }
            },
            [afterSubmit](std::exception_ptr error) {
                foundation::APILoading::Instance().HideAPILoading(true);
                platform::runtime::Log::Error("SOS: the user record could not be read: " +
                                              foundation::BackendErrorExtension::MessageOf(error));
                OpenFillData(afterSubmit);
            })
        .AddTo(form);
}

void FillDataGate::OpenFillData(std::function<void()> afterSubmit) {
    FillDataPanelView& form = FillDataPanelView::Instance();
    form.SetHeader(HEADER);
    // Header and action are set before the graph moves, so both are in place when the form's node
    // opens.
    form.SetDoAfterSubmitFormAction(std::move(afterSubmit));
    foundation::HomeGraphStateController::Instance().GotoNodeByName(SOSNodes::OPEN_FILL_DATA);
}

} // namespace help
