// The function table of the query language: the intrinsic functions and those callers add.
#include <cmath>

#include "CInternalExpressionParser.h"
#include "NumberText.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
struct SIntrinsic
{
    const wchar_t* name;
    double (*compute)(double);
};

// In the order in which the table is filled; "number" comes last.
const SIntrinsic Intrinsics[] = {
    {L"sin", [](double x) { return std::sin(x); }},       {L"cos", [](double x) { return std::cos(x); }},
    {L"tan", [](double x) { return std::tan(x); }},       {L"asin", [](double x) { return std::asin(x); }},
    {L"acos", [](double x) { return std::acos(x); }},     {L"atan", [](double x) { return std::atan(x); }},
    {L"sinh", [](double x) { return std::sinh(x); }},     {L"cosh", [](double x) { return std::cosh(x); }},
    {L"tanh", [](double x) { return std::tanh(x); }},     {L"csc", [](double x) { return 1.0 / std::sin(x); }},
    {L"sec", [](double x) { return 1.0 / std::cos(x); }}, {L"cot", [](double x) { return 1.0 / std::tan(x); }},
    {L"sqrt", [](double x) { return std::sqrt(x); }},     {L"cbrt", [](double x) { return std::cbrt(x); }},
    {L"log", [](double x) { return std::log(x); }},       {L"exp", [](double x) { return std::exp(x); }},
    {L"abs", [](double x) { return std::fabs(x); }},      {L"ceil", [](double x) { return std::ceil(x); }},
    {L"floor", [](double x) { return std::floor(x); }},   {L"round", [](double x) { return std::round(x); }},
    {L"gamma", [](double x) { return std::tgamma(x); }},  {L"erf", [](double x) { return std::erf(x); }},
    {L"erfc", [](double x) { return std::erfc(x); }},     {L"number", [](double x) { return x; }},
};

// The argument read as a number when it is one; a quoted number only for "number".
bool ReadArgument(const CQVString<wchar_t>& argument, bool unquote, double& value)
{
    std::wstring text(argument.GetString(), static_cast<size_t>(argument.GetLength()));
    if(CInternalExpressionParser::IsNumericText(text) != 0)
    {
        value = Foundation::ReadNumber(text.c_str());
        return true;
    }
    if(!unquote || text.size() < 2 || text.front() != L'\'' || text.back() != L'\'')
        return false;
    std::wstring unquoted;
    for(const wchar_t c : text)
        if(c != L'\'')
            unquoted.push_back(c);
    if(CInternalExpressionParser::IsNumericText(unquoted) == 0)
        return false;
    value = Foundation::ReadNumber(unquoted.c_str());
    return true;
}
} // namespace

void CInternalExpressionParser::InitIntrinsicFunction()
{
    m_functions.clear();
    for(const SIntrinsic& intrinsic : Intrinsics)
    {
        const bool isNumber = std::wstring_view(intrinsic.name) == L"number";
        double (*compute)(double) = intrinsic.compute;
        SFunction function;
        function.fromNumber = compute;
        function.callable = [compute, isNumber](const CQVString<wchar_t>& argument, double& result) -> const CResult {
            double x = 0.0;
            if(!ReadArgument(argument, isNumber, x))
                return EResult_InvalidParameter;
            result = compute(x);
            return EResult_OK;
        };
        m_functions.emplace(intrinsic.name, std::move(function));
    }
}

bool CInternalExpressionParser::AddUserDefinedFunction(const std::wstring& name, CExpressionParser::Function function)
{
    SFunction entry;
    entry.callable = std::move(function);
    return m_functions.emplace(name, std::move(entry)).second;
}
} // namespace Base
} // namespace PixoriaLib
