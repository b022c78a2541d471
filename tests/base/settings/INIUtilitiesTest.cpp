#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "CINIUtilities.h"
#include "ScopedFileSizeLimit.h"
#include "ScratchFolder.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
using WString = CQVString<wchar_t>;
using Lines = CINIUtilities::Lines;

std::wstring Str(const WString& text)
{
    return std::wstring(text.GetString(), static_cast<size_t>(text.GetLength()));
}

std::vector<std::wstring> ToVector(const Lines& lines)
{
    std::vector<std::wstring> out;
    for(long long i = 0; i < lines.GetCount(); ++i)
        out.push_back(Str(lines.GetAt(i)));
    return out;
}

Lines FromVector(const std::vector<std::wstring>& lines)
{
    Lines out;
    for(const std::wstring& line : lines)
        out.PushBack(WString(line.c_str()));
    return out;
}

// UTF-16LE bytes of ASCII text.
std::string Utf16(const std::string& ascii)
{
    std::string bytes;
    for(const char c : ascii)
    {
        bytes.push_back(c);
        bytes.push_back('\0');
    }
    return bytes;
}

std::wstring ReadValue(const std::wstring& section, const std::wstring& key, const Lines& lines, int* code = nullptr)
{
    WString value;
    const CResult result = CINIUtilities::Read(section.c_str(), key.c_str(), L"<default>", value, lines);
    if(code)
        *code = result.GetResultCode();
    return Str(value);
}
} // namespace

TEST(INIUtilitiesTest, MissingFileReadsTheDefaultAndIsCreatedAsUtf16WithAMark)
{
    ScratchFolder folder;
    const WString path = folder.WideFile("new.ini").c_str();
    WString value;
    EXPECT_EQ(CINIUtilities::Read(L"Main", L"Key", L"fallback", value, path).GetResultCode(), EResult_FailedToOpen);
    EXPECT_EQ(Str(value), L"fallback");

    EXPECT_EQ(CINIUtilities::Write(L"Main", L"Key", L"Value", path).GetResultCode(), EResult_OK);
    EXPECT_EQ(ScratchFolder::ReadBytes(folder.File("new.ini")), "\xFF\xFE" + Utf16("[Main]\r\nKey=Value\r\n"));
    EXPECT_EQ(CINIUtilities::Read(L"main", L"KEY", L"fallback", value, path).GetResultCode(), EResult_OK);
    EXPECT_EQ(Str(value), L"Value");
}

// Each encoding survives a write, and text outside ASCII (also beyond the 16-bit plane) round-trips.
TEST(INIUtilitiesTest, FilesKeepTheirEncoding)
{
    struct Case
    {
        const char* name;
        std::string mark;
        bool utf16;
    };
    const Case cases[] = {{"utf8-mark", "\xEF\xBB\xBF", false}, {"plain", "", false}, {"utf16", "\xFF\xFE", true}};
    const std::wstring unusual = L"Gr\u00FC\u00DFe \u65E5\u672C \U0001F600";
    for(const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const std::string file = folder.File("s.ini");
        ScratchFolder::WriteBytes(file, c.mark + (c.utf16 ? Utf16("[A]\r\nx=1\r\n") : std::string("[A]\r\nx=1\r\n")));
        const WString path = folder.WideFile("s.ini").c_str();
        ASSERT_EQ(CINIUtilities::Write(L"A", L"y", unusual.c_str(), path).GetResultCode(), EResult_OK);

        const std::string bytes = ScratchFolder::ReadBytes(file);
        EXPECT_EQ(bytes.substr(0, c.mark.size()), c.mark);
        if(!c.utf16)
            EXPECT_EQ(bytes, c.mark + "[A]\r\nx=1\r\ny=Gr\xC3\xBC\xC3\x9F"
                                      "e \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80\r\n");
        else
            // The emoji is a surrogate pair: D83D DE00.
            EXPECT_NE(bytes.find(std::string("\x3D\xD8\x00\xDE", 4)), std::string::npos);

        Lines lines;
        ASSERT_EQ(CINIUtilities::Load(path, lines).GetResultCode(), EResult_OK);
        EXPECT_EQ(ToVector(lines), (std::vector<std::wstring>{L"[A]\n", L"x=1\n", L"y=" + unusual + L"\n"}));
        WString value;
        EXPECT_EQ(CINIUtilities::Read(L"a", L"Y", L"", value, path).GetResultCode(), EResult_OK);
        EXPECT_EQ(Str(value), unusual);
    }
}

