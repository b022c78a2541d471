#include "CInternalExpressionParser.h"

#include <cwctype>

#include "TextLocale.h"

namespace PixoriaLib
{
namespace Base
{
CInternalExpressionParser::CInternalExpressionParser(CExpressionParser* owner) : m_owner(owner)
{
    InitIntrinsicFunction();
}

CInternalExpressionParser& CInternalExpressionParser::operator=(const CInternalExpressionParser& other)
{
    if(this == &other)
        return *this;
    m_variableNames = other.m_variableNames;
    m_numericValues = other.m_numericValues;
    m_quotedTextValues = other.m_quotedTextValues;
    m_postfix = other.m_postfix;
    m_nameFlags = other.m_nameFlags;
    m_lastErrorSymbol = other.m_lastErrorSymbol;
    // The intrinsic functions are this object's own; the user's come with the source's.
    InitIntrinsicFunction();
    for(const auto& [name, function] : other.m_functions)
        m_functions.emplace(name, function);
    BuildProgram();
    return *this;
}

void CInternalExpressionParser::Clear()
{
    m_variableNames.clear();
    m_numericValues.clear();
    m_quotedTextValues.clear();
    m_postfix.clear();
    m_nameFlags.clear();
    m_lastErrorSymbol.clear();
    m_program.clear();
}

bool CInternalExpressionParser::GetVariableValue(size_t index, double& value) const
{
    if(!m_numericValues[index])
        return false;
    value = *m_numericValues[index];
    return true;
}

bool CInternalExpressionParser::GetVariableString(size_t index, std::wstring& value) const
{
    if(!m_quotedTextValues[index])
        return false;
    const std::wstring& quoted = *m_quotedTextValues[index];
    value = quoted.substr(1, quoted.size() - 2);
    return true;
}

void CInternalExpressionParser::SetVariableValue(size_t index, double value)
{
    m_numericValues[index] = value;
}

void CInternalExpressionParser::SetVariableString(size_t index, const std::wstring& value)
{
    std::wstring quoted = L"'";
    const locale_t locale = Text::GetTextLocale();
    for(const wchar_t c : value)
        quoted.push_back(static_cast<wchar_t>(towlower_l(static_cast<wint_t>(c), locale)));
    quoted.push_back(L'\'');
    m_quotedTextValues[index] = std::move(quoted);
}
} // namespace Base
} // namespace PixoriaLib
