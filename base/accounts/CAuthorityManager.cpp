#include "CAuthorityManager.h"

#include <cwchar>
#include <filesystem>
#include <string>
#include <system_error>

#include "CBase64.h"
#include "CBroadcastManager.h"
#include "CBroadcastMessage.h"
#include "CINIUtilities.h"
#include "CSecureHashAlgorithm.h"
#include "TextConversion.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
using WString = CQVString<wchar_t>;

const wchar_t* const AccountSection = L"Account";
const wchar_t* const LevelSection = L"User Level";
const wchar_t* const ValidationSection = L"Validation";
const wchar_t* const Root = L"root";

std::wstring Str(const WString& text)
{
    return std::wstring(text.GetString(), static_cast<size_t>(text.GetLength()));
}

std::wstring LowerId(const wchar_t* id)
{
    std::wstring lower = id ? id : L"";
    for(wchar_t& c : lower)
        if(c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    return lower;
}

bool IsValidId(const wchar_t* id)
{
    for(const wchar_t* c = id; *c; ++c)
        if(!((*c >= L'A' && *c <= L'Z') || (*c >= L'a' && *c <= L'z') || (*c >= L'0' && *c <= L'9')))
            return false;
    return true;
}

bool IsLevel(long long level)
{
    return level >= EAuthorityLevel_None && level <= EAuthorityLevel_Root;
}

// The decimal value at the start of a level text (blanks and a sign allowed), 0 without digits.
long long DecimalValue(const std::wstring& text)
{
    return std::wcstoll(text.c_str(), nullptr, 10);
}

// Base64 of the SHA-256 of the UTF-16LE text key + user + secret + key.
WString Digest(const std::wstring& key, const std::wstring& user, const std::wstring& secret)
{
    const std::string bytes = Text::Utf16ToLittleEndianBytes(Text::WideToUtf16(key + user + secret + key));
    unsigned char digest[32] = {};
    WString text;
    if(!CSecureHashAlgorithm::SHA256(reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned int>(bytes.size()), digest)
            .IsOK())
        return text;
    CBase64::Encode(digest, sizeof(digest), &text);
    return text;
}

WString PasswordDigest(const std::wstring& key, const std::wstring& user, const std::wstring& password)
{
    return Digest(key, user, password);
}

WString LevelDigest(const std::wstring& key, const std::wstring& user, long long level)
{
    return Digest(key, user, key + std::to_wstring(level));
}

// Sends the closing broadcast of an operation when it goes out of scope.
class CClosingBroadcast
{
public:
    explicit CClosingBroadcast(long long channel) : m_channel(channel) {}
    ~CClosingBroadcast() { CBroadcastManager::Broadcast(CBroadcastMessage(m_channel)); }
    CClosingBroadcast(const CClosingBroadcast&) = delete;
    CClosingBroadcast& operator=(const CClosingBroadcast&) = delete;
    void Set(long long channel) { m_channel = channel; }

private:
    long long m_channel;
};

void Announce(long long channel)
{
    CBroadcastManager::Broadcast(CBroadcastMessage(channel));
}
} // namespace

class CAuthorityManager::CState
{
public:
    std::wstring storePath;
    std::wstring key;
    EAuthorityLevel level = EAuthorityLevel_None;
    std::wstring userId;
    bool initialized = false;

    // A value of the store; empty when missing or unreadable.
    static std::wstring Value(const std::wstring& path, const wchar_t* section, const std::wstring& user)
    {
        WString value;
        CINIUtilities::Read(section, user.c_str(), L"", value, WString(path.c_str()));
        return Str(value);
    }

    bool Exists(const std::wstring& user) const { return !Value(storePath, AccountSection, user).empty(); }

    // The stored level of the user when its validation digest matches it.
    static bool ReadLevel(const std::wstring& path, const std::wstring& key, const std::wstring& user, long long& level)
    {
        const std::wstring text = Value(path, LevelSection, user);
        const std::wstring validation = Value(path, ValidationSection, user);
        level = DecimalValue(text);
        return !validation.empty() && Str(LevelDigest(key, user, level)) == validation;
    }
    bool ReadLevel(const std::wstring& user, long long& level) const { return ReadLevel(storePath, key, user, level); }

    static bool CheckPassword(const std::wstring& path, const std::wstring& key, const std::wstring& user,
                              const wchar_t* password, long long& level)
    {
        const std::wstring account = Value(path, AccountSection, user);
        return !account.empty() && Str(PasswordDigest(key, user, password)) == account &&
               ReadLevel(path, key, user, level);
    }

    // Applies the changes to the store in one write: a failure leaves the file as it was.
    template<typename Change>
    static CResult Update(const std::wstring& path, Change change)
    {
        const WString file(path.c_str());
        CINIUtilities::Lines lines;
        const CResult loaded = CINIUtilities::Load(file, lines);
        if(!loaded.IsOK())
        {
            std::error_code error;
            if(std::filesystem::exists(std::filesystem::path(Text::WideToUtf8(path)), error) || error)
                return loaded;
            lines.Clear();
        }
        const CResult changed = change(lines);
        if(!changed.IsOK())
            return changed;
        return CINIUtilities::Save(file, lines);
    }

