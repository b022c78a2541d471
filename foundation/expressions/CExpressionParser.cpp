#include "CExpressionParser.h"

#include "CInternalExpressionParser.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
std::wstring Plain(const CQVString<wchar_t>& text)
{
    return std::wstring(text.GetString(), static_cast<size_t>(text.GetLength()));
}
} // namespace

PIXORIA_DEFINE_OBJECT(CExpressionParser)

CExpressionParser::CExpressionParser() : m_implementation(new CInternalExpressionParser(this))
{
}

CExpressionParser::CExpressionParser(const CExpressionParser& other) : CExpressionParser()
{
    *this = other;
}

CExpressionParser::CExpressionParser(const CExpressionParser* other) : CExpressionParser()
{
    if(other)
        *this = *other;
}

CExpressionParser::~CExpressionParser()
{
    delete m_implementation;
}

CExpressionParser& CExpressionParser::operator=(const CExpressionParser& other)
{
    if(this == &other)
        return *this;
    Clear();
    *m_implementation = *other.m_implementation;
    m_expression = other.m_expression;
    return *this;
}

const CResult CExpressionParser::Assign(const CExpressionParser& other)
{
    *this = other;
    return EResult_OK;
}

const CResult CExpressionParser::Assign(const CExpressionParser* other)
{
    if(!other)
        return EResult_NullPointer;
    return Assign(*other);
}

void CExpressionParser::Clear()
{
    m_implementation->Clear();
    m_expression.Clear();
}

const CResult CExpressionParser::GetExpression(CQVString<wchar_t>& expression) const
{
    expression = m_expression;
    return EResult_OK;
}

const CResult CExpressionParser::GetExpression(CQVString<wchar_t>* expression) const
{
    return expression ? GetExpression(*expression) : CResult(EResult_NullPointer);
}

const CResult CExpressionParser::SetExpression(const CQVString<wchar_t>& expression)
{
    m_expression = expression;
    return EResult_OK;
}

const CResult CExpressionParser::SetExpression(const CQVString<wchar_t>* expression)
{
    return expression ? SetExpression(*expression) : CResult(EResult_NullPointer);
}

const CResult CExpressionParser::Parse()
{
    return m_implementation->Parse(Plain(m_expression));
}

long long CExpressionParser::GetVariableCount() const
{
    return static_cast<long long>(m_implementation->GetVariableNames().size());
}

namespace
{
bool InRange(long long index, long long count)
{
    return index >= 0 && index < count;
}
} // namespace

const CResult CExpressionParser::GetVariableName(long long index, CQVString<wchar_t>& name) const
{
    if(!InRange(index, GetVariableCount()))
        return EResult_OutOfRange;
    name = m_implementation->GetVariableNames()[static_cast<size_t>(index)].c_str();
    return EResult_OK;
}

const CResult CExpressionParser::GetVariableName(long long index, CQVString<wchar_t>* name) const
{
    return name ? GetVariableName(index, *name) : CResult(EResult_NullPointer);
}

const CResult CExpressionParser::GetVariableValue(long long index, double& value) const
{
    if(!InRange(index, GetVariableCount()))
        return EResult_OutOfRange;
    return m_implementation->GetVariableValue(static_cast<size_t>(index), value) ? EResult_OK : EResult_CouldNotFind;
}

const CResult CExpressionParser::GetVariableValue(long long index, double* value) const
{
    return value ? GetVariableValue(index, *value) : CResult(EResult_NullPointer);
}

const CResult CExpressionParser::GetVariableString(long long index, CQVString<wchar_t>& value) const
{
    if(!InRange(index, GetVariableCount()))
        return EResult_OutOfRange;
    std::wstring text;
    if(!m_implementation->GetVariableString(static_cast<size_t>(index), text))
        return EResult_CouldNotFind;
    value = text.c_str();
    return EResult_OK;
}

const CResult CExpressionParser::GetVariableString(long long index, CQVString<wchar_t>* value) const
{
    return value ? GetVariableString(index, *value) : CResult(EResult_NullPointer);
}

const CResult CExpressionParser::SetVariableValue(long long index, double value)
{
    if(!InRange(index, GetVariableCount()))
        return EResult_OutOfRange;
    m_implementation->SetVariableValue(static_cast<size_t>(index), value);
    return EResult_OK;
}

const CResult CExpressionParser::SetVariableString(long long index, const CQVString<wchar_t>& value)
{
    if(!InRange(index, GetVariableCount()))
        return EResult_OutOfRange;
    m_implementation->SetVariableString(static_cast<size_t>(index), Plain(value));
    return EResult_OK;
}

const CResult CExpressionParser::Evaluate(double& result) const
{
    return m_implementation->Evaluate(result);
}

const CResult CExpressionParser::Evaluate(double* result) const
{
    return result ? Evaluate(*result) : CResult(EResult_NullPointer);
}

const CResult CExpressionParser::GetPostfix(CQVArray<CQVString<wchar_t>>& postfix) const
{
    const std::vector<std::wstring>& entries = m_implementation->GetPostfix();
    if(entries.empty())
        return EResult_NoResult;
    postfix.Clear();
    for(const std::wstring& entry : entries)
        postfix.PushBack(CQVString<wchar_t>(entry.c_str()));
    return EResult_OK;
}

const CResult CExpressionParser::GetPostfix(CQVArray<CQVString<wchar_t>>* postfix) const
{
    return postfix ? GetPostfix(*postfix) : CResult(EResult_NullPointer);
}

const CResult CExpressionParser::GetLastErrorSymbol(CQVString<wchar_t>& symbol) const
{
    symbol = m_implementation->GetLastErrorSymbol().c_str();
    return EResult_OK;
}

const CResult CExpressionParser::AddUserDefinedFunction(const CQVString<wchar_t>& name, Function function)
{
    m_implementation->AddUserDefinedFunction(Plain(name), std::move(function));
    return EResult_OK;
}
} // namespace Base
} // namespace PixoriaLib
