// A codec of a tiny test format, added to the codec list by the tests that load files: "TSTPAGES",
// one byte with the page count, then one byte per page. Page k becomes a 2 x 2 one-channel 8-bit page
// filled with its byte. A count of 0 is a damaged file; a page byte of 0xAB asks the status for an
// abort while it decodes.
#pragma once

#include <cstring>
#include <typeinfo>

#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageCodecBase.h"
#include "CQVImageCodecList.h"
#include "CQVImageFileData.h"
#include "CQVImageFileWorkStatus.h"

class CTestPageCodec : public PixoriaLib::Base::CQVImageCodecBase
{
public:
    static constexpr char Signature[] = "TSTPAGES";

    // Adds the codec to the process-wide list once.
    static void Register()
    {
        static const bool registered = PixoriaLib::Base::CQVImageCodecList::AddImageCodec(CTestPageCodec()).IsOK();
        (void)registered;
    }

    PixoriaLib::Base::CQVBase* DuplicateObject() const override { return new CTestPageCodec(); }
    PixoriaLib::Base::CQVBase* CreateNewObject() const override { return new CTestPageCodec(); }
    long long GetClassType() const override { return static_cast<long long>(typeid(CTestPageCodec).hash_code()); }

    const PixoriaLib::CResult CheckSignature(const PixoriaLib::Base::CQVImageFileData& data) const override
    {
        const long long size = data.GetBufferSize();
        if(!data.GetBuffer() || size < 9 || std::memcmp(data.GetBuffer(), Signature, 8) != 0)
            return PixoriaLib::EResult_FailedToDecode;
        return PixoriaLib::EResult_OK;
    }

    const PixoriaLib::CResult Decode(PixoriaLib::Base::CQVImageFileData& data, PixoriaLib::Base::CQVImage& image,
                                     PixoriaLib::Base::CQVImageFileWorkStatus* status) const override
    {
        using namespace PixoriaLib::Base;
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(data.GetBuffer());
        const int count = bytes[8];
        if(count == 0 || data.GetBufferSize() < 9 + count)
            return PixoriaLib::EResult_FailedToDecode;
        image.Clear();
        image.ResizePage(count);
        for(int k = 0; k < count; ++k)
        {
            image.SelectPage(k);
            image.Create(2, 2, CMultiVar<int>(bytes[9 + k]), EPixelFormat_C1_U8, 4);
            if(bytes[9 + k] == 0xAB && status)
                status->Abort();
        }
        image.SelectPage(0);
        return PixoriaLib::EResult_OK;
    }
};

// The bytes of a test file with the given page values.
inline std::string TestPageFile(std::initializer_list<unsigned char> pages)
{
    std::string bytes(CTestPageCodec::Signature);
    bytes.push_back(static_cast<char>(pages.size()));
    for(unsigned char page : pages)
        bytes.push_back(static_cast<char>(page));
    return bytes;
}
