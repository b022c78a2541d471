#include "CBernoulliNaiveBayes.h"

namespace PixoriaLib
{
namespace Foundation
{
PIXORIA_DEFINE_OBJECT(CBernoulliNaiveBayes)

CBernoulliNaiveBayes::~CBernoulliNaiveBayes() = default;
} // namespace Foundation
} // namespace PixoriaLib
