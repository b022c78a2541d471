// The Bernoulli naive Bayes classifier; the class holds no data and no algorithm yet.
#pragma once

#include "CQVBase.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Foundation
{
class PIXORIALIB_API CBernoulliNaiveBayes : public Base::CQVBase
{
public:
    CBernoulliNaiveBayes() = default;
    CBernoulliNaiveBayes(const CBernoulliNaiveBayes& other) = default;
    ~CBernoulliNaiveBayes() override;

    PIXORIA_DECLARE_OBJECT()
};
} // namespace Foundation
} // namespace PixoriaLib