    static CResult Store(const std::wstring& path, const std::wstring& key, const std::wstring& user,
                         const wchar_t* password, long long level)
    {
        return Update(path, [&](CINIUtilities::Lines& lines) {
            CResult result = CINIUtilities::Write(AccountSection, user.c_str(),
                                                  PasswordDigest(key, user, password).GetString(), lines);
            if(result.IsOK())
                result = CINIUtilities::Write(LevelSection, user.c_str(), std::to_wstring(level).c_str(), lines);
            if(result.IsOK())
                result = CINIUtilities::Write(ValidationSection, user.c_str(),
                                              LevelDigest(key, user, level).GetString(), lines);
            return result;
        });
    }

    CResult Remove(const std::wstring& user) const
    {
        return Update(storePath, [&](CINIUtilities::Lines& lines) {
            CINIUtilities::Write(AccountSection, user.c_str(), nullptr, lines);
            CINIUtilities::Write(LevelSection, user.c_str(), nullptr, lines);
            return CINIUtilities::Write(ValidationSection, user.c_str(), nullptr, lines);
        });
    }
};

CAuthorityManager::CAuthorityManager() : m_state(new CState())
{
}

CAuthorityManager::~CAuthorityManager()
{
    delete m_state;
}

CAuthorityManager& CAuthorityManager::GetObjectW()
{
    static CAuthorityManager instance;
    return instance;
}

CResult CAuthorityManager::Initialize(const wchar_t* storePath, const wchar_t* rootPassword)
{
    Announce(ChannelInitializeBegin);
    const CClosingBroadcast closing(ChannelInitializeEnd);
    if(!storePath || !rootPassword)
        return EResult_NullPointer;
    if(!storePath[0] || !rootPassword[0])
        return EResult_InvalidParameter;

    CState& state = *GetObjectW().m_state;
    const std::wstring path = storePath;
    const std::wstring key = rootPassword;
    CResult result;
    if(!CState::Value(path, AccountSection, Root).empty())
    {
        long long level = 0;
        result = CState::CheckPassword(path, key, Root, rootPassword, level) && level == EAuthorityLevel_Root
                     ? CResult(EResult_OK)
                     : CResult(EResult_InvalidData);
    }
    else
        result = CState::Store(path, key, Root, rootPassword, EAuthorityLevel_Root);

    if(result.IsOK())
    {
        state.storePath = path;
        state.key = key;
        state.initialized = true;
    }
    return result;
}

CResult CAuthorityManager::Terminate()
{
    Announce(ChannelTerminateBegin);
    const CClosingBroadcast closing(ChannelTerminateEnd);
    GetObjectW().m_state->initialized = false;
    return EResult_OK;
}

bool CAuthorityManager::IsInitialized()
{
    return GetObjectW().m_state->initialized;
}

CResult CAuthorityManager::LogIn(const wchar_t* userId, const wchar_t* password)
{
    Announce(ChannelLogInBegin);
    CClosingBroadcast closing(ChannelLogInFailed);
    CState& state = *GetObjectW().m_state;
    if(!state.initialized)
        return EResult_NeedToInitialize;
    if(!userId || !password)
        return EResult_NullPointer;
    if(!IsValidId(userId))
        return EResult_UnsupportedFormat;
    const std::wstring user = LowerId(userId);
    long long level = 0;
    if(!CState::CheckPassword(state.storePath, state.key, user, password, level) || !IsLevel(level))
        return EResult_FailedToLogIn;
    state.userId = user;
    state.level = static_cast<EAuthorityLevel>(level);
    closing.Set(ChannelLogInSucceeded);
    return EResult_OK;
}

CResult CAuthorityManager::LogOut()
{
    Announce(ChannelLogOutBegin);
    const CClosingBroadcast closing(ChannelLogOutEnd);
    CState& state = *GetObjectW().m_state;
    state.userId.clear();
    state.level = EAuthorityLevel_None;
    return EResult_OK;
}

CResult CAuthorityManager::RegisterUser(const wchar_t* userId, const wchar_t* password, EAuthorityLevel level)
{
    Announce(ChannelRegisterUserBegin);
    const CClosingBroadcast closing(ChannelRegisterUserEnd);
    CState& state = *GetObjectW().m_state;
    if(!state.initialized)
        return EResult_NeedToInitialize;
    if(!IsLevel(level))
        return EResult_OutOfRange;
    if(level >= state.level)
        return EResult_PermissionDenied;
    if(!userId || !password)
        return EResult_NullPointer;
    const std::wstring user = LowerId(userId);
    if(state.Exists(user))
        return EResult_AlreadyExists;
    if(user == state.userId)
        return EResult_PermissionDenied;
    if(!IsValidId(userId))
        return EResult_UnsupportedFormat;
    return CState::Store(state.storePath, state.key, user, password, level);
}

