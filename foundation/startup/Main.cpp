/*
 * Runs start-up as a chain of steps. Awake begins the backend connection and does not wait for it.
 * Start then asks for the user's record, prepares the error rules and calls the version gate
 * before the maintenance gate. A gate that blocks opens its dialog and throws out of Start, so the
 * scene load is never subscribed; passing gates hand ready streams to WhenAll, whose result
 * triggers the load. Both gates read the same remoteConfig member.
 */
#include "foundation/startup/Main.h"

#include "foundation/connection/FirebaseManager.h"
#include "foundation/dialogs/AlertDialog.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/startup/AppVersionUtil.h"
#include "foundation/startup/UserRecordHook.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/rx/Combinators.h"
#include "platform/rx/ErrorLog.h"

#include <stdexcept>

namespace foundation {

namespace rx = platform::rx;
using platform::runtime::Log;
using platform::runtime::Runtime;

void Main::Awake() {
    // Two failure paths need covering: the try block catches what Init throws directly, while the
    // continuation sees a fault that arrives later through the task.
    try {
        // Nobody waits for the dependency check; a failure is only reported.
        FirebaseManager::Instance().Init().ContinueWith([](const auto& done) {
            if (done.IsFaulted()) {
                Log::Error("Main: the backend dependency check failed: " + rx::ErrorMessage(done.Error()));
            }
        });
    } catch (const std::exception& e) {
        Log::Error(std::string("Main: the backend could not be connected: ") + e.what());
    }
}

void Main::Start() {
    // The hook may not be filled in, and calling an empty std::function would throw
    // std::bad_function_call and end Start here.
    if (const auto& fetchUser = UserRecordHook::Current().fetch) {
        fetchUser();
    }
    ErrorFactory::Instance().Init();
    // The gate runs during this call, not on subscription. If it throws, neither the maintenance
    // check nor the load below is reached.
    remoteConfigCheckList.push_back(GetAppVersion());
    remoteConfigCheckList.push_back(CheckIsServerMaintenance());
    // LoadBootSceneAsnyc is called only once both streams have delivered, and a failed load ends
    // up in the error handler below.
    rx::WhenAll(remoteConfigCheckList)
        .SelectMany([this](const std::vector<rx::Unit>&) { return LoadBootSceneAsnyc(); })
        .Subscribe({}, [](std::exception_ptr error) { Log::Error("Main: start-up failed: " + rx::ErrorMessage(error)); })
        .AddTo(*this);
}

rx::Observable<rx::Unit> Main::GetAppVersion() {
    const std::string required = remoteConfig.GetString(APP_VERSION_KEY);
    if (!required.empty() && !AppVersionUtil::IsDecimalNumber(required)) {
        // A value the gate cannot read must not lock every user out: it passes, loudly.
        Log::Error("Main: \"" + std::string(APP_VERSION_KEY) + "\" is not a decimal number (\"" + required +
                   "\"); the version gate passes");
        return rx::Return(rx::Unit{});
    }
    std::string own;
    try {
        // Read even when no version is required, so an unreadable version is logged in that case
        // too.
        own = AppVersionUtil::getVersionString();
    } catch (const std::exception& e) {
        Log::Error(std::string("Main: the app's version cannot be read (") + e.what() + "); the version gate passes");
        return rx::Return(rx::Unit{});
    }
    // Only a strictly higher requirement blocks: required 1.3 against own 1.2 stops start-up,
    // while 1.3 against 1.3 passes. An empty requirement passes as well.
    if (!required.empty() && AppVersionUtil::CompareDecimal(required, own) > 0) {
        // The dialog has to open before the throw, which leaves this function at once.
        UpdateDialog();
        throw std::runtime_error("Main: app version " + own + " is below the required " + required +
                                 "; start-up stops at the update dialog");
    }
    return rx::Return(rx::Unit{});
}

rx::Observable<rx::Unit> Main::CheckIsServerMaintenance() {
    if (remoteConfig.GetBool(IS_SERVER_MAINTENANCE_KEY)) {
        ShowServerInMaintenanceDialog();
        throw std::runtime_error("Main: the server is in maintenance; start-up stops at the maintenance dialog");
    }
    return rx::Return(rx::Unit{});
}

void Main::UpdateDialog() {
    AlertDialog::ShowConfirmPopup(
        LocalizeManager::GetLocalize("app_update_title"), LocalizeManager::GetLocalize("app_update_desc"),
        [] {
            // The press comes long after Start has ended, so the callback captures nothing of Main
            // and looks the runtime up afresh.
            Runtime* runtime = Runtime::Current();
            if (!runtime) {
                return;
            }
            // Read at the press: the address may have changed since the dialog opened. OpenURL
            // takes only http, https and tel, and never goes through a shell.
            runtime->App().OpenURL(RemoteConfigService().GetString(STORE_URL_KEY));
            runtime->App().Quit();
        },
        LocalizeManager::GetLocalize("app_update_button"));
}

void Main::ShowServerInMaintenanceDialog() {
    // The message body comes from remote configuration, unlike the title and button, which are
    // localised texts.
    AlertDialog::ShowConfirmPopup(
        LocalizeManager::GetLocalize("server_maintenance_title"), remoteConfig.GetString(SERVER_MAINTENANCE_TEXT_KEY),
        [] {
            if (Runtime* runtime = Runtime::Current()) {
                runtime->App().Quit();
            }
        },
        LocalizeManager::GetLocalize("server_maintenance_button"));
}

rx::Observable<rx::Unit> Main::LoadBootSceneAsnyc() {
    // Copied because the lambda runs on subscription; it holds its own name and does not depend on
    // this object.
    const std::string sceneName = startUpScene;
    return rx::Create<rx::Unit>([sceneName](const rx::Observer<rx::Unit>& observer) {
        Runtime* runtime = Runtime::Current();
        if (!runtime) {
            // Reported through the observer rather than thrown, so it reaches the same error
            // handler as a failed load.
            observer.OnError(std::make_exception_ptr(std::logic_error("Main: no runtime to load " + sceneName)));
            return rx::Disposable();
        }
        auto load = runtime->Scenes().LoadSceneAsync(sceneName);
        // Raw: the operation runs this from its own completion, and a shared_ptr here would keep
        // the operation alive through its own callback list.
        platform::runtime::SceneLoadOperation* operation = load.get();
        // The callback also runs for a failed load, so Failed is tested first, and the return
        // keeps a success signal from following the error.
        load->OnCompleted([observer, operation, sceneName] {
            if (operation->Failed()) {
                observer.OnError(std::make_exception_ptr(
                    std::runtime_error("the start-up scene \"" + sceneName + "\" could not be loaded")));
                return;
            }
            observer.OnNext(rx::Unit{});
            observer.OnCompleted();
        });
        // No cancel action is supplied, so dropping the subscription does not stop a load already
        // begun.
        return rx::Disposable();
    });
}

} // namespace foundation
