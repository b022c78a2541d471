#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CAuthorityManager.h"
#include "CBroadcastManager.h"
#include "CBroadcastMessage.h"
#include "CINIUtilities.h"
#include "ScopedFileSizeLimit.h"
#include "ScratchFolder.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
using WString = CQVString<wchar_t>;
using AM = CAuthorityManager;

// The key of the tests' stores, and digests of it computed apart from the library (Python's hashlib
// and base64 over the UTF-16LE text key + user + secret + key).
const wchar_t* const Key = L"K\u00E9y-\U0001F511";
const wchar_t* const RootPasswordDigest = L"ugEWpmPjSQzu0RH+nAFaEBzqMmmZlfKm1AYAIk0QQ0s=";
const wchar_t* const RootLevelDigest = L"2VqWh/1GjTqj58UCPxYPTlcfBxkbpJJh9Ti8NwAgIos=";
const wchar_t* const AlicePasswordDigest = L"PLqYAPsDKQi9j6JzAWvzV1LzQZo+BdjIpbou8VNTm6k="; // "p\u00E4ss"
const wchar_t* const AliceLevel3Digest = L"K+7tDUMdYbw7Xv41bGryHRklIws/2rXiU9JSLRJrYNo=";
const wchar_t* const AliceLevel2Digest = L"REVJvOGfOEJkH6bH39iR/yTGPG2SrGmGnYe5kLzzFU4=";

std::wstring Str(const WString& text)
{
    return std::wstring(text.GetString(), static_cast<size_t>(text.GetLength()));
}

std::wstring StoreValue(const std::wstring& path, const wchar_t* section, const wchar_t* user)
{
    WString value;
    CINIUtilities::Read(section, user, L"<none>", value, WString(path.c_str()));
    return Str(value);
}

class CChannelRecorder : public CQVBase
{
public:
    CChannelRecorder() { CBroadcastManager::Subscribe(this); }
    ~CChannelRecorder() override { CBroadcastManager::Unsubscribe(this); }
    long long GetClassType() const override { return 1; }
    void OnReceiveBroadcast(const CBroadcastMessage* message) override
    {
        if((message->GetChannel() & 0xFF000000LL) == 0xF1000000LL && !message->GetSender())
            channels.push_back(message->GetChannel() - 0xF1000000LL);
    }
    // Channels received since the last call, as offsets from 0xF1000000.
    std::vector<long long> Take()
    {
        std::vector<long long> taken;
        taken.swap(channels);
        return taken;
    }
    std::vector<long long> channels;
};

// A fresh store with root logged in.
class AuthorityManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AM::LogOut();
        path = folder.WideFile("users.ini");
        ASSERT_EQ(AM::Initialize(path.c_str(), Key).GetResultCode(), EResult_OK);
        ASSERT_EQ(AM::LogIn(L"ROOT", Key).GetResultCode(), EResult_OK);
    }
    void TearDown() override
    {
        AM::LogOut();
        AM::Terminate();
    }

    ScratchFolder folder;
    std::wstring path;
};
} // namespace

