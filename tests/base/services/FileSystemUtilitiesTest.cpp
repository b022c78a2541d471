#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "CFileSystemUtilities.h"
#include "ScratchFolder.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
using CList = CQVArray<CQVString<wchar_t>>;

std::vector<std::wstring> Texts(const CList& list)
{
    std::vector<std::wstring> texts;
    for(long long i = 0; i < list.GetCount(); ++i)
        texts.emplace_back(list.GetAt(i).GetString());
    return texts;
}

CList Filters(std::initializer_list<const wchar_t*> filters)
{
    CList list;
    for(const wchar_t* filter : filters)
        list.PushBack(CQVString<wchar_t>(filter));
    return list;
}

// The file names (without folders) that a filter list takes from a folder.
std::set<std::wstring> Matching(const ScratchFolder& folder, std::initializer_list<const wchar_t*> filters)
{
    CList files;
    EXPECT_EQ(
        CFileSystemUtilities::GetFileListInDirectory(folder.Wide().c_str(), Filters(filters), files).GetResultCode(),
        EResult_OK);
    std::set<std::wstring> names;
    for(const std::wstring& path : Texts(files))
        names.insert(std::filesystem::path(path).filename().wstring());
    return names;
}
} // namespace

TEST(FileSystemUtilitiesTest, FolderListsInDepthFirstOrder)
{
    ScratchFolder folder;
    std::filesystem::create_directories(folder.Path() / "x" / "y");
    std::filesystem::create_directories(folder.Path() / "z");
    ScratchFolder::WriteBytes(folder.File("file.txt"), "f");
    const std::wstring a = folder.Wide();

    CList flat;
    ASSERT_EQ(CFileSystemUtilities::GetDirectoryList(a.c_str(), flat).GetResultCode(), EResult_OK);
    std::vector<std::wstring> texts = Texts(flat);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], a);
    EXPECT_EQ(std::set<std::wstring>(texts.begin() + 1, texts.end()), (std::set<std::wstring>{a + L"/x", a + L"/z"}));

    CList deep;
    ASSERT_EQ(CFileSystemUtilities::GetDirectoryListRecursively(a.c_str(), deep).GetResultCode(), EResult_OK);
    texts = Texts(deep);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0], a);
    // x is followed at once by its own sub-folder.
    const auto x = std::find(texts.begin(), texts.end(), a + L"/x");
    ASSERT_NE(x, texts.end());
    EXPECT_EQ(*(x + 1), a + L"/x/y");

    // A second listing into the same list appends the folder again, since the list now ends with a
    // sub-folder; a list that ends with the folder does not get it twice.
    CFileSystemUtilities::GetDirectoryListRecursively(a.c_str(), deep);
    EXPECT_EQ(deep.GetCount(), 8);
    CList endsWithFolder;
    endsWithFolder.PushBack(CQVString<wchar_t>(a.c_str()));
    CFileSystemUtilities::GetDirectoryList(a.c_str(), endsWithFolder);
    EXPECT_EQ(endsWithFolder.GetCount(), 3);
}

