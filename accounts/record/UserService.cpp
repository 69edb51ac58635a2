/*
 * Reads, watches and writes the user document stored under USERS plus the account's uid, and calls
 * the remote password-reset function. Reads and writes start as backend tasks, which TaskExtension
 * turns into streams; the completion step checks the task for an error before its outcome is used.
 * Single-field updates run from an Update...User method or UpdateSaveTutorial through Written to a
 * ...Data method and on to WriteField. Nothing is cached here and no thread is chosen:
 * UserRepository does both.
 */
#include "accounts/record/UserService.h"

#include "accounts/record/MissingUserRecordError.h"
#include "foundation/connection/CallableFunctionExtension.h"
#include "foundation/connection/FirebaseManager.h"
#include "foundation/connection/TaskExtension.h"
#include "foundation/errors/ErrorCodeBand.h"
#include "platform/backend/AuthError.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/SetOptions.h"
#include "platform/runtime/Log.h"
#include "platform/rx/Factories.h"

#include <typeinfo>

namespace accounts {

using foundation::ErrorCodeBand;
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

UserService::UserService() {
    FirebaseManager& manager = FirebaseManager::Instance();
    // Init has to run before the three services are fetched, and is skipped when another user of
    // the manager has already created the app. The pointers kept below are borrowed from the
    // manager, not owned.
    if (!manager.app) {
        manager.Init();
    }
    auth = &manager.Auth();
    db = &manager.Documents();
    functions = &manager.Functions();
}

// Flattens a fault into a std::runtime_error whose text carries the kind of error. Throwing it
// again is the way to reach the type inside an exception_ptr.
std::exception_ptr UserService::FaultError(std::exception_ptr fault) {
    try {
        std::rethrow_exception(fault);
    } catch (const platform::backend::BackendError& error) {
        // The exact type is tested, not the family: a plain BackendError is reported by the name
        // of its code, without its message, while a derived one falls through and gives its own
        // name and message. Catching by reference keeps the dynamic type that typeid needs.
        if (typeid(error) == typeid(platform::backend::BackendError)) {
            return std::make_exception_ptr(
                std::runtime_error(std::string("AuthError.") + platform::backend::AuthError::NameOf(error.Code()) + ": "));
        }
        return std::make_exception_ptr(std::runtime_error(error.Name() + ": " + error.Message()));
    } catch (const std::exception& error) {
        return std::make_exception_ptr(std::runtime_error(error.what()));
    } catch (...) {
        // Reached for thrown values outside std::exception, which offer no text to pass on.
        return std::make_exception_ptr(std::runtime_error("unknown error"));
    }
}

Task<DocumentSnapshot> UserService::GetUserData(const std::string& userId) {
    return db->Document(USERS + userId).GetSnapshotAsync();
}

// The lambda captures this, so the service has to outlive the running read. The whole account is
// captured as well, because the missing-record error hands it on.
rx::Observable<std::shared_ptr<UserBean>> UserService::FetchUserData(const UserInfo& user) {
    std::string userId = user.uid;
    return TaskExtension::ToObservable<DocumentSnapshot>([this, userId] { return GetUserData(userId); },
                                                         [user](const Task<DocumentSnapshot>& done) {
                                                             CheckTaskError(done);
                                                             if (!done.Result().Exists()) {
                                                                 // A missing document gets an error type of its own:
                                                                 // UserRepository::Login searches for it and keeps
                                                                 // the account it carries, so that registration can
                                                                 // finish it.
                                                                 throw MissingUserRecordError(user);
                                                             }
                                                             return std::make_shared<UserBean>(done.Result().Fields());
                                                         });
}

rx::Observable<int32_t> UserService::ListenerPoint(const UserInfo& user) {
    platform::backend::DocumentReference document = db->Document(USERS + user.uid);
    // A subscription gets a listener of its own, which lives until the subscription is disposed
    // of. The lambda holds a copy of the document reference and not this.
    return rx::Create<int32_t>([document](const rx::Observer<int32_t>& observer) {
        platform::backend::ListenerRegistration registration = document.Listen(
            [observer](const DocumentSnapshot& snapshot) {
                // A missing document (or one without a balance) gives nothing.
                if (!snapshot.Exists() || !snapshot.ContainsField("point")) {
                    return;
                }
                int32_t point = 0;
                // A balance that cannot be converted is logged and skipped inside the callback, so
                // the listener stays in place and a later good value still gets through.
                try {
                    point = UserBean::ToInt32(snapshot.Get("point"), "point");
                } catch (const std::exception& error) {
                    Log::Error(std::string("ListenerPoint : ") + error.what());
                    return;
                }
                observer.OnNext(point);
            },
            [path = document.Path()](std::exception_ptr error) {
                // A listener error goes to the log alone; the observer receives neither an error
                // nor a completion from it.
                Log::Error("ListenerPoint " + path + " : " + rx::ErrorMessage(error));
            });
        // The lambda is mutable because Remove() is called on its own copy of the registration.
        return rx::Disposable([registration]() mutable { registration.Remove(); });
    });
}

// Leaves out point and saveTutorial on purpose of the merge write: fields absent from this map
// keep their stored values. UserRepository::EditUserData relies on that when it carries both over
// from the old record. A field added here must also be one that the edit form fills, or the form's
// default would overwrite it.
ValueMap UserService::WholeRecordFields(const UserBean& userBean) {
    return ValueMap{
        {"address", Value(userBean.address)},
        {"birthday", Value(UserBean::BirthdayToTimestamp(userBean.birthday))},
        {"botGender", Value(foundation::BotGenderName(userBean.botGender))},
        {"citizenID", Value(userBean.citizenID)},
        {"email", Value(userBean.email)},
        {"firstName", Value(userBean.firstName)},
        {"lastName", Value(userBean.lastName)},
        {"nickName", Value(userBean.nickName)},
        {"phoneNumber", Value(userBean.phoneNumber)},
        {"schoolName", Value(userBean.schoolName)},
    };
}

Task<platform::backend::Unit> UserService::UpdateUserData(const UserInfo& user, const UserBean& userBean) {
    return db->Document(USERS + user.uid).SetAsync(WholeRecordFields(userBean), SetOptions::MergeAll);
}

rx::Observable<std::shared_ptr<UserBean>> UserService::EditUser(const UserInfo& user, std::shared_ptr<UserBean> userBean) {
    // The shared pointer keeps the record alive until the write is done. Its fields are read when
    // the task starts, so changes made to the object before then are written too.
    return TaskExtension::ToObservable<platform::backend::Unit>(
        [this, user, userBean] { return UpdateUserData(user, *userBean); },
        [userBean](const Task<platform::backend::Unit>& done) {
            CheckTaskError(done);
            // Returns the very object passed in, not a copy; EditUserData compares and caches that
            // pointer.
            return userBean;
        });
}

// Merges a map of one key into the document, so the other fields stay as they are. Without
// MergeAll the write would replace the whole document.
Task<platform::backend::Unit> UserService::WriteField(const UserInfo& user, const std::string& key, Value value) {
    return db->Document(USERS + user.uid).SetAsync(ValueMap{{key, std::move(value)}}, SetOptions::MergeAll);
}

// Turns a write into a stream that delivers one empty value on success. The backend and the stream
// library have separate Unit types, so the result is made anew here.
rx::Observable<rx::Unit> UserService::Written(std::function<Task<platform::backend::Unit>()> write) {
    return TaskExtension::ToObservable<platform::backend::Unit>(std::move(write), [](const Task<platform::backend::Unit>& done) {
        CheckTaskError(done);
        return rx::Unit{};
    });
}

// First of the methods that tie a value to its document key. The keys have to match those in
// WholeRecordFields, or the two ways of writing would fill different fields.
Task<platform::backend::Unit> UserService::UpdateFirstNameData(const UserInfo& user, const std::string& firstName) {
    return WriteField(user, "firstName", Value(firstName));
}
Task<platform::backend::Unit> UserService::UpdateLastNameData(const UserInfo& user, const std::string& lastName) {
    return WriteField(user, "lastName", Value(lastName));
}
Task<platform::backend::Unit> UserService::UpdateNickNameData(const UserInfo& user, const std::string& nickName) {
    return WriteField(user, "nickName", Value(nickName));
}
// Uses the same conversion as the whole-record write, so a birthday is stored in one form
// whichever way it is saved.
Task<platform::backend::Unit> UserService::UpdateBirthDayData(const UserInfo& user, foundation::DateTime birthDay) {
    return WriteField(user, "birthday", Value(UserBean::BirthdayToTimestamp(birthDay)));
}
Task<platform::backend::Unit> UserService::UpdateEmailData(const UserInfo& user, const std::string& email) {
    return WriteField(user, "email", Value(email));
}
Task<platform::backend::Unit> UserService::UpdatePhoneNumberData(const UserInfo& user, const std::string& phone) {
    return WriteField(user, "phoneNumber", Value(phone));
}
Task<platform::backend::Unit> UserService::UpdateCitizenIDData(const UserInfo& user, const std::string& citizenID) {
    return WriteField(user, "citizenID", Value(citizenID));
}
Task<platform::backend::Unit> UserService::UpdateAddressData(const UserInfo& user, const std::string& address) {
    return WriteField(user, "address", Value(address));
}
Task<platform::backend::Unit> UserService::UpdateSchoolData(const UserInfo& user, const std::string& schoolName) {
    return WriteField(user, "schoolName", Value(schoolName));
}
Task<platform::backend::Unit> UserService::UpdateSaveTutorialData(const UserInfo& user, const std::vector<int32_t>& saveTutorial) {
    // The range constructor turns the int32_t indices into Values one by one. An empty vector is
    // written as an empty array, which clears the stored list.
    ValueArray indices(saveTutorial.begin(), saveTutorial.end());
    return WriteField(user, "saveTutorial", Value(std::move(indices)));
}

// Account and text are captured by value because the write may start after this call has returned.
// The methods below do the same for their fields.
rx::Observable<rx::Unit> UserService::UpdateFirstNameUser(const UserInfo& user, const std::string& firstName) {
    return Written([this, user, firstName] { return UpdateFirstNameData(user, firstName); });
}
rx::Observable<rx::Unit> UserService::UpdateLastNameUser(const UserInfo& user, const std::string& lastName) {
    return Written([this, user, lastName] { return UpdateLastNameData(user, lastName); });
}
rx::Observable<rx::Unit> UserService::UpdateNickNameUser(const UserInfo& user, const std::string& nickName) {
    return Written([this, user, nickName] { return UpdateNickNameData(user, nickName); });
}
rx::Observable<rx::Unit> UserService::UpdateBirthDayUser(const UserInfo& user, foundation::DateTime birthDay) {
    return Written([this, user, birthDay] { return UpdateBirthDayData(user, birthDay); });
}
rx::Observable<rx::Unit> UserService::UpdateEmailUser(const UserInfo& user, const std::string& email) {
    return Written([this, user, email] { return UpdateEmailData(user, email); });
}
rx::Observable<rx::Unit> UserService::UpdatePhoneUser(const UserInfo& user, const std::string& phone) {
    return Written([this, user, phone] { return UpdatePhoneNumberData(user, phone); });
}
rx::Observable<rx::Unit> UserService::UpdateCitizenIDUser(const UserInfo& user, const std::string& citizenID) {
    return Written([this, user, citizenID] { return UpdateCitizenIDData(user, citizenID); });
}
rx::Observable<rx::Unit> UserService::UpdateAddressUser(const UserInfo& user, const std::string& address) {
    return Written([this, user, address] { return UpdateAddressData(user, address); });
}
rx::Observable<rx::Unit> UserService::UpdateSchoolUser(const UserInfo& user, const std::string& schoolName) {
    return Written([this, user, schoolName] { return UpdateSchoolData(user, schoolName); });
}
rx::Observable<rx::Unit> UserService::UpdateSaveTutorial(const UserInfo& user, const std::vector<int32_t>& saveTutorial) {
    return Written([this, user, saveTutorial] { return UpdateSaveTutorialData(user, saveTutorial); });
}

// The function expects its argument under "useremail", which differs from the document's "email"
// key. Its data is passed on unconverted, and the two ErrorCodeBand values set how failures of
// this call are reported.
rx::Observable<Value> UserService::ResetPassword(const std::string& userEmail) {
    return foundation::CallableFunctionExtension::Call<Value>(
        *functions, RESET_PASSWORD_FUNCTION, ValueMap{{"useremail", Value(userEmail)}}, ErrorCodeBand::PASSWORD_RESET_FUNCTION,
        [](const Value& data) { return data; }, ErrorCodeBand::RESET_CANCEL_MESSAGE);
}

} // namespace accounts