TEST_F(AuthorityManagerTest, StoreHoldsTheDigestsAndBroadcastsFrameEachOperation)
{
    // The first Initialize made root with its two digests (the store is a new UTF-16LE file).
    EXPECT_EQ(ScratchFolder::ReadBytes(folder.File("users.ini")).substr(0, 2), "\xFF\xFE");
    EXPECT_EQ(StoreValue(path, L"Account", L"root"), RootPasswordDigest);
    EXPECT_EQ(StoreValue(path, L"User Level", L"root"), L"5");
    EXPECT_EQ(StoreValue(path, L"Validation", L"root"), RootLevelDigest);
    EXPECT_EQ(AM::GetAuthorityLevel(), EAuthorityLevel_Root);
    EXPECT_EQ(Str(AM::GetUserID()), L"root");

    CChannelRecorder recorder;
    EXPECT_EQ(AM::RegisterUser(L"Alice", L"p\u00E4ss", EAuthorityLevel_Level3).GetResultCode(), EResult_OK);
    EXPECT_EQ(recorder.Take(), (std::vector<long long>{0x9, 0xA}));
    EXPECT_EQ(StoreValue(path, L"Account", L"alice"), AlicePasswordDigest);
    EXPECT_EQ(StoreValue(path, L"User Level", L"alice"), L"3");
    EXPECT_EQ(StoreValue(path, L"Validation", L"alice"), AliceLevel3Digest);

    EXPECT_EQ(AM::ChangeUserAuthorityLevel(L"alice", EAuthorityLevel_Level2).GetResultCode(), EResult_OK);
    EXPECT_EQ(recorder.Take(), (std::vector<long long>{0xB, 0xC}));
    EXPECT_EQ(StoreValue(path, L"Validation", L"alice"), AliceLevel2Digest);

    EXPECT_EQ(AM::LogIn(L"alice", L"P\u00C4SS").GetResultCode(), EResult_FailedToLogIn); // passwords keep case
    EXPECT_EQ(recorder.Take(), (std::vector<long long>{0x4, 0x6}));
    EXPECT_EQ(Str(AM::GetUserID()), L"root"); // the previous log-in stays
    EXPECT_EQ(AM::LogIn(L"ALICE", L"p\u00E4ss").GetResultCode(), EResult_OK);
    EXPECT_EQ(recorder.Take(), (std::vector<long long>{0x4, 0x5}));
    EXPECT_EQ(Str(AM::GetUserID()), L"alice");
    EXPECT_EQ(AM::GetAuthorityLevel(), EAuthorityLevel_Level2);

    EXPECT_EQ(AM::ChangeUserPassword(L"alice", L"p\u00E4ss", L"new").GetResultCode(), EResult_OK);
    EXPECT_EQ(recorder.Take(), (std::vector<long long>{0xB, 0xC}));
    EXPECT_EQ(AM::LogOut().GetResultCode(), EResult_OK);
    EXPECT_EQ(recorder.Take(), (std::vector<long long>{0x7, 0x8}));
    EXPECT_EQ(AM::GetAuthorityLevel(), EAuthorityLevel_None);
    EXPECT_EQ(Str(AM::GetUserID()), L"");

    EXPECT_EQ(AM::LogIn(L"root", Key).GetResultCode(), EResult_OK);
    recorder.Take();
    EXPECT_EQ(AM::UnregisterUser(L"alice").GetResultCode(), EResult_OK);
    EXPECT_EQ(recorder.Take(), (std::vector<long long>{0xD, 0xE}));
    EXPECT_EQ(StoreValue(path, L"Account", L"alice"), L"<none>");
    EXPECT_EQ(AM::Terminate().GetResultCode(), EResult_OK);
    EXPECT_EQ(recorder.Take(), (std::vector<long long>{0x2, 0x3}));
    EXPECT_EQ(AM::GetAuthorityLevel(), EAuthorityLevel_Root); // Terminate keeps the log-in
    EXPECT_EQ(AM::RegisterUser(L"bob", L"x", EAuthorityLevel_Level1).GetResultCode(), EResult_NeedToInitialize);
    EXPECT_EQ(recorder.Take(), (std::vector<long long>{0x9, 0xA})); // failures are framed too
    EXPECT_EQ(AM::Initialize(path.c_str(), Key).GetResultCode(), EResult_OK);
    EXPECT_EQ(recorder.Take(), (std::vector<long long>{0x0, 0x1}));
}

