// The version note of a binary: an ELF note that CProcessUtilities reads back as the module's file and
// product version texts. Every program or library of the product writes one, once, in one of its
// source files:
//
//     PIXORIA_DEFINE_VERSION_NOTE("1.2.3.4", "1.2.3.4")
#pragma once

namespace PixoriaLib
{
namespace VersionNote
{
// An ELF note: the header, the name "Pixoria" and the two texts, each ending with a NUL.
template<unsigned int DescriptionSize>
struct SVersionNote
{
    unsigned int nameSize;
    unsigned int descriptionSize;
    unsigned int type;
    char name[8];
    char description[DescriptionSize];
};

constexpr unsigned int NoteType = 0x50580001u;

constexpr unsigned int DescriptionSizeOf(unsigned int fileVersionSize, unsigned int productVersionSize)
{
    return (fileVersionSize + productVersionSize + 3u) / 4u * 4u;
}
} // namespace VersionNote
} // namespace PixoriaLib

#define PIXORIA_DEFINE_VERSION_NOTE(FileVersion, ProductVersion)                                                       \
    __attribute__((section(".note.pixoria.version"), used, aligned(4))) static const ::PixoriaLib::VersionNote::       \
        SVersionNote<::PixoriaLib::VersionNote::DescriptionSizeOf(sizeof(FileVersion), sizeof(ProductVersion))>        \
            pixoriaVersionNote = {                                                                                     \
                8u, ::PixoriaLib::VersionNote::DescriptionSizeOf(sizeof(FileVersion), sizeof(ProductVersion)),         \
                ::PixoriaLib::VersionNote::NoteType, "Pixoria", FileVersion "\0" ProductVersion}
