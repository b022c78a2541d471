// The state and the algorithms behind CExpressionParser: normalisation of the text, tokens, postfix
// order, variables and their values, the function table and the evaluation.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CExpressionParser.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
// One character of a text being normalised: a character inside a quoted text is never rewritten,
// never an operator or a separator, and always part of a name.
struct SMarkedCharacter
{
    wchar_t character;
    bool quoted;
};
using MarkedText = std::vector<SMarkedCharacter>;

// Names are runs of letters, digits, ".", "'" and characters from U+0080 (and quoted characters).
inline bool IsNameCharacter(const SMarkedCharacter& c)
{
    const wchar_t ch = c.character;
    return c.quoted || ch >= 0x80 || ch == L'.' || ch == L'\'' || (ch >= L'0' && ch <= L'9') ||
           (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z');
}

class PIXORIALIB_API CInternalExpressionParser
{
public:
    // A function of the table. The intrinsic ones also compute straight from a number (the same value
    // that their text form reads back).
    struct SFunction
    {
        CExpressionParser::Function callable;
        double (*fromNumber)(double) = nullptr;
    };

    explicit CInternalExpressionParser(CExpressionParser* owner);
    CInternalExpressionParser(const CInternalExpressionParser&) = delete;
    // Copies everything but the owner; the intrinsic functions are made anew, the user's copied.
    CInternalExpressionParser& operator=(const CInternalExpressionParser& other);

    void Clear();
    CResult Parse(const std::wstring& expression);
    CResult Evaluate(double& result) const;

    const std::vector<std::wstring>& GetVariableNames() const { return m_variableNames; }
    const std::vector<std::wstring>& GetPostfix() const { return m_postfix; }
    const std::wstring& GetLastErrorSymbol() const { return m_lastErrorSymbol; }
    bool GetVariableValue(size_t index, double& value) const;
    bool GetVariableString(size_t index, std::wstring& value) const;
    void SetVariableValue(size_t index, double value);
    void SetVariableString(size_t index, const std::wstring& value);

    // Empties the function table and adds the intrinsic functions.
    void InitIntrinsicFunction();
    // False when the name was present (its function stays).
    bool AddUserDefinedFunction(const std::wstring& name, CExpressionParser::Function function);

    // Brings every written form of an operator to its one internal character. EResult_SyntaxError
    // with the last error symbol set for an unclosed quote or an "@".
    CResult NormalizeExpression(const CQVString<wchar_t>& source, CQVString<wchar_t>& out);
    CResult NormalizeExpression(const std::wstring& source, MarkedText& out);
    // 1 a number (digits with at most one dot, an optional leading "-"; the empty text too), 0 not a
    // number, -1 a number with two or more dots. Turns the NaN marker "_F_NAN_L_" into "nan" (1).
    static int IsNumericText(std::wstring& text);
    static int IsNumericText(CQVString<wchar_t>& text);
    static int GetOperatorPriority(wchar_t character);
    static bool IsOperatorCharacter(wchar_t character);

private:
    // One entry of the evaluation program, made from the postfix list at parse time.
    struct SInstruction
    {
        enum EKind
        {
            EKind_Operator,
            EKind_Number,
            EKind_Text,
            EKind_Variable,
        } kind;
        wchar_t operation = 0;
        double number = 0.0;
        size_t variable = 0;
        const std::wstring* text = nullptr;
        const SFunction* function = nullptr;
    };
    // An operand of the evaluation: a number or a text (with its function when it names one).
    struct SOperand
    {
        bool isText = false;
        double number = 0.0;
        const std::wstring* text = nullptr;
        const SFunction* function = nullptr;
    };

    CResult Tokenize(const MarkedText& text);
    CResult DiscoverVariables();
    void BuildProgram();
    const SFunction* FindFunction(const std::wstring& name) const;
    CResult Fail(EResult code, const std::wstring& symbol) const;
    CResult ApplyBinary(wchar_t operation, const SOperand& a, const SOperand& b, double& value) const;
    CResult ApplyFunction(const SOperand& a, const SOperand& b, double& value) const;

    CExpressionParser* m_owner;
    std::vector<std::wstring> m_variableNames;
    std::vector<std::optional<double>> m_numericValues;
    // Text values, in lower case, with the quotes they enter the evaluation with.
    std::vector<std::optional<std::wstring>> m_quotedTextValues;
    std::vector<std::wstring> m_postfix;
    std::vector<bool> m_nameFlags;
    std::map<std::wstring, SFunction> m_functions;
    mutable std::wstring m_lastErrorSymbol;
    std::vector<SInstruction> m_program;
    mutable std::vector<SOperand> m_stack;
};
} // namespace Base
} // namespace PixoriaLib
