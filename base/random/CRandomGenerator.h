// Random numbers from the library's shared engine, and reproducible random orders.
#pragma once

#include "CQVArray.h"
#include "CQVBase.h"

namespace PixoriaLib
{
namespace Base
{
// The numbers come from one 32-bit Mersenne Twister shared by the whole library, seeded once from
// the system's random source when the library is loaded, so its output differs in every process.
// Every function may be called from any thread; the engine is guarded.
//
// Integer bounds are both included; bounds given the wrong way round are swapped. Floating values
// lie in [low, high).
class PIXORIALIB_API CRandomGenerator : public CQVBase
{
public:
    CRandomGenerator();
    ~CRandomGenerator() override;

    long long GetClassType() const override;

    static int Int32(int low, int high);
    static unsigned int UInt32(unsigned int low, unsigned int high);
    static long long Int64(long long low, long long high);
    static unsigned long long UInt64(unsigned long long low, unsigned long long high);
    // Computed in double precision, then rounded to float (which may give high itself).
    static float Float(float low, float high);
    static double Double(double low, double high);

    // values becomes a random order of 0 .. count-1, each exactly once. The same non-zero seed gives
    // the same order in every process (the order is drawn from a SHA-256 chain started at the seed);
    // seed 0 takes a seed from the shared engine. EResult_InvalidSize for count 0 (values
    // unchanged), EResult_NotEnoughMemory when memory runs out.
    static CResult GenerateNoConflictRandom(unsigned int count, CQVArray<unsigned int>& values, unsigned int seed);
};
} // namespace Base
} // namespace PixoriaLib
