/*
 * Keeps the signed-in account (user) and its record (userBean) in step with the backend while the
 * three account services do the remote work. A sign-in or registration first stores the account,
 * then reads the record and caches it; later reads, edits and the balance listener get their
 * account from SignedInUser. Field updates share UpdateField, which writes remotely and then
 * patches the cached record. unfinishedAccount links a registration or login that stopped halfway
 * to the next registration attempt, and is cleared once a record has been read.
 */
#include "accounts/record/UserRepository.h"

#include "accounts/record/MissingUserRecordError.h"
#include "accounts/record/UserService.h"
#include "accounts/registration/RegisterService.h"
#include "accounts/signin/LoginService.h"
#include "foundation/connection/RemoteConfigService.h"
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "foundation/errors/BackendErrorExtension.h"
#include "platform/backend/AuthError.h"
#include "platform/rx/Factories.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

namespace accounts {

using foundation::BackendErrorExtension;
using foundation::DateTime;
using platform::backend::UserInfo;
using platform::backend::Value;
namespace rx = platform::rx;

UserRepository::UserRepository()
    : userService(std::make_unique<UserService>()), loginService(std::make_unique<LoginService>()),
      registerService(std::make_unique<RegisterService>()),
      remoteConfigService(std::make_unique<foundation::RemoteConfigService>()) {}

UserRepository::~UserRepository() = default;

std::optional<UserInfo> UserRepository::SignedInUser() {
    // A held account wins; the sign-in service is asked only while none is held. An empty answer
    // is not remembered as final, so the next call asks again.
    if (!user) {
        user = loginService->GetUser();
    }
    return user;
}

rx::Observable<UserRepository::UserBeanPtr> UserRepository::GetUserData(bool fetch) {
    // Deferred so that the account and the cache are looked up at subscription, not when the
    // stream is built. A stream made before sign-in therefore works if it is subscribed to
    // afterwards.
    return rx::Defer<UserBeanPtr>([this, fetch]() -> rx::Observable<UserBeanPtr> {
        std::optional<UserInfo> account = SignedInUser();
        if (!account) {
            return rx::Throw<UserBeanPtr>(BackendErrorExtension::CannotLogin());
        }
        // Checked after the account, so a cached record is not handed out while no account can be
        // found.
        if (userBean && !fetch) {
            return rx::Return(userBean);
        }
        // The thread switch has to stand before Do: the steps after it run on the main thread,
        // which is where userBean is written.
        return userService->FetchUserData(*account).ObserveOnMainThread().Do(
            [this](const UserBeanPtr& read) { userBean = read; });
    });
}

rx::Observable<UserRepository::UserBeanPtr> UserRepository::Login(const std::string& email, const std::string& password,
                                                                  bool fetch) {
    return rx::Defer<UserBeanPtr>([this, email, password, fetch]() -> rx::Observable<UserBeanPtr> {
        // This path returns the cached record without using the e-mail or password. UserPod::Login
        // passes true and so does not take it.
        if (userBean && !fetch) {
            return rx::Return(userBean);
        }
        // The account is stored before its record is read, so a failed read still leaves user
        // filled. The second thread switch is needed because the record read may deliver on a
        // thread of its own.
        return loginService->LoginUser(email, password)
            .ObserveOnMainThread()
            .Do([this](const UserInfo& account) { user = account; })
            .ContinueWith([this](const UserInfo& account) { return userService->FetchUserData(account); })
            .ObserveOnMainThread()
            .Do([this](const UserBeanPtr& read) {
                userBean = read;
                // The account has a readable record now, so no registration is left to finish.
                unfinishedAccount.reset();
            })
            .DoOnError([this](std::exception_ptr error) {
                // The account stays signed in, so registration can finish it without a new one.
                if (const auto* missing = BackendErrorExtension::FindFirst<MissingUserRecordError>(error)) {
                    // Other failures, such as a refused password, leave unfinishedAccount as it
                    // was.
                    unfinishedAccount = missing->Account();
                }
            });
    });
}

// Yields the account alone: no record is read and userBean is not touched. Register with
// isFromFacebook then takes the account from user.
rx::Observable<UserInfo> UserRepository::LoginFacebook(const std::string& accessToken) {
    return rx::Defer<UserInfo>([this, accessToken] {
        return loginService->AuthenticateFacebook(accessToken).ObserveOnMainThread().Do(
            [this](const UserInfo& account) { user = account; });
    });
}

rx::Observable<UserInfo> UserRepository::LoginApple(const AppleBean& appleBean, const std::string& rawNonce) {
    return rx::Defer<UserInfo>([this, appleBean, rawNonce]() -> rx::Observable<UserInfo> {
        if (!appleBean.credential) {
            return rx::Throw<UserInfo>(std::runtime_error(""));
        }
        // The platform's token and code are UTF-8 text already.
        return loginService
            ->AuthenticateApple(appleBean.credential->identityToken, rawNonce, appleBean.credential->authorizationCode)
            .ObserveOnMainThread()
            .Do([this](const UserInfo& account) { user = account; });
    });
}

rx::Observable<UserRepository::UserBeanPtr> UserRepository::Register(const RegisterBean& registerBean, bool isFromFacebook,
                                                                     bool isFromApple) {
    return rx::Defer<UserBeanPtr>([this, registerBean, isFromFacebook, isFromApple]() -> rx::Observable<UserBeanPtr> {
        rx::Observable<UserInfo> created;
        // Social accounts were made by the earlier sign-in, so RegisterID is skipped and only the
        // held account is needed. The e-mail path has to obtain an account first.
        if (isFromFacebook || isFromApple) {
            std::optional<UserInfo> account = SignedInUser();
            if (!account) {
                return rx::Throw<UserBeanPtr>(BackendErrorExtension::CannotLogin());
            }
            created = registerService->CreateUser(*account, registerBean);
        } else {
            created = CreateEmailAccount(registerBean)
                          .ObserveOnMainThread()
                          .Do([this](const UserInfo& account) {
                              user = account;
                              // Marked before the document is created. If CreateUser or the read
                              // after it fails, the next attempt finds this account in
                              // CreateEmailAccount and goes on from there.
                              unfinishedAccount = account;
                          })
                          .ContinueWith([this, registerBean](const UserInfo& account) {
                              return registerService->CreateUser(account, registerBean);
                          });
        }
        // Both paths meet here. The record is read back rather than built from the form, so the
        // cache holds what the backend stored.
        return created.ContinueWith([this](const UserInfo& account) { return userService->FetchUserData(account); })
            .ObserveOnMainThread()
            .Do([this](const UserBeanPtr& read) {
                userBean = read;
                unfinishedAccount.reset();
            });
    });
}

rx::Observable<UserInfo> UserRepository::CreateEmailAccount(const RegisterBean& registerBean) {
    std::optional<UserInfo> current = loginService->GetUser();
    // Reuse needs three things: a pending account, the same uid still signed in, and the same
    // address in the form. If the user corrects the address between attempts, the last test fails
    // and a new account is requested.
    if (unfinishedAccount && current && current->uid == unfinishedAccount->uid &&
        SameAddress(current->email, registerBean.Email)) {
        return rx::Return(*current);
    }
    // A refusal because the address is in use may come from an earlier attempt that stopped before
    // its document was written, so that one case is looked into. Other refusals pass through
    // unchanged.
    return registerService->RegisterID(registerBean).Catch([this, registerBean](std::exception_ptr refusal) {
        if (BackendErrorExtension::MessageOf(refusal) !=
            platform::backend::AuthError::NameOf(platform::backend::AuthError::EMAIL_ALREADY_IN_USE)) {
            return rx::Throw<UserInfo>(refusal);
        }
        // Only an account of this address and password that has no user document yet is taken
        // over; anything else keeps the refusal.
        return loginService->LoginUser(registerBean.Email, registerBean.Password)
            .Catch([refusal](std::exception_ptr) { return rx::Throw<UserInfo>(refusal); })
            .ContinueWith([this, refusal](const UserInfo& account) {
                // The inner Catch covers the sign-in alone: a wrong password turns back into the
                // original refusal, while a failure of this document query reaches the caller as
                // its own error.
                return loginService->IsRegister(account.uid).ContinueWith([this, refusal, account](bool hasDocument) {
                    if (hasDocument) {
                        // The sign-in was only a test of ownership. An account that has a document
                        // is already registered, so the session is closed again and the first
                        // refusal is reported; user has not been changed by then.
                        loginService->LogOut();
                        return rx::Throw<UserInfo>(refusal);
                    }
                    return rx::Return(account);
                });
            });
    });
}

bool UserRepository::SameAddress(const std::string& a, const std::string& b) {
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has. The unsigned char parameters matter too, since std::tolower is undefined for
    // negative values. "AB" matches "ab", but not "abc".
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

rx::Observable<bool> UserRepository::IsRegister() {
    return rx::Defer<bool>([this]() -> rx::Observable<bool> {
        std::optional<UserInfo> account = SignedInUser();
        if (!account) {
            return rx::Throw<bool>(BackendErrorExtension::CannotLogin());
        }
        return loginService->IsRegister(account->uid).ObserveOnMainThread();
    });
}

rx::Observable<bool> UserRepository::IsEmailAlreadyRegister(const std::string& email) {
    return rx::Defer<bool>([this, email] { return registerService->IsEmailAlreadyRegister(email).ObserveOnMainThread(); });
}

rx::Observable<int32_t> UserRepository::ListenerPointUpdate() {
    return rx::Defer<int32_t>([this]() -> rx::Observable<int32_t> {
        std::optional<UserInfo> account = SignedInUser();
        if (!account) {
            return rx::Throw<int32_t>(BackendErrorExtension::CannotLogin());
        }
        return userService->ListenerPoint(*account).ObserveOnMainThread().Do([this](int32_t point) {
            // A balance that arrives before a record has been cached is still delivered to the
            // subscriber, just not stored.
            if (userBean) {
                userBean->point = point;
            }
        });
    });
}

rx::Observable<UserRepository::UserBeanPtr> UserRepository::EditUserData(UserBeanPtr newUserBean) {
    return rx::Defer<UserBeanPtr>([this, newUserBean]() -> rx::Observable<UserBeanPtr> {
        std::optional<UserInfo> account = SignedInUser();
        if (!account) {
            return rx::Throw<UserBeanPtr>(BackendErrorExtension::CannotLogin());
        }
        return userService->EditUser(*account, newUserBean).ObserveOnMainThread().Do([this](const UserBeanPtr& written) {
            // The form knows neither the tutorials seen nor the live balance, and the write left
            // both alone: the held record keeps them, or a later tutorial write would wipe them.
            if (userBean && written && written != userBean) {
                // These two values are copied from the old record before it is replaced. When the
                // caller edited the cached object itself there is nothing to copy, hence the
                // pointer comparison in the condition.
                written->saveTutorial = userBean->saveTutorial;
                written->point = userBean->point;
            }
            userBean = written;
        });
    });
}

// Common path of the single-field updates: write starts the remote change for the account, and
// cache repeats it on the held record once the write has succeeded. With no cached record the
// remote write still counts, and the next read brings the new value.
rx::Observable<rx::Unit> UserRepository::UpdateField(std::function<rx::Observable<rx::Unit>(const UserInfo&)> write,
                                                     std::function<void(UserBean&)> cache) {
    return rx::Defer<rx::Unit>([this, write, cache]() -> rx::Observable<rx::Unit> {
        std::optional<UserInfo> account = SignedInUser();
        if (!account) {
            return rx::Throw<rx::Unit>(BackendErrorExtension::CannotLogin());
        }
        return write(*account).ObserveOnMainThread().Do([this, cache](const rx::Unit&) {
            if (userBean) {
                cache(*userBean);
            }
        });
    });
}

// The text is captured by value in both lambdas, because they run at subscription or later, when
// the caller's string may be gone. The other field updates follow the same pattern.
rx::Observable<rx::Unit> UserRepository::UpdateFirstName(const std::string& firstName) {
    return UpdateField([this, firstName](const UserInfo& account) { return userService->UpdateFirstNameUser(account, firstName); },
                       [firstName](UserBean& bean) { bean.firstName = firstName; });
}

rx::Observable<rx::Unit> UserRepository::UpdateLastName(const std::string& lastName) {
    return UpdateField([this, lastName](const UserInfo& account) { return userService->UpdateLastNameUser(account, lastName); },
                       [lastName](UserBean& bean) { bean.lastName = lastName; });
}

rx::Observable<rx::Unit> UserRepository::UpdateNickName(const std::string& nickName) {
    return UpdateField([this, nickName](const UserInfo& account) { return userService->UpdateNickNameUser(account, nickName); },
                       [nickName](UserBean& bean) { bean.nickName = nickName; });
}

// Splits the text at its slashes by hand, then checks shape and calendar. "7/3/2010" gives parts
// 7, 3, 2010 and digit counts 1, 1, 4, with part ending at 2.
DateTime UserRepository::BirthDayFromText(const std::optional<std::string>& birthDay, DateTime now) {
    if (!birthDay || birthDay->empty() || *birthDay == "-") {
        return UserBean::MIN_DATE;
    }
    // "d/M/yyyy": one or two digits, one or two digits, exactly four digits.
    const std::string& text = *birthDay;
    int parts[3] = {0, 0, 0};
    size_t digits[3] = {0, 0, 0};
    int part = 0;
    for (char c : text) {
        if (c == '/') {
            // A third slash leaves part at 3, which fails the shape test below.
            if (++part > 2) {
                break;
            }
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            // 3 serves as the failure mark, because an accepted text ends with part at exactly 2.
            part = 3;
            break;
        }
        // Counted before the digit is added, so a part never exceeds 9999. Day and month are held
        // to two digits later, in shaped.
        if (++digits[part] > 4) {
            // Longer than any field may be: stop before the number overflows.
            part = 3;
            break;
        }
        parts[part] = parts[part] * 10 + (c - '0');
    }
    bool shaped = part == 2 && digits[0] >= 1 && digits[0] <= 2 && digits[1] >= 1 && digits[1] <= 2 && digits[2] == 4;
    // Built before the shape is known, but used only when shaped holds. ok() then refuses dates
    // the calendar lacks: "31/2/2020" has the right shape and still throws.
    std::chrono::year_month_day date{std::chrono::year{parts[2]}, std::chrono::month{static_cast<unsigned>(parts[1])},
                                     std::chrono::day{static_cast<unsigned>(parts[0])}};
    if (!shaped || !date.ok()) {
        throw std::invalid_argument("String '" + text + "' was not recognized as a valid DateTime.");
    }
    DateTime parsed{std::chrono::local_days(date)};
    // Fractional days from local midnight of the birth date. For 1/1/2023 and now 1/1/2024 at
    // 03:00 this is 365.125, less than 365.2425, so MIN_DATE is returned; at noon it is 365.5 and
    // the date is kept. A future date gives a negative number and also ends as MIN_DATE.
    double days = std::chrono::duration<double, std::ratio<86400>>(now - parsed).count();
    return days / 365.2425 < 1 ? UserBean::MIN_DATE : parsed;
}

rx::Observable<rx::Unit> UserRepository::UpdateBirthDay(const std::optional<std::string>& birthDay) {
    // Worked out at the call, not at subscription, so the remote write and the cached record get
    // the same date even if the stream is subscribed to later.
    DateTime date = BirthDayFromText(birthDay, foundation::DeviceClock::Now());
    return UpdateField([this, date](const UserInfo& account) { return userService->UpdateBirthDayUser(account, date); },
                       [date](UserBean& bean) { bean.birthday = date; });
}

// Changes the e-mail field of the user document and of the cached record; the address inside user,
// which CreateEmailAccount compares, does not come from here.
rx::Observable<rx::Unit> UserRepository::UpdateEmail(const std::string& email) {
    return UpdateField([this, email](const UserInfo& account) { return userService->UpdateEmailUser(account, email); },
                       [email](UserBean& bean) { bean.email = email; });
}

rx::Observable<rx::Unit> UserRepository::UpdatePhoneNumber(const std::string& phone) {
    return UpdateField([this, phone](const UserInfo& account) { return userService->UpdatePhoneUser(account, phone); },
                       [phone](UserBean& bean) { bean.phoneNumber = phone; });
}

rx::Observable<rx::Unit> UserRepository::UpdateCitizenID(const std::string& citizenID) {
    return UpdateField([this, citizenID](const UserInfo& account) { return userService->UpdateCitizenIDUser(account, citizenID); },
                       [citizenID](UserBean& bean) { bean.citizenID = citizenID; });
}

rx::Observable<rx::Unit> UserRepository::UpdateAddress(const std::string& address) {
    return UpdateField([this, address](const UserInfo& account) { return userService->UpdateAddressUser(account, address); },
                       [address](UserBean& bean) { bean.address = address; });
}

rx::Observable<rx::Unit> UserRepository::UpdateSchool(const std::string& schoolName) {
    return UpdateField([this, schoolName](const UserInfo& account) { return userService->UpdateSchoolUser(account, schoolName); },
                       [schoolName](UserBean& bean) { bean.schoolName = schoolName; });
}

// The list replaces the stored one, so pass the earlier indices along with the new ones.
rx::Observable<rx::Unit> UserRepository::UpdateSaveTutorial(const std::vector<int32_t>& saveTutorial) {
    return UpdateField(
        [this, saveTutorial](const UserInfo& account) { return userService->UpdateSaveTutorial(account, saveTutorial); },
        [saveTutorial](UserBean& bean) { bean.saveTutorial = saveTutorial; });
}

// Needs no signed-in account and leaves the cache alone, so it can be used before any login.
rx::Observable<Value> UserRepository::ForgotPassword(const std::string& email) {
    return rx::Defer<Value>([this, email] { return userService->ResetPassword(email).ObserveOnMainThread(); });
}

rx::Observable<rx::Unit> UserRepository::DeleteDataAccount() {
    return rx::Defer<rx::Unit>([this] { return loginService->DeleteDataAccount(); });
}

void UserRepository::LogOut() {
    loginService->LogOut();
}

} // namespace accounts