TEST_F(AuthorityManagerTest, PermissionTable)
{
    // root registers levels 0 to 4; a user of level 3 registers 0 to 2.
    for(int level = 0; level <= 4; ++level)
        EXPECT_EQ(
            AM::RegisterUser((L"user" + std::to_wstring(level)).c_str(), L"pw", EAuthorityLevel(level)).GetResultCode(),
            EResult_OK);
    const struct
    {
        const wchar_t* user;
        int level;
        EResult expected;
    } rootRegisters[] = {{L"top", 5, EResult_PermissionDenied},  {L"big", 6, EResult_OutOfRange},
                         {L"neg", -1, EResult_OutOfRange},       {L"user1", 1, EResult_AlreadyExists},
                         {L"USER1", 1, EResult_AlreadyExists},   {L"root", 4, EResult_AlreadyExists},
                         {L"a-b", 1, EResult_UnsupportedFormat}, {L"a b", 1, EResult_UnsupportedFormat}};
    for(const auto& c : rootRegisters)
        EXPECT_EQ(AM::RegisterUser(c.user, L"pw", EAuthorityLevel(c.level)).GetResultCode(), c.expected) << c.user;

    ASSERT_EQ(AM::LogIn(L"user3", L"pw").GetResultCode(), EResult_OK);
    EXPECT_EQ(AM::RegisterUser(L"low", L"pw", EAuthorityLevel_Level2).GetResultCode(), EResult_OK);
    EXPECT_EQ(AM::RegisterUser(L"same", L"pw", EAuthorityLevel_Level3).GetResultCode(), EResult_PermissionDenied);
    EXPECT_EQ(AM::LogIn(L"a-b", L"pw").GetResultCode(), EResult_UnsupportedFormat);

    const struct
    {
        const wchar_t* user;
        EResult expected;
    } level3Unregisters[] = {{L"nobody", EResult_DoesNotExist},
                             {L"user3", EResult_PermissionDenied},
                             {L"user4", EResult_PermissionDenied},
                             {L"root", EResult_PermissionDenied},
                             {L"low", EResult_OK}};
    for(const auto& c : level3Unregisters)
        EXPECT_EQ(AM::UnregisterUser(c.user).GetResultCode(), c.expected) << c.user;

    // Passwords: users change their own with the old one; only root changes others', never its own.
    EXPECT_EQ(AM::ChangeUserPassword(L"user1", nullptr, L"x").GetResultCode(), EResult_PermissionDenied);
    EXPECT_EQ(AM::ChangeUserPassword(L"user3", L"wrong", L"x").GetResultCode(), EResult_FailedToLogIn);
    EXPECT_EQ(AM::ChangeUserPassword(L"user3", L"pw", L"pw3").GetResultCode(), EResult_OK);
    EXPECT_EQ(AM::ChangeUserPassword(L"nobody", L"pw", L"x").GetResultCode(), EResult_DoesNotExist);
    // Levels: the new level must be below the caller's; the present one is not compared.
    EXPECT_EQ(AM::ChangeUserAuthorityLevel(L"user4", EAuthorityLevel_Level2).GetResultCode(), EResult_OK);
    EXPECT_EQ(AM::ChangeUserAuthorityLevel(L"user1", EAuthorityLevel_Level3).GetResultCode(), EResult_PermissionDenied);
    EXPECT_EQ(AM::ChangeUserAuthorityLevel(L"user1", EAuthorityLevel(-1)).GetResultCode(), EResult_PermissionDenied);

    ASSERT_EQ(AM::LogIn(L"root", Key).GetResultCode(), EResult_OK);
    EXPECT_EQ(AM::ChangeUserPassword(L"user1", nullptr, L"fresh").GetResultCode(), EResult_OK);
    EXPECT_EQ(AM::ChangeUserPassword(L"root", Key, L"other").GetResultCode(), EResult_PermissionDenied);
    EXPECT_EQ(AM::ChangeUserAuthorityLevel(L"root", EAuthorityLevel_Level4).GetResultCode(), EResult_PermissionDenied);
    EXPECT_EQ(AM::UnregisterUser(L"root").GetResultCode(), EResult_PermissionDenied);
    EXPECT_EQ(AM::LogIn(L"user1", L"fresh").GetResultCode(), EResult_OK);
    EXPECT_EQ(AM::LogIn(L"user3", L"pw3").GetResultCode(), EResult_OK);

    CQVArray<WString> users;
    CQVArray<int> levels;
    EXPECT_EQ(AM::GetUserList(users, &levels).GetResultCode(), EResult_OK);
    std::vector<std::wstring> names;
    std::vector<int> numbers;
    for(long long i = 0; i < users.GetCount(); ++i)
    {
        names.push_back(Str(users.GetAt(i)));
        numbers.push_back(levels.GetAt(i));
    }
    EXPECT_EQ(names, (std::vector<std::wstring>{L"root", L"user0", L"user1", L"user2", L"user3", L"user4"}));
    EXPECT_EQ(numbers, (std::vector<int>{5, 0, 1, 2, 3, 2}));
}

