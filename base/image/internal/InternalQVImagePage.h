// The private part of an image page: its extra data blocks and the holders of what it may share.
#pragma once

#include <vector>

namespace PixoriaLib
{
namespace Base
{
class CQVImageExtraDataBase;
class CPageBufferHolder;
class CFigureListHolder;

class CInternalQVImagePage
{
public:
    virtual ~CInternalQVImagePage() = default;

    std::vector<CQVImageExtraDataBase*> extraData; // owned, at most one per class
    CPageBufferHolder* bufferHolder = nullptr;     // one reference, null when the page has no buffer
    CFigureListHolder* figureHolder = nullptr;     // one reference, null when the page has no figures
};
} // namespace Base
} // namespace PixoriaLib
