#include "CExternalFunctionManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using namespace PixoriaLib;
using namespace PixoriaLib::Foundation;
using Text = Base::CQVString<wchar_t>;

namespace
{
int First()
{
    return 1;
}
int Second()
{
    return 2;
}
void* Address(int (*function)())
{
    return reinterpret_cast<void*>(function);
}
} // namespace

TEST(CExternalFunctionManager, RegistersLooksUpAndRemovesByExactName)
{
    const Text name(L"Registry.Test.Function");
    EXPECT_EQ(CExternalFunctionManager::RegisterFunction(name, nullptr), EResult_NullPointer);
    EXPECT_EQ(CExternalFunctionManager::UnregisterFunction(name), EResult_DoesNotExist); // no entry was made
    ASSERT_EQ(CExternalFunctionManager::RegisterFunction(name, Address(First)), EResult_OK);
    EXPECT_EQ(CExternalFunctionManager::RegisterFunction(name, Address(Second)), EResult_AlreadyCreated);
    EXPECT_EQ(CExternalFunctionManager::GetFunction(name), Address(First));
    EXPECT_EQ(CExternalFunctionManager::GetFunction(Text(L"registry.test.function")), nullptr); // case counts
    EXPECT_EQ(CExternalFunctionManager::UnregisterFunction(name), EResult_OK);
    EXPECT_EQ(CExternalFunctionManager::GetFunction(name), nullptr);

    // A lookup leaves an empty entry: a registration fills it, an unregistration removes it.
    const Text looked(L"Registry.Test.Looked");
    EXPECT_EQ(CExternalFunctionManager::GetFunction(looked), nullptr);
    EXPECT_EQ(CExternalFunctionManager::UnregisterFunction(looked), EResult_OK);
    EXPECT_EQ(CExternalFunctionManager::UnregisterFunction(looked), EResult_DoesNotExist);
    EXPECT_EQ(CExternalFunctionManager::GetFunction(looked), nullptr);
    EXPECT_EQ(CExternalFunctionManager::RegisterFunction(looked, Address(Second)), EResult_OK);
    EXPECT_EQ(CExternalFunctionManager::GetFunction(looked), Address(Second));
    EXPECT_EQ(CExternalFunctionManager::UnregisterFunction(looked), EResult_OK);
    EXPECT_EQ(&CExternalFunctionManager::GetInstance(), &CExternalFunctionManager::GetInstance());
}

TEST(CExternalFunctionManager, LookupsOnWorkerThreadsWhileRegistering)
{
    // Lookups insert entries; the registry's lock keeps the map whole while threads look up and
    // register at once.
    std::atomic<int> found{0};
    std::vector<std::thread> threads;
    for(int t = 0; t < 4; ++t)
        threads.emplace_back([t, &found] {
            for(int i = 0; i < 500; ++i)
            {
                const Text name((L"Registry.Threads." + std::to_wstring(t) + L"." + std::to_wstring(i)).c_str());
                if(CExternalFunctionManager::GetFunction(name) == nullptr &&
                   CExternalFunctionManager::RegisterFunction(name, Address(First)) == EResult_OK &&
                   CExternalFunctionManager::GetFunction(name) == Address(First))
                    ++found;
                CExternalFunctionManager::GetFunction(Text(L"Registry.Threads.Shared"));
            }
        });
    for(std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(found.load(), 2000);
    for(int t = 0; t < 4; ++t)
        for(int i = 0; i < 500; ++i)
            EXPECT_EQ(CExternalFunctionManager::UnregisterFunction(
                          Text((L"Registry.Threads." + std::to_wstring(t) + L"." + std::to_wstring(i)).c_str())),
                      EResult_OK);
}