TEST(FileSystemUtilitiesTest, ListingRefusals)
{
    ScratchFolder folder;
    ScratchFolder::WriteBytes(folder.File("file.txt"), "f");
    CList list;
    EXPECT_EQ(CFileSystemUtilities::GetDirectoryList(nullptr, list).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(CFileSystemUtilities::GetDirectoryList(folder.WideFile("file.txt").c_str(), list).GetResultCode(),
              EResult_InvalidParameter);
    EXPECT_EQ(CFileSystemUtilities::GetDirectoryList(folder.WideFile("missing").c_str(), list).GetResultCode(),
              EResult_FileNotFound);
    EXPECT_EQ(
        CFileSystemUtilities::GetFileListInDirectory(folder.WideFile("missing").c_str(), CList(), list).GetResultCode(),
        EResult_FileNotFound);
    EXPECT_TRUE(list.IsEmpty());

    bool abort = true;
    EXPECT_EQ(
        CFileSystemUtilities::GetFileListInDirectory(folder.Wide().c_str(), CList(), list, &abort).GetResultCode(),
        EResult_Abort);
    EXPECT_EQ(CFileSystemUtilities::GetDirectoryListRecursively(folder.Wide().c_str(), list, &abort).GetResultCode(),
              EResult_Abort);
    EXPECT_EQ(list.GetCount(), 1); // the folder itself was listed before the walk
}

TEST(FileSystemUtilitiesTest, FiltersByNameAndExtension)
{
    ScratchFolder folder;
    for(const char* name : {"x.bmp", "y.Bmp", "a.png", "A.txt", "ab.png", "archive.tar.gz", ".hidden"})
        ScratchFolder::WriteBytes(folder.File(name), "");
    std::filesystem::create_directories(folder.Path() / "sub");
    ScratchFolder::WriteBytes(folder.File("sub/z.bmp"), "");

    EXPECT_EQ(Matching(folder, {L"*.BMP"}), (std::set<std::wstring>{L"x.bmp", L"y.Bmp"}));
    EXPECT_EQ(Matching(folder, {L"a.*"}), (std::set<std::wstring>{L"a.png", L"A.txt"}));
    EXPECT_EQ(Matching(folder, {L"png", L"*.*"}).size(), 7u);
    EXPECT_EQ(Matching(folder, {}).size(), 7u);
    EXPECT_EQ(Matching(folder, {L"*.gz"}), (std::set<std::wstring>{L"archive.tar.gz"}));
    EXPECT_EQ(Matching(folder, {L"gz"}), (std::set<std::wstring>{L"archive.tar.gz"}));
    EXPECT_TRUE(Matching(folder, {L"*.tar.gz"}).empty());
    EXPECT_TRUE(Matching(folder, {L"archive.*"}).empty());
    EXPECT_EQ(Matching(folder, {L"", L"png"}), (std::set<std::wstring>{L"a.png", L"ab.png"}));
    EXPECT_EQ(Matching(folder, {L".hidden"}), (std::set<std::wstring>{}));

    CList deep;
    ASSERT_EQ(CFileSystemUtilities::GetFileListInDirectoryRecursively(folder.Wide().c_str(), Filters({L"bmp"}), deep)
                  .GetResultCode(),
              EResult_OK);
    EXPECT_EQ(deep.GetCount(), 3);
}

TEST(FileSystemUtilitiesTest, LinkedFoldersAreNotWalkedForever)
{
    ScratchFolder folder;
    std::filesystem::create_directories(folder.Path() / "a");
    std::filesystem::create_directory_symlink(folder.Path(), folder.Path() / "a" / "loop");
    ScratchFolder::WriteBytes(folder.File("a/f.bmp"), "");
    CList folders;
    EXPECT_EQ(CFileSystemUtilities::GetDirectoryListRecursively(folder.Wide().c_str(), folders).GetResultCode(),
              EResult_OK);
    EXPECT_EQ(folders.GetCount(), 3); // the folder, a, and the link listed once
    CList files;
    EXPECT_EQ(
        CFileSystemUtilities::GetFileListInDirectoryRecursively(folder.Wide().c_str(), CList(), files).GetResultCode(),
        EResult_OK);
    EXPECT_EQ(files.GetCount(), 1);
}

TEST(FileSystemUtilitiesTest, CreateFolderWithItsParents)
{
    ScratchFolder folder;
    const std::wstring deep = folder.Wide() + L"/t/u/v/";
    EXPECT_EQ(CFileSystemUtilities::CreateFolderMultiDepth(deep.c_str()).GetResultCode(), EResult_OK);
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "t" / "u" / "v"));
    EXPECT_EQ(CFileSystemUtilities::CreateFolderMultiDepth(deep.c_str()).GetResultCode(), EResult_OK);
    ScratchFolder::WriteBytes(folder.File("file"), "");
    EXPECT_EQ(CFileSystemUtilities::CreateFolderMultiDepth(folder.WideFile("file").c_str()).GetResultCode(),
              EResult_InvalidParameter);
    EXPECT_EQ(CFileSystemUtilities::CreateFolderMultiDepth(folder.WideFile("file/below").c_str()).GetResultCode(),
              EResult_FailedToCreate);
    EXPECT_EQ(CFileSystemUtilities::CreateFolderMultiDepth(L"").GetResultCode(), EResult_InvalidParameter);
    EXPECT_EQ(CFileSystemUtilities::CreateFolderMultiDepth(nullptr).GetResultCode(), EResult_NullPointer);
}

