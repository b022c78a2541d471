#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

#include "CProcessUtilities.h"
#include "PixoriaLibVersion.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
void FunctionOfTheTestProgram()
{
}

std::wstring Wide(const char* text)
{
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

std::wstring ExecutablePath()
{
    char buffer[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    return Wide(std::string(buffer, length > 0 ? static_cast<size_t>(length) : 0).c_str());
}
} // namespace

TEST(ProcessUtilitiesTest, ModuleNamesOfTheExecutableAndTheLibrary)
{
    const std::wstring executable = ExecutablePath();
    const void* self = reinterpret_cast<const void*>(&FunctionOfTheTestProgram);
    for(const void* module :
        {static_cast<const void*>(nullptr), reinterpret_cast<const void*>(~static_cast<uintptr_t>(0)), self})
    {
        EXPECT_EQ(std::wstring(CProcessUtilities::GetModuleFileNameWithPath(module).GetString()), executable);
        EXPECT_EQ(std::wstring(CProcessUtilities::GetModuleFileNameStr(module).GetString()),
                  executable.substr(executable.rfind(L'/') + 1));
        EXPECT_EQ(std::wstring(CProcessUtilities::GetModulePathName(module).GetString()),
                  executable.substr(0, executable.rfind(L'/')));
    }

    // An address inside the library names the library.
    const void* library = reinterpret_cast<const void*>(&CProcessUtilities::IsX64Process);
    const std::wstring name = CProcessUtilities::GetModuleFileNameStr(library).GetString();
    EXPECT_EQ(name.rfind(L"libPixoriaLib.so", 0), 0u) << name;
    const std::wstring folder = CProcessUtilities::GetModulePathName(library).GetString();
    EXPECT_EQ(std::wstring(CProcessUtilities::GetModuleFileNameWithPath(library).GetString()), folder + L"/" + name);

    wchar_t buffer[CProcessUtilities::PathLength];
    EXPECT_EQ(CProcessUtilities::GetModuleFileNameStr(buffer, library).GetResultCode(), EResult_OK);
    EXPECT_EQ(std::wstring(buffer), name);
    EXPECT_EQ(CProcessUtilities::GetModulePathName(buffer).GetResultCode(), EResult_OK);
    EXPECT_EQ(CProcessUtilities::GetModuleFileNameWithPath(nullptr, library).GetResultCode(), EResult_NullPointer);

    // An address that no module holds.
    int onTheStack = 0;
    EXPECT_EQ(CProcessUtilities::GetModuleFileNameWithPath(buffer, &onTheStack).GetResultCode(),
              EResult_CouldNotFindModules);
    EXPECT_STREQ(buffer, L"");
}

TEST(ProcessUtilitiesTest, VersionTextsComeFromTheVersionNote)
{
    const void* library = reinterpret_cast<const void*>(&CProcessUtilities::IsX64Process);
    CQVString<wchar_t> version(L"old");
    EXPECT_EQ(CProcessUtilities::GetModuleFileVersion(version, library).GetResultCode(), EResult_OK);
    EXPECT_EQ(std::wstring(version.GetString()), Wide(PIXORIALIB_FILE_VERSION_TEXT));
    EXPECT_EQ(std::wstring(CProcessUtilities::GetModuleProductVersion(library).GetString()),
              Wide(PIXORIALIB_PRODUCT_VERSION_TEXT));

    // The test program carries no version note: empty texts, EResult_OK.
    EXPECT_EQ(CProcessUtilities::GetModuleFileVersion(version).GetResultCode(), EResult_OK);
    EXPECT_TRUE(version.IsEmpty());
    EXPECT_TRUE(CProcessUtilities::GetModuleProductVersion().IsEmpty());
}

TEST(ProcessUtilitiesTest, ProcessFacts)
{
    EXPECT_TRUE(CProcessUtilities::IsX64Process(static_cast<unsigned int>(getpid())));
    EXPECT_FALSE(CProcessUtilities::IsX64Process(0));
    EXPECT_FALSE(CProcessUtilities::IsX64Process(0x7FFFFFFE));
    const long long workingSet = CProcessUtilities::GetCurrentProcessWorkingSetSize();
    const long long commit = CProcessUtilities::GetCurrentProcessCommitSize();
    EXPECT_GT(workingSet, 0);
    EXPECT_GT(commit, 0);
    EXPECT_EQ(workingSet % 1024, 0);
}
