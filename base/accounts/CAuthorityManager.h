// User accounts of a host application and the authority level of the user logged in.
#pragma once

#include "CQVArray.h"
#include "CQVString.h"
#include "CResult.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
// 0 when nobody is logged in; 5 is the level of the user "root". A higher level passes every lower
// requirement.
enum EAuthorityLevel : int
{
    EAuthorityLevel_None = 0,
    EAuthorityLevel_Level1 = 1,
    EAuthorityLevel_Level2 = 2,
    EAuthorityLevel_Level3 = 3,
    EAuthorityLevel_Level4 = 4,
    EAuthorityLevel_Root = 5,
};

// The accounts live in an INI file with the sections "Account" (a keyed SHA-256 digest of the
// password), "User Level" (the level as a decimal) and "Validation" (a digest binding the level to
// the user), each keyed by the lower-case user id. Passwords are never stored. The root password
// given to Initialize is the key of every digest: it is a secret, so the host reads it from its own
// protected setting, and it is never written anywhere.
//
// User ids are made of A-Z, a-z and 0-9 and compared without regard to case; passwords are
// compared exactly. Every operation that changes something broadcasts a message (no sender) before
// it starts and one when it ends, whatever the outcome; the channels are the constants below.
//
// Not thread-safe: call from one thread at a time.
class PIXORIALIB_API CAuthorityManager
{
public:
    static constexpr long long ChannelInitializeBegin = 0xF1000000LL;
    static constexpr long long ChannelInitializeEnd = 0xF1000001LL;
    static constexpr long long ChannelTerminateBegin = 0xF1000002LL;
    static constexpr long long ChannelTerminateEnd = 0xF1000003LL;
    static constexpr long long ChannelLogInBegin = 0xF1000004LL;
    static constexpr long long ChannelLogInSucceeded = 0xF1000005LL;
    static constexpr long long ChannelLogInFailed = 0xF1000006LL;
    static constexpr long long ChannelLogOutBegin = 0xF1000007LL;
    static constexpr long long ChannelLogOutEnd = 0xF1000008LL;
    static constexpr long long ChannelRegisterUserBegin = 0xF1000009LL;
    static constexpr long long ChannelRegisterUserEnd = 0xF100000ALL;
    static constexpr long long ChannelChangeUserBegin = 0xF100000BLL;
    static constexpr long long ChannelChangeUserEnd = 0xF100000CLL;
    static constexpr long long ChannelUnregisterUserBegin = 0xF100000DLL;
    static constexpr long long ChannelUnregisterUserEnd = 0xF100000ELL;

    virtual ~CAuthorityManager();

    // Opens the store, creating the account "root" (level 5) on first use. EResult_NullPointer for
    // a null argument, EResult_InvalidParameter for an empty one, EResult_InvalidData when the
    // store's root account does not match the password. A failed call keeps the store and key of an
    // earlier successful one. Nobody is logged in by it.
    static CResult Initialize(const wchar_t* storePath, const wchar_t* rootPassword);
    // Clears the initialised state only; the user logged in stays. Always EResult_OK.
    static CResult Terminate();
    static bool IsInitialized();

    // EResult_NeedToInitialize before Initialize, EResult_NullPointer for null arguments,
    // EResult_UnsupportedFormat for an id with other characters than A-Z, a-z, 0-9,
    // EResult_FailedToLogIn for a wrong password (the previous log-in then stays).
    static CResult LogIn(const wchar_t* userId, const wchar_t* password);
    static CResult LogOut();

    // The caller (the user logged in, level L) may register users below L only
    // (EResult_PermissionDenied); EResult_AlreadyExists when the user exists; EResult_OutOfRange
    // for a level outside 0 to 5.
    static CResult RegisterUser(const wchar_t* userId, const wchar_t* password, EAuthorityLevel level);
    // EResult_DoesNotExist when the user does not exist; EResult_PermissionDenied for the user
    // logged in or a user not below L; EResult_BrokenData when the user's level does not match its
    // validation digest.
    static CResult UnregisterUser(const wchar_t* userId);
    // Users change their own password with the old one (EResult_FailedToLogIn when it is wrong);
    // "root" changes every other user's password without it; nobody changes root's password
    // (EResult_PermissionDenied). The account keeps its old password when the new one cannot be
    // written.
    static CResult ChangeUserPassword(const wchar_t* userId, const wchar_t* oldPassword, const wchar_t* newPassword);
    // The new level must be below L (EResult_PermissionDenied); root's level never changes.
    static CResult ChangeUserAuthorityLevel(const wchar_t* userId, EAuthorityLevel level);

    static EAuthorityLevel GetAuthorityLevel();
    // Lower case; empty when nobody is logged in.
    static CQVString<wchar_t> GetUserID();
    // Every stored user id (root too) with its stored level, unvalidated. Always EResult_OK.
    static CResult GetUserList(CQVArray<CQVString<wchar_t>>& userIds, CQVArray<int>* levels);

protected:
    CAuthorityManager();

private:
    class CState;
    static CAuthorityManager& GetObjectW();
    CState* m_state;
};
} // namespace Base
} // namespace PixoriaLib