CResult CAuthorityManager::UnregisterUser(const wchar_t* userId)
{
    Announce(ChannelUnregisterUserBegin);
    const CClosingBroadcast closing(ChannelUnregisterUserEnd);
    CState& state = *GetObjectW().m_state;
    if(!state.initialized)
        return EResult_NeedToInitialize;
    if(!userId)
        return EResult_NullPointer;
    const std::wstring user = LowerId(userId);
    if(!state.Exists(user))
        return EResult_DoesNotExist;
    if(user == state.userId)
        return EResult_PermissionDenied;
    long long level = 0;
    if(!state.ReadLevel(user, level))
        return EResult_BrokenData;
    if(!IsLevel(level))
        return EResult_OutOfRange;
    if(level >= state.level)
        return EResult_PermissionDenied;
    if(!IsValidId(userId))
        return EResult_UnsupportedFormat;
    return state.Remove(user);
}

CResult CAuthorityManager::ChangeUserPassword(const wchar_t* userId, const wchar_t* oldPassword,
                                              const wchar_t* newPassword)
{
    Announce(ChannelChangeUserBegin);
    const CClosingBroadcast closing(ChannelChangeUserEnd);
    CState& state = *GetObjectW().m_state;
    if(!state.initialized)
        return EResult_NeedToInitialize;
    if(!userId || !newPassword)
        return EResult_NullPointer;
    const std::wstring user = LowerId(userId);
    if(!state.Exists(user))
        return EResult_DoesNotExist;
    const bool self = user == state.userId;
    if(state.userId != Root && !self)
        return EResult_PermissionDenied;
    if(user == Root)
        return EResult_PermissionDenied;
    long long level = 0;
    if(!state.ReadLevel(user, level))
        return EResult_BrokenData;
    if(!IsLevel(level))
        return EResult_OutOfRange;
    if(!(level < state.level || self))
        return EResult_PermissionDenied;
    if(self && level >= state.level)
    {
        long long checked = 0;
        if(!oldPassword || !CState::CheckPassword(state.storePath, state.key, user, oldPassword, checked))
            return EResult_FailedToLogIn;
    }
    if(!IsValidId(userId))
        return EResult_UnsupportedFormat;
    // The entries are replaced in one write, so a failure leaves the old password in place.
    return CState::Store(state.storePath, state.key, user, newPassword, level);
}

CResult CAuthorityManager::ChangeUserAuthorityLevel(const wchar_t* userId, EAuthorityLevel level)
{
    Announce(ChannelChangeUserBegin);
    const CClosingBroadcast closing(ChannelChangeUserEnd);
    CState& state = *GetObjectW().m_state;
    if(!state.initialized)
        return EResult_NeedToInitialize;
    if(!userId)
        return EResult_NullPointer;
    const std::wstring user = LowerId(userId);
    if(!state.Exists(user))
        return EResult_DoesNotExist;
    long long present = 0;
    if(!state.ReadLevel(user, present))
        return EResult_BrokenData;
    if(!IsLevel(present))
        return EResult_OutOfRange;
    if(static_cast<unsigned int>(level) >= static_cast<unsigned int>(state.level))
        return EResult_PermissionDenied;
    if(user == Root)
        return EResult_PermissionDenied;
    if(!IsValidId(userId))
        return EResult_UnsupportedFormat;
    return CState::Update(state.storePath, [&](CINIUtilities::Lines& lines) {
        const CResult written =
            CINIUtilities::Write(LevelSection, user.c_str(), std::to_wstring(static_cast<int>(level)).c_str(), lines);
        if(!written.IsOK())
            return written;
        return CINIUtilities::Write(ValidationSection, user.c_str(),
                                    LevelDigest(state.key, user, static_cast<int>(level)).GetString(), lines);
    });
}

EAuthorityLevel CAuthorityManager::GetAuthorityLevel()
{
    return GetObjectW().m_state->level;
}

CQVString<wchar_t> CAuthorityManager::GetUserID()
{
    return WString(GetObjectW().m_state->userId.c_str());
}

CResult CAuthorityManager::GetUserList(CQVArray<CQVString<wchar_t>>& userIds, CQVArray<int>* levels)
{
    CINIUtilities::Lines values;
    CINIUtilities::GetKeyList(LevelSection, &userIds, &values, WString(GetObjectW().m_state->storePath.c_str()));
    if(levels)
    {
        levels->Clear();
        for(long long i = 0; i < values.GetCount(); ++i)
            levels->PushBack(static_cast<int>(DecimalValue(Str(values.GetAt(i)))));
    }
    return EResult_OK;
}
} // namespace Base
} // namespace PixoriaLib
