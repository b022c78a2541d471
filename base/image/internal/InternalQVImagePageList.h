// The ordered page list of an image; the image owns the pages.
#pragma once

#include <vector>

namespace PixoriaLib
{
namespace Base
{
class CQVImagePage;

class CInternalQVImagePageList
{
public:
    virtual ~CInternalQVImagePageList() = default;

    std::vector<CQVImagePage*> pages;
};
} // namespace Base
} // namespace PixoriaLib