TEST_F(AuthorityManagerTest, ALevelEditedByHandIsRefused)
{
    ASSERT_EQ(AM::RegisterUser(L"eve", L"pw", EAuthorityLevel_Level1).GetResultCode(), EResult_OK);
    ASSERT_EQ(CINIUtilities::Write(L"User Level", L"eve", L"4", WString(path.c_str())).GetResultCode(), EResult_OK);
    EXPECT_EQ(AM::LogIn(L"eve", L"pw").GetResultCode(), EResult_FailedToLogIn);
    EXPECT_EQ(AM::UnregisterUser(L"eve").GetResultCode(), EResult_BrokenData);
    EXPECT_EQ(AM::ChangeUserAuthorityLevel(L"eve", EAuthorityLevel_Level1).GetResultCode(), EResult_BrokenData);
    EXPECT_EQ(AM::ChangeUserPassword(L"eve", nullptr, L"x").GetResultCode(), EResult_BrokenData);
}

TEST_F(AuthorityManagerTest, AFailedInitializeKeepsTheWorkingStoreAndKey)
{
    AM::Terminate();
    EXPECT_EQ(AM::Initialize(nullptr, Key).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(AM::Initialize(L"", nullptr).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(AM::Initialize(L"", Key).GetResultCode(), EResult_InvalidParameter);
    EXPECT_EQ(AM::Initialize(path.c_str(), L"").GetResultCode(), EResult_InvalidParameter);
    // A first call with the wrong password leaves the manager closed.
    EXPECT_EQ(AM::Initialize(path.c_str(), L"guess").GetResultCode(), EResult_InvalidData);
    EXPECT_FALSE(AM::IsInitialized());
    EXPECT_EQ(AM::LogIn(L"root", Key).GetResultCode(), EResult_NeedToInitialize);

    // A repeated call that fails changes nothing of the working store and key.
    ASSERT_EQ(AM::Initialize(path.c_str(), Key).GetResultCode(), EResult_OK);
    EXPECT_EQ(AM::Initialize(path.c_str(), L"guess").GetResultCode(), EResult_InvalidData);
    EXPECT_TRUE(AM::IsInitialized());
    EXPECT_EQ(AM::LogIn(L"root", Key).GetResultCode(), EResult_OK);
    EXPECT_EQ(AM::RegisterUser(L"after", L"pw", EAuthorityLevel_Level1).GetResultCode(), EResult_OK);
    EXPECT_EQ(AM::LogIn(L"after", L"pw").GetResultCode(), EResult_OK);
}

TEST_F(AuthorityManagerTest, APasswordThatCannotBeWrittenLeavesTheAccountAsItWas)
{
    ASSERT_EQ(AM::RegisterUser(L"carol", L"old", EAuthorityLevel_Level1).GetResultCode(), EResult_OK);
    const std::string before = ScratchFolder::ReadBytes(folder.File("users.ini"));
    {
        // No file may reach the store's size: every rewrite fails part-way, as on a full disk.
        const ScopedFileSizeLimit limit(before.size() - 1);
        EXPECT_EQ(AM::ChangeUserPassword(L"carol", nullptr, L"a much longer new password").GetResultCode(),
                  EResult_FailedToWrite);
        EXPECT_EQ(AM::RegisterUser(L"dave", L"pw", EAuthorityLevel_Level1).GetResultCode(), EResult_FailedToWrite);
    }
    EXPECT_EQ(ScratchFolder::ReadBytes(folder.File("users.ini")), before);
    EXPECT_EQ(AM::LogIn(L"carol", L"old").GetResultCode(), EResult_OK);
}
