// Sleeping to a deadline and yielding the processor.
#pragma once

#include "CQVBase.h"

namespace PixoriaLib
{
namespace Base
{
class PIXORIALIB_API CThreadUtilities : public CQVBase
{
public:
    long long GetClassType() const override;

    // Returns after at least milliseconds have passed on the steady clock; early wake-ups sleep
    // again until the deadline. 0 or a negative value returns at once.
    static void Sleep(int milliseconds);
    // Gives up the rest of the thread's time slice.
    static void Switch();

protected:
    CThreadUtilities() = default;
    ~CThreadUtilities() override = default;
};
} // namespace Base
} // namespace PixoriaLib
