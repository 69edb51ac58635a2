/*
 * Creates the sign-in account and the user document behind it, and answers whether an e-mail is
 * taken. Each public stream pairs a lambda that starts a backend task with one that checks the
 * finished task and either throws a readable error or returns the value to emit. RegisterID comes
 * first, because CreateUser needs the uid of the account to name the document. CreateUser reads
 * that document, merges the creation fields into it and then starts an account reload whose
 * outcome is only logged.
 */
#include "accounts/registration/RegisterService.h"

#include "foundation/connection/FirebaseManager.h"
#include "foundation/connection/TaskExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "platform/backend/AuthError.h"
#include "platform/backend/FirestoreError.h"
#include "platform/backend/SetOptions.h"
#include "platform/runtime/Log.h"

#include <stdexcept>

namespace accounts {

using foundation::FirebaseManager;
using foundation::TaskExtension;
using platform::backend::DocumentSnapshot;
using platform::backend::SetOptions;
using platform::backend::Task;
using platform::backend::Timestamp;
using platform::backend::UserInfo;
using platform::backend::Value;
using platform::backend::ValueArray;
using platform::backend::ValueMap;
using platform::runtime::Log;
namespace rx = platform::rx;

namespace {

// An exception_ptr cannot be inspected directly, so it is rethrown and sorted by type. The backend
// handler stands first to keep the error's name, giving "name: message". The pointer must not be
// null, as std::rethrow_exception requires.
std::string FullText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const platform::backend::BackendError& failure) {
        return failure.Name() + ": " + failure.Message();
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "unknown error";
    }
}

// A plain error with message whose nested error is inner.
std::exception_ptr WithInner(const std::string& message, std::exception_ptr inner) {
    try {
        try {
            // std::throw_with_nested nests the exception being handled at that moment, so inner
            // has to be rethrown and caught before the new error is thrown.
            std::rethrow_exception(inner);
        } catch (...) {
            std::throw_with_nested(std::runtime_error(message));
        }
    } catch (...) {
        return std::current_exception();
    }
    // Not reached, as the inner block always throws; it only gives the function a return on each
    // path.
    return nullptr;
}

// Completion of the address query and of the document write.
template <class T> void CheckDocumentTask(const Task<T>& done) {
    // Cancellation becomes a plain "Cancel" error with nothing nested. A successful task returns
    // quietly, and the caller may then read its result.
    if (done.IsCanceled()) {
        throw std::runtime_error("Cancel");
    }
    if (!done.IsFaulted()) {
        return;
    }
    std::exception_ptr inner = done.Error();
    std::string message;
    try {
        std::rethrow_exception(inner);
    } catch (const platform::backend::FirestoreError& error) {
        Log::Error(error.Name() + " : " + error.Message());
        message = error.Message();
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        message = "unknown error";
    }
    // The new error shows just the message, while the original stays nested for code that needs
    // its type.
    std::rethrow_exception(WithInner(message, inner));
}

} // namespace

RegisterService::RegisterService() {
    FirebaseManager& manager = FirebaseManager::Instance();
    // Init has to run before Auth() and Documents() are asked for, and is skipped when the app
    // exists already. Both pointers are borrowed from the manager.
    if (!manager.app) {
        manager.Init();
    }
    auth = &manager.Auth();
    db = &manager.Documents();
}

rx::Observable<UserInfo> RegisterService::RegisterID(const RegisterBean& registerBean) {
    platform::backend::Auth* client = auth;
    // Copies, so that the lambda depends neither on the caller's bean nor on this service.
    std::string email = registerBean.Email;
    std::string password = registerBean.Password;
    return TaskExtension::ToObservable<UserInfo>(
        [client, email, password] { return client->CreateUserWithEmailAndPassword(email, password); },
        [](const Task<UserInfo>& done) {
            if (done.IsCanceled()) {
                throw std::runtime_error(REGISTER_CANCEL_MESSAGE);
            }
            if (done.IsFaulted()) {
                try {
                    std::rethrow_exception(done.Error());
                } catch (const platform::backend::AuthError& error) {
                    // An auth failure is reduced to its name, so the text of the new error can be
                    // compared with known names; any other failure keeps its full text.
                    throw std::runtime_error(error.Name());
                } catch (...) {
                    throw std::runtime_error(FullText(std::current_exception()));
                }
            }
            Log::Info(done.Result().uid);
            return done.Result();
        });
}