TEST(INIUtilitiesTest, UnsupportedMarksAndUnreadableFilesAreLeftAlone)
{
    ScratchFolder folder;
    const std::string marks[] = {"\xFE\xFF", std::string("\xFF\xFE\0\0", 4), std::string("\0\0\xFE\xFF", 4)};
    for(const std::string& mark : marks)
    {
        const std::string file = folder.File("odd.ini");
        const std::string content = mark + std::string("\0[\0A\0]\0\n", 8);
        ScratchFolder::WriteBytes(file, content);
        const WString path = folder.WideFile("odd.ini").c_str();
        Lines lines = FromVector({L"[A]\n"});
        EXPECT_EQ(CINIUtilities::Load(path, lines).GetResultCode(), EResult_UnsupportedFormat);
        EXPECT_EQ(lines.GetCount(), 0);
        EXPECT_EQ(CINIUtilities::Write(L"A", L"k", L"v", path).GetResultCode(), EResult_UnsupportedFormat);
        lines = FromVector({L"[B]\n"});
        EXPECT_EQ(CINIUtilities::Save(path, lines).GetResultCode(), EResult_UnsupportedFormat);
        EXPECT_EQ(ScratchFolder::ReadBytes(file), content);
    }

    // A path that exists but cannot be read as a file is not replaced.
    std::filesystem::create_directory(folder.Path() / "dir.ini");
    EXPECT_EQ(CINIUtilities::Write(L"A", L"k", L"v", folder.WideFile("dir.ini").c_str()).GetResultCode(),
              EResult_FailedToOpen);
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "dir.ini"));

    // A file without read permission keeps its content (root reads every file, so only as a user).
    if(geteuid() != 0)
    {
        const std::string file = folder.File("locked.ini");
        ScratchFolder::WriteBytes(file, "[A]\r\nk=old\r\n");
        chmod(file.c_str(), S_IWUSR);
        EXPECT_EQ(CINIUtilities::Write(L"A", L"k", L"new", folder.WideFile("locked.ini").c_str()).GetResultCode(),
                  EResult_FailedToOpen);
        chmod(file.c_str(), S_IRUSR | S_IWUSR);
        EXPECT_EQ(ScratchFolder::ReadBytes(file), "[A]\r\nk=old\r\n");
    }
}

TEST(INIUtilitiesTest, SectionsAndKeysAsTheLineRulesFindThem)
{
    const Lines lines =
        FromVector({L"[General]\n", L"Name=first \n", L"name=second\n", L" Indented=1\n", L"Blank =2\n", L"=nokey\n",
                    L"free text\n", L"\n", L"[Other]\n", L"Name=other\n", L" [Spaced] \n", L"Spaced=no\n", L"[Last]"});
    const struct
    {
        const wchar_t* section;
        const wchar_t* key;
        const wchar_t* expected;
    } cases[] = {
        {L"general", L"NAME", L"first "},        // first match, trailing blanks kept, no line end
        {L"GENERAL", L"[Name]", L"first "},      // brackets around the key are dropped
        {L"General", L"Indented", L"<default>"}, // keys are not trimmed
        {L"General", L"Blank", L"<default>"},    {L"Other", L"name", L"other"},
        {L"Spaced", L"Spaced", L"<default>"}, // a header with blanks around it is not a header here
        {L"Last", L"x", L"<default>"},        // nor is one without its line feed
        {L"Missing", L"Name", L"<default>"},     {L"General", L"free text", L"<default>"},
    };
    for(const auto& c : cases)
    {
        int code = -2;
        EXPECT_EQ(ReadValue(c.section, c.key, lines, &code), c.expected) << c.section << L"/" << c.key;
        EXPECT_EQ(code, EResult_OK);
    }
    int code = -2;
    EXPECT_EQ(ReadValue(L"General", L"[]", lines, &code), L"<default>");
    EXPECT_EQ(code, EResult_InvalidParameter);
}

