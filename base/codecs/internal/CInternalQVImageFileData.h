// The state of an image file data object.
#pragma once

#include "CBinaryFile.h"
#include "CQVImageDecodeDataBase.h"
#include "CQVString.h"

namespace PixoriaLib
{
namespace Base
{
class CInternalQVImageFileData
{
public:
    virtual ~CInternalQVImageFileData() { DeleteDecodeSource(); }

    void DeleteDecodeSource()
    {
        delete decodeSource;
        decodeSource = nullptr;
    }

    // Made by the last read, load or GetImageDecodeData; lives until the bytes or the file change.
    CQVImageDecodeDataBase* decodeSource = nullptr;
    bool delayLoad = false;        // opened by Read with delay load; stays set until the next Read
    long long requestedSize = 0;   // bytes asked for by the last Read; 0 = the whole file
    Sys::CBinaryFile file;         // kept open only for delay load
    signed char* buffer = nullptr; // malloc'ed
    long long bufferSize = 0;
    bool owner = true;            // the buffer is released with free when replaced or destroyed
    bool onlyCurrentPage = false; // asks a multi-page encoder for the selected page only
    CQVString<wchar_t> filePath;  // the path of the last successful Read
};
} // namespace Base
} // namespace PixoriaLib