Task<bool> RegisterService::CheckEmailRegister(const std::string& email) {
    return db->EmailInUse(email);
}

rx::Observable<bool> RegisterService::IsEmailAlreadyRegister(const std::string& email) {
    // The lambda captures this, so the service has to live until it has run.
    return TaskExtension::ToObservable<bool>([this, email] { return CheckEmailRegister(email); },
                                             [](const Task<bool>& done) {
                                                 CheckDocumentTask(done);
                                                 return done.Result();
                                             });
}

ValueMap RegisterService::CreationFields(const RegisterBean& registerBean, Timestamp now, const ValueMap* existing) {
    // These fields are sent on each call, so a retry writes them anew, dateCreate included.
    ValueMap fields{
        {"address", Value("")},
        {"birthday", Value(UserBean::BirthdayToTimestamp(registerBean.BirthDay))},
        {"botGender", Value(foundation::BotGenderName(registerBean.Gender))},
        {"citizenID", Value("")},
        {"email", Value(registerBean.Email)},
        {"firstName", Value(registerBean.FirstName)},
        {"lastName", Value(registerBean.LastName)},
        {"nickName", Value(registerBean.NickName)},
        {"phoneNumber", Value(registerBean.PhoneNumber)},
        {"schoolName", Value(registerBean.SchoolName)},
        {"province", Value(registerBean.Province)},
        {"dateCreate", Value(now)},
    };
    // A field left out here survives the merge. With a stored "point" of 50 the map has no "point"
    // and the 50 stays; with no document, existing is null and 0 is sent.
    if (!existing || !existing->contains("point")) {
        fields.emplace("point", Value(static_cast<int32_t>(0)));
    }
    if (!existing || !existing->contains("saveTutorial")) {
        fields.emplace("saveTutorial", Value(ValueArray{}));
    }
    return fields;
}

Task<platform::backend::Unit> RegisterService::CreateUserData(const UserInfo& user, const RegisterBean& registerBean) {
    platform::backend::DocumentReference document = db->Document(USERS + user.uid);
    // Taken before the read, so dateCreate is the moment of the call by the device's clock.
    Timestamp now = Timestamp::FromTimePoint(foundation::DeviceClock::UtcNow());
    return document.GetSnapshotAsync().ContinueWith([document, registerBean, now](const Task<DocumentSnapshot>& read) {
        const DocumentSnapshot& snapshot = read.Result();   // a failed read fails the write's task
        // The pointer refers into snapshot and is used only during this call.
        ValueMap fields = CreationFields(registerBean, now, snapshot.Exists() ? &snapshot.Fields() : nullptr);
        // Merging is what makes the omissions in CreationFields work: a plain set would replace
        // the document and drop the fields left out.
        return document.SetAsync(fields, SetOptions::MergeAll);
    });
}

Task<UserInfo> RegisterService::ReloadUser(const UserInfo& /*user*/) {
    // The argument plays no part: auth reloads the account it holds itself.
    return auth->Reload();
}

rx::Observable<UserInfo> RegisterService::CreateUser(const UserInfo& user, const RegisterBean& registerBean) {
    return TaskExtension::ToObservable<platform::backend::Unit>(
        [this, user, registerBean] { return CreateUserData(user, registerBean); },
        [this, user](const Task<platform::backend::Unit>& done) {
            // Throws if the write failed, so neither the reload nor the emission happens then.
            CheckDocumentTask(done);
            ReloadUser(user).ContinueWith([](const Task<UserInfo>& reload) {
                if (!reload.IsCompletedSuccessfully()) {
                    Log::Warning("ReloadUser : " + FullText(reload.Error()));
                }
            });
            // Emits the user as passed in, not the reloaded one.
            return user;
        });
}

} // namespace accounts