TEST(FileSystemUtilitiesTest, AbsolutePaths)
{
    EXPECT_FALSE(CFileSystemUtilities::IsAbsolutePath(L"C:file"));
    EXPECT_FALSE(CFileSystemUtilities::IsAbsolutePath(L""));
    EXPECT_FALSE(CFileSystemUtilities::IsAbsolutePath(nullptr));
    EXPECT_FALSE(CFileSystemUtilities::IsAbsolutePath(L"relative/x"));
    EXPECT_TRUE(CFileSystemUtilities::IsAbsolutePath(L"\\\\server\\share"));
    EXPECT_TRUE(CFileSystemUtilities::IsAbsolutePath(L"/usr"));
    EXPECT_TRUE(CFileSystemUtilities::IsAbsolutePath(L"C:\\x"));
    EXPECT_TRUE(CFileSystemUtilities::IsAbsolutePath(L"C:/x"));
}

TEST(FileSystemUtilitiesTest, AbsoluteToRelative)
{
    struct Case
    {
        const wchar_t* path;
        const wchar_t* base;
        EResult code;
        const wchar_t* relative;
    };
    const Case cases[] = {
        {L"C:\\a\\b\\c", L"C:\\a", EResult_OK, L".\\b\\c"},
        {L"C:\\a", L"C:\\a\\b\\c", EResult_OK, L"..\\.."},
        {L"c:\\A\\x", L"C:\\a\\b", EResult_OK, L"..\\x"},
        {L"C:\\a\\b", L"C:\\a\\b", EResult_OK, L"."},
        {L"C:\\a\\b\\", L"C:\\a", EResult_OK, L".\\b\\"},
        {L"D:\\a", L"C:\\a", EResult_DifferentType, L""},
        {L"\\a\\b", L"C:\\a", EResult_OK, L".\\b"},
        {L"/home/user/data/x.png", L"/home/user/work", EResult_OK, L"../data/x.png"},
        {L"/a/./b/../c", L"/a", EResult_OK, L"./c"},
        {L"/a", L"C:\\a", EResult_DifferentType, L""},
        {L"a\\b", L"C:\\a", EResult_InvalidData, L""},
    };
    for(const Case& c : cases)
    {
        CQVString<wchar_t> relative(L"old");
        EXPECT_EQ(CFileSystemUtilities::ConvertAbsolutePathToRelativePath(c.path, c.base, relative).GetResultCode(),
                  c.code)
            << c.path;
        EXPECT_STREQ(relative.GetString() ? relative.GetString() : L"", c.relative) << c.path;
    }
    CQVString<wchar_t> out;
    EXPECT_EQ(CFileSystemUtilities::ConvertAbsolutePathToRelativePath(nullptr, L"C:\\a", out).GetResultCode(),
              EResult_NullPointer);
}

TEST(FileSystemUtilitiesTest, RelativeToAbsolute)
{
    struct Case
    {
        const wchar_t* relative;
        const wchar_t* base;
        EResult code;
        const wchar_t* path;
    };
    const Case cases[] = {
        {L"..\\c", L"C:\\a\\b", EResult_OK, L"C:\\a\\c"},
        {L"..\\..\\..\\x", L"C:\\a", EResult_OK, L"C:\\x"},
        {L"sub\\", L"C:\\a", EResult_OK, L"C:\\a\\sub\\"},
        {L"../data/x.png", L"/home/user/work", EResult_OK, L"/home/user/data/x.png"},
        {L"C:\\x", L"C:\\a", EResult_InvalidData, L""},
        {L"x", L"relative", EResult_InvalidData, L""},
    };
    for(const Case& c : cases)
    {
        CQVString<wchar_t> path(L"old");
        EXPECT_EQ(CFileSystemUtilities::ConvertRelativePathToAbsolutePath(c.relative, c.base, path).GetResultCode(),
                  c.code)
            << c.relative;
        EXPECT_STREQ(path.GetString() ? path.GetString() : L"", c.path) << c.relative;
    }
}
