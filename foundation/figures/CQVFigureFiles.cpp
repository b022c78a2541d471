// .fig files: one figure's figure text as UTF-16 little-endian code units.
#include <string>
#include <typeinfo>

#include "CBinaryFile.h"
#include "CFileReplacement.h"
#include "CQVFigure.h"
#include "CQVFigureArray.h"
#include "internal/FigureTextFormat.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
// The path trimmed, with ".fig" appended unless it already ends in it (in any case).
std::wstring FigurePath(const wchar_t* path)
{
    Base::CQVString<wchar_t> trimmed(path);
    trimmed.Trim();
    if(trimmed.GetLength() <= 4 || trimmed.Right(4).CompareNoCase(L".fig") != 0)
        trimmed.Append(L".fig");
    return std::wstring(trimmed.GetString(), static_cast<size_t>(trimmed.GetLength()));
}
} // namespace

// The text is written beside the file and put in its place only once complete, so a failed save
// leaves an existing file as it was.
CResult CQVFigure::Save(const wchar_t* path) const
{
    if(!path)
        return EResult_NullPointer;
    const std::wstring target = FigurePath(path);
    const std::u16string text = ConvertFigureToText(*this);
    if(text.empty())
        return EResult_FailedToProcess;
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for(const char16_t unit : text)
    {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    Sys::CFileReplacement file;
    if(!file.Open(target))
        return EResult_FailedToWrite;
    if(file.Write(bytes.data(), static_cast<long long>(bytes.size())) != static_cast<long long>(bytes.size()))
        return EResult_FailedToWrite;
    return file.Commit() ? CResult(EResult_OK) : CResult(EResult_FailedToWrite);
}

CResult CQVFigure::Load(const wchar_t* path) const
{
    if(!path)
        return EResult_NullPointer;
    Sys::CBinaryFile file;
    if(!file.Open(FigurePath(path), Sys::CBinaryFile::EMode_Read))
        return EResult_FailedToRead;
    const long long size = file.GetSize();
    if(size < 0)
        return EResult_FailedToRead;
    std::string bytes(static_cast<size_t>(size / 2 * 2), '\0');
    if(file.Read(bytes.data(), static_cast<long long>(bytes.size())) != static_cast<long long>(bytes.size()))
        return EResult_FailedToRead;
    std::u16string text(bytes.size() / 2, u'\0');
    for(size_t i = 0; i < text.size(); ++i)
    {
        text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                        (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    }
    const std::unique_ptr<CQVFigure> loaded = ConvertTextToFigure(text);
    if(!loaded)
        return EResult_FailedToProcess;
    if(loaded->GetDeclType() != GetDeclType())
        return EResult_DifferentType;
    if(!dynamic_cast<const CQVFigureArray*>(loaded.get()) && loaded->GetTemplateType() != GetTemplateType())
        return EResult_DifferentTemplate;
    if(GetDeclType() == EFigureDeclType_FigureArray)
    {
        const auto* source = dynamic_cast<const CQVFigureArray*>(loaded.get());
        const auto* self = dynamic_cast<const CQVFigureArray*>(this);
        if(!source || !self)
            return EResult_DifferentType;
        return self->Set(source);
    }
    return Set(loaded.get());
}
} // namespace Foundation
} // namespace PixoriaLib
