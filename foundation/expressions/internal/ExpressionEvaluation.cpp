// Evaluation of a parsed query: a stack machine over the program made from the postfix list.
#include <cmath>

#include "CInternalExpressionParser.h"
#include "NumberText.h"
#include "NumericConversion.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
// Two numbers are equal within this tolerance; the ordering comparisons are exact.
constexpr double EqualityTolerance = 2.220446049250313e-14;

bool IsQuotedText(const std::wstring& text)
{
    return text.size() >= 2 && text.front() == L'\'' && text.back() == L'\'';
}

// The text without one pair of enclosing apostrophes, where it has them.
std::wstring_view Unquoted(const std::wstring& text)
{
    if(IsQuotedText(text))
        return std::wstring_view(text).substr(1, text.size() - 2);
    return text;
}

// Logical operators take a number as true when its truncation to a 64-bit integer is not zero; NaN
// and values outside the range truncate to the most negative integer.
bool IsTrue(double value)
{
    return ConvertToInteger<long long>(value) != 0;
}
} // namespace

CResult CInternalExpressionParser::Fail(EResult code, const std::wstring& symbol) const
{
    m_lastErrorSymbol = symbol;
    return code;
}

const CInternalExpressionParser::SFunction* CInternalExpressionParser::FindFunction(const std::wstring& name) const
{
    const auto found = m_functions.find(name);
    return found == m_functions.end() ? nullptr : &found->second;
}

CResult CInternalExpressionParser::ApplyFunction(const SOperand& a, const SOperand& b, double& value) const
{
    if(!a.isText)
        return Fail(EResult_SyntaxError, L"@");
    const SFunction* function = a.function ? a.function : FindFunction(*a.text);
    if(!function)
        return Fail(EResult_CouldNotFindFunction, *a.text);
    CResult result;
    if(!b.isText && function->fromNumber)
    {
        // The same value the intrinsic function reads back from the number's text, which is not a
        // number for NaN and the infinities.
        if(!std::isfinite(b.number))
            return Fail(EResult_InvalidParameter, *a.text);
        value = function->fromNumber(b.number);
        return EResult_OK;
    }
    const CQVString<wchar_t> argument(b.isText ? b.text->c_str() : Foundation::ShortestFixedText(b.number).c_str());
    double computed = 0.0;
    if(function->callable)
        result = function->callable(argument, computed);
    if(!result.IsOK())
        return Fail(result == EResult_UnknownError ? EResult_SyntaxError : result.GetResult(), *a.text);
    value = computed;
    return EResult_OK;
}

CResult CInternalExpressionParser::ApplyBinary(wchar_t operation, const SOperand& a, const SOperand& b,
                                               double& value) const
{
    switch(operation)
    {
    case L'@':
        return ApplyFunction(a, b, value);
    case L'=':
    case L'!':
    {
        bool equal = false;
        if(a.isText != b.isText)
            return Fail(EResult_SyntaxError, std::wstring());
        if(a.isText)
            equal = Unquoted(*a.text) == Unquoted(*b.text);
        else
            equal = std::fabs(a.number - b.number) < EqualityTolerance;
        value = (operation == L'=') == equal ? 1.0 : 0.0;
        return EResult_OK;
    }
    case L'<':
    case L'>':
    case L'{':
    case L'}':
    {
        if(a.isText != b.isText)
            return Fail(EResult_SyntaxError, a.isText ? *a.text : *b.text);
        int order = 0;
        if(a.isText)
        {
            if(!IsQuotedText(*a.text))
                return Fail(EResult_SyntaxError, *a.text);
            if(!IsQuotedText(*b.text))
                return Fail(EResult_SyntaxError, *b.text);
            const int compared = Unquoted(*a.text).compare(Unquoted(*b.text));
            order = compared < 0 ? -1 : compared > 0 ? 1 : 0;
            const bool holds = operation == L'<'   ? order < 0
                               : operation == L'>' ? order > 0
                               : operation == L'{' ? order <= 0
                                                   : order >= 0;
            value = holds ? 1.0 : 0.0;
            return EResult_OK;
        }
        const bool holds = operation == L'<'   ? a.number < b.number
                           : operation == L'>' ? a.number > b.number
                           : operation == L'{' ? a.number <= b.number
                                               : a.number >= b.number;
        value = holds ? 1.0 : 0.0;
        return EResult_OK;
    }
    default:
        break;
    }
    if(a.isText)
        return Fail(EResult_SyntaxError, *a.text);
    if(b.isText)
        return Fail(EResult_SyntaxError, *b.text);
    switch(operation)
    {
    case L'+':
        value = a.number + b.number;
        break;
    case L'-':
        value = a.number - b.number;
        break;
    case L'*':
        value = a.number * b.number;
        break;
    case L'/':
        value = a.number / b.number;
        break;
    case L'%':
        value = std::fmod(a.number, b.number);
        break;
    case L'#':
        value = std::floor(a.number / b.number);
        break;
    case L'^':
        value = std::pow(a.number, b.number);
        break;
    case L'&':
        value = IsTrue(a.number) && IsTrue(b.number) ? 1.0 : 0.0;
        break;
    case L'|':
        value = IsTrue(a.number) || IsTrue(b.number) ? 1.0 : 0.0;
        break;
    case L'\\':
        value = (a.number != 0.0) != (b.number != 0.0) ? 1.0 : 0.0;
        break;
    default:
        return Fail(EResult_SyntaxError, std::wstring(1, operation));
    }
    return EResult_OK;
}

CResult CInternalExpressionParser::Evaluate(double& result) const
{
    m_lastErrorSymbol.clear();
    std::vector<SOperand>& stack = m_stack;
    stack.clear();
    for(const SInstruction& instruction : m_program)
    {
        switch(instruction.kind)
        {
        case SInstruction::EKind_Number:
            stack.push_back({false, instruction.number});
            break;
        case SInstruction::EKind_Text:
            stack.push_back({true, 0.0, instruction.text, instruction.function});
            break;
        case SInstruction::EKind_Variable:
        {
            // A variable enters with its exact value, or its quoted text, or else as its own name.
            const size_t index = instruction.variable;
            if(m_numericValues[index])
                stack.push_back({false, *m_numericValues[index]});
            else if(m_quotedTextValues[index])
                stack.push_back({true, 0.0, &*m_quotedTextValues[index]});
            else
                stack.push_back({true, 0.0, &m_variableNames[index]});
            break;
        }
        case SInstruction::EKind_Operator:
        {
            const wchar_t operation = instruction.operation;
            if(operation == L'`' || operation == L'~')
            {
                if(stack.empty() || stack.back().isText)
                    return Fail(EResult_SyntaxError, std::wstring(1, operation));
                double& top = stack.back().number;
                top = operation == L'`' ? -top : (top == 0.0 ? 1.0 : 0.0);
                break;
            }
            if(stack.size() < 2)
                return Fail(EResult_SyntaxError, std::wstring(1, operation));
            const SOperand b = stack.back();
            stack.pop_back();
            const SOperand a = stack.back();
            stack.pop_back();
            double value = 0.0;
            const CResult applied = ApplyBinary(operation, a, b, value);
            if(!applied.IsOK())
                return applied;
            stack.push_back({false, value});
            break;
        }
        }
    }
    if(stack.size() != 1)
        return Fail(EResult_SyntaxError, std::wstring());
    if(stack.back().isText)
        return Fail(EResult_SyntaxError, *stack.back().text);
    result = stack.back().number;
    return EResult_OK;
}
} // namespace Base
} // namespace PixoriaLib
