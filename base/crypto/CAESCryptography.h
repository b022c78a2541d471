// Placeholder of the symmetric cipher; it has no operations yet.
#pragma once

#include "CQVBase.h"

namespace PixoriaLib
{
namespace Base
{
class PIXORIALIB_API CAESCryptography : public CQVBase
{
public:
    CAESCryptography();
    ~CAESCryptography() override;

    long long GetClassType() const override;
};
} // namespace Base
} // namespace PixoriaLib
