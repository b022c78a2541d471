// Parsing of the query language: the parenthesis check, tokens, postfix order by operator priority,
// the variables, and the evaluation program made from the postfix list.
#include <algorithm>

#include "CInternalExpressionParser.h"
#include "NumberText.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
bool IsOperatorOrParenthesis(const std::wstring& entry)
{
    return entry.size() == 1 &&
           (entry[0] == L'(' || entry[0] == L')' || CInternalExpressionParser::IsOperatorCharacter(entry[0]));
}
} // namespace

int CInternalExpressionParser::IsNumericText(std::wstring& text)
{
    if(text.empty())
        return 1;
    size_t start = text.size() >= 2 && text[0] == L'-' ? 1 : 0;
    int dots = 0;
    for(size_t i = start; i < text.size(); ++i)
    {
        if(text[i] == L'.')
        {
            ++dots;
            continue;
        }
        if(text[i] >= L'0' && text[i] <= L'9')
            continue;
        if(text == L"_F_NAN_L_")
        {
            text = L"nan";
            return 1;
        }
        return 0;
    }
    return dots <= 1 ? 1 : -1;
}

int CInternalExpressionParser::IsNumericText(CQVString<wchar_t>& text)
{
    std::wstring plain(text.GetString(), static_cast<size_t>(text.GetLength()));
    const int answer = IsNumericText(plain);
    if(answer == 1 && plain == L"nan")
        text = L"nan";
    return answer;
}

CResult CInternalExpressionParser::Parse(const std::wstring& expression)
{
    m_variableNames.clear();
    m_numericValues.clear();
    m_quotedTextValues.clear();
    m_postfix.clear();
    m_nameFlags.clear();
    m_program.clear();
    m_lastErrorSymbol.clear();

    MarkedText text;
    CResult result = NormalizeExpression(expression, text);
    if(result.IsOK() && !text.empty())
        result = Tokenize(text);
    if(result.IsOK())
        result = DiscoverVariables();
    if(!result.IsOK())
    {
        m_postfix.clear();
        m_nameFlags.clear();
        return result;
    }
    BuildProgram();
    return EResult_OK;
}

CResult CInternalExpressionParser::Tokenize(const MarkedText& text)
{
    int depth = 0;
    bool closedTooSoon = false;
    for(const SMarkedCharacter& c : text)
    {
        if(c.quoted)
            continue;
        if(c.character == L'(')
            ++depth;
        else if(c.character == L')' && --depth < 0)
            closedTooSoon = true;
    }
    if(closedTooSoon)
        return Fail(EResult_SyntaxError, L")");
    if(depth > 0)
        return Fail(EResult_SyntaxError, L"(");

    std::vector<std::wstring> stack;
    auto emit = [this](const std::wstring& entry, bool name) {
        m_postfix.push_back(entry);
        m_nameFlags.push_back(name);
    };
    size_t position = 0;
    while(position < text.size())
    {
        std::wstring token;
        if(!IsNameCharacter(text[position]))
            token.push_back(text[position++].character);
        else
            while(position < text.size() && IsNameCharacter(text[position]))
                token.push_back(text[position++].character);

        if(IsOperatorOrParenthesis(token))
        {
            wchar_t operation = token[0];
            // A product with a function name before it applies the function.
            if(operation == L'*' && !m_postfix.empty() && m_functions.count(m_postfix.back()))
                operation = L'@';
            if(operation == L'(')
            {
                stack.push_back(L"(");
                emit(L"(", false);
            }
            else if(operation == L')')
            {
                while(!stack.empty() && stack.back() != L"(")
                {
                    emit(stack.back(), false);
                    stack.pop_back();
                }
                if(!stack.empty())
                    stack.pop_back();
                emit(L")", false);
            }
            else
            {
                const int priority = GetOperatorPriority(operation);
                while(!stack.empty())
                {
                    const wchar_t top = stack.back()[0];
                    if(top == L'(' || GetOperatorPriority(top) < priority)
                        break;
                    // The power groups to the right, and binds a negation or "not" after it.
                    if(operation == L'^' && GetOperatorPriority(top) == GetOperatorPriority(L'^'))
                        break;
                    if((operation == L'`' || operation == L'~') && top == L'^')
                        break;
                    emit(stack.back(), false);
                    stack.pop_back();
                }
                stack.push_back(std::wstring(1, operation));
            }
            continue;
        }

        const int numeric = IsNumericText(token);
        if(numeric < 0)
            return Fail(EResult_SyntaxError, token);
        if(numeric == 0 && (token == L"and" || token == L"or" || token == L"xor"))
            return Fail(EResult_SyntaxError, token);
        emit(token, numeric == 0);
    }
    while(!stack.empty())
    {
        emit(stack.back(), false);
        stack.pop_back();
    }
    return EResult_OK;
}

CResult CInternalExpressionParser::DiscoverVariables()
{
    for(size_t i = 0; i < m_postfix.size(); ++i)
    {
        if(!m_nameFlags[i])
            continue;
        const std::wstring& entry = m_postfix[i];
        if(entry.front() == L'\'')
        {
            if(entry.back() != L'\'')
                return Fail(EResult_InvalidVariable, entry);
            m_nameFlags[i] = false;
            continue;
        }
        if(std::find(m_variableNames.begin(), m_variableNames.end(), entry) != m_variableNames.end())
            continue;
        if(m_functions.count(entry))
        {
            m_nameFlags[i] = false;
            continue;
        }
        m_variableNames.push_back(entry);
    }
    m_numericValues.assign(m_variableNames.size(), std::nullopt);
    m_quotedTextValues.assign(m_variableNames.size(), std::nullopt);
    return EResult_OK;
}

void CInternalExpressionParser::BuildProgram()
{
    m_program.clear();
    m_program.reserve(m_postfix.size());
    for(std::wstring& entry : m_postfix)
    {
        SInstruction instruction{SInstruction::EKind_Text};
        if(IsOperatorOrParenthesis(entry))
        {
            // Parentheses stay in the postfix list as markers only.
            if(entry[0] == L'(' || entry[0] == L')')
                continue;
            instruction.kind = SInstruction::EKind_Operator;
            instruction.operation = entry[0];
        }
        else if(std::wstring copy = entry; IsNumericText(copy) != 0)
        {
            instruction.kind = SInstruction::EKind_Number;
            instruction.number = Foundation::ReadNumber(copy.c_str());
        }
        else if(const auto found = std::find(m_variableNames.begin(), m_variableNames.end(), entry);
                found != m_variableNames.end())
        {
            instruction.kind = SInstruction::EKind_Variable;
            instruction.variable = static_cast<size_t>(found - m_variableNames.begin());
        }
        else
        {
            instruction.text = &entry;
            instruction.function = FindFunction(entry);
        }
        m_program.push_back(instruction);
    }
}
} // namespace Base
} // namespace PixoriaLib