TEST(INIUtilitiesTest, WritesChangeInsertAndRemoveLines)
{
    Lines lines =
        FromVector({L"[One]\n", L"Key=1\n", L"\n", L"[Two]\n", L"a=b\n", L"\n", L"\n", L"[Three]\n", L"c=d\n"});
    EXPECT_EQ(CINIUtilities::Write(L"one", L"KEY", L"2", lines).GetResultCode(), EResult_OK);
    EXPECT_EQ(Str(lines.GetAt(1)), L"KEY=2\n"); // the caller's letters
    // A new key goes just before the next header, after the blank lines that end the section.
    EXPECT_EQ(CINIUtilities::Write(L"One", L"[New]", L"x", lines).GetResultCode(), EResult_OK);
    EXPECT_EQ(Str(lines.GetAt(3)), L"New=x\n");
    EXPECT_EQ(CINIUtilities::Write(L"New Section", L"k", L"v", lines).GetResultCode(), EResult_OK);
    EXPECT_EQ(Str(lines.Back()), L"k=v\n");
    EXPECT_EQ(Str(lines.GetAt(lines.GetCount() - 2)), L"[New Section]\n");
    EXPECT_EQ(CINIUtilities::Write(L"Two", L"a", nullptr, lines).GetResultCode(), EResult_OK);
    EXPECT_EQ(CINIUtilities::Write(L"Two", L"absent", nullptr, lines).GetResultCode(), EResult_OK);
    EXPECT_EQ(CINIUtilities::Write(L"Three", nullptr, nullptr, lines).GetResultCode(), EResult_OK);
    EXPECT_EQ(CINIUtilities::Write(L"Nowhere", nullptr, nullptr, lines).GetResultCode(), EResult_OK);
    EXPECT_EQ(CINIUtilities::Write(L"One", L"[]", L"v", lines).GetResultCode(), EResult_InvalidParameter);
    EXPECT_EQ(ToVector(lines), (std::vector<std::wstring>{L"[One]\n", L"KEY=2\n", L"\n", L"New=x\n", L"[Two]\n", L"\n",
                                                          L"\n", L"[New Section]\n", L"k=v\n"}));

    // A header the section search does not accept gets a second one at the end.
    Lines odd = FromVector({L" [S]\n", L"k=1\n"});
    EXPECT_EQ(CINIUtilities::Write(L"S", L"k", L"2", odd).GetResultCode(), EResult_OK);
    EXPECT_EQ(ToVector(odd), (std::vector<std::wstring>{L" [S]\n", L"k=1\n", L"[S]\n", L"k=2\n"}));
}

TEST(INIUtilitiesTest, ListsAndSaveOfAList)
{
    ScratchFolder folder;
    const std::string file = folder.File("l.ini");
    ScratchFolder::WriteBytes(file,
                              "[A]\r\n  key = value  \r\nplain\r\n=empty\r\n [B] \r\nz=1\r\n[A]\r\nlater=1\r\n[C]");
    const WString path = folder.WideFile("l.ini").c_str();

    Lines sections;
    EXPECT_EQ(CINIUtilities::GetSectionList(&sections, path).GetResultCode(), EResult_OK);
    EXPECT_EQ(ToVector(sections), (std::vector<std::wstring>{L"A", L"B", L"A", L"C"}));
    Lines keys, values;
    EXPECT_EQ(CINIUtilities::GetParameterList(L"a", &keys, &values, path).GetResultCode(), EResult_OK);
    // " [B] " does not end the section; only the first section of a name counts.
    EXPECT_EQ(ToVector(keys), (std::vector<std::wstring>{L"key ", L"", L"z"}));
    EXPECT_EQ(ToVector(values), (std::vector<std::wstring>{L" value", L"empty", L"1"}));
    EXPECT_EQ(CINIUtilities::GetKeyList(L"missing", &keys, &values, path).GetResultCode(), EResult_OK);
    EXPECT_EQ(keys.GetCount() + values.GetCount(), 0);
    EXPECT_EQ(CINIUtilities::GetSectionList(nullptr, path).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(CINIUtilities::GetParameterList(L"A", &keys, nullptr, path).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(CINIUtilities::GetSectionList(&sections, folder.WideFile("none.ini").c_str()).GetResultCode(),
              EResult_FailedToOpen);

    // Save writes the non-empty lines and gives each its line feed, in the caller's list too.
    Lines lines = FromVector({L"[X]\n", L"", L"a=1"});
    EXPECT_EQ(CINIUtilities::Save(path, lines).GetResultCode(), EResult_OK);
    EXPECT_EQ(Str(lines.GetAt(2)), L"a=1\n");
    EXPECT_EQ(ScratchFolder::ReadBytes(file), "[X]\r\na=1\r\n");
    // An empty file loads as an empty list.
    ScratchFolder::WriteBytes(file, "");
    EXPECT_EQ(CINIUtilities::Load(path, lines).GetResultCode(), EResult_OK);
    EXPECT_EQ(lines.GetCount(), 0);
}

// A write that fails part-way (here: the file size limit, as on a full disk) leaves the old file.
TEST(INIUtilitiesTest, AFailedWriteKeepsTheOldContent)
{
    ScratchFolder folder;
    const std::string file = folder.File("keep.ini");
    const std::string content = "[A]\r\nk=" + std::string(200, 'x') + "\r\n";
    ScratchFolder::WriteBytes(file, content);
    const WString path = folder.WideFile("keep.ini").c_str();
    {
        const ScopedFileSizeLimit limit(100);
        EXPECT_EQ(CINIUtilities::Write(L"A", L"k", L"short", path).GetResultCode(), EResult_OK);
        EXPECT_EQ(CINIUtilities::Write(L"A", L"k", std::wstring(300, L'y').c_str(), path).GetResultCode(),
                  EResult_FailedToWrite);
    }
    EXPECT_EQ(ScratchFolder::ReadBytes(file), "[A]\r\nk=short\r\n");
    EXPECT_EQ(std::filesystem::directory_iterator(folder.Path())->path().filename(), "keep.ini"); // no leftovers
}
