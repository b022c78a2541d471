// Parses one expression of the query language into postfix order, lists its variables, takes
// numeric or text values for them and evaluates it to a double.
//
// The language: numbers (digits and one dot; "1e5" is a name), names (letters, digits, ".", and any
// character from U+0080; no "_"), quoted texts ('hole'), one-argument functions, the arithmetic
// operators + - * / % (remainder) // or # (floor division) ^ or ** (power), comparisons < > <= >= ==
// (or =) and != of numbers (== and != within 2.220446049250313e-14) and of texts, and the logical
// operators and, or, xor, ! (also && & || | and the backslash). Case does not matter; juxtaposition
// multiplies ("2 x", "2(x)", "(a)(b)"). Comparisons and logical operators give 1 or 0.
//
// Functions: the intrinsic sin cos tan asin acos atan sinh cosh tanh csc sec cot sqrt cbrt log exp
// abs ceil floor round gamma erf erfc and number (a text to a number), and those that callers add
// before they parse. A function gets its argument as text: a quoted text with its quotes, a variable
// without value as its name, a number as the shortest fixed-point text that reads back to it ("nan",
// "inf" and "-inf" for non-finite values, which the intrinsic functions refuse with
// EResult_InvalidParameter).
//
// Calling order: AddUserDefinedFunction, SetExpression, Parse, GetVariableCount and GetVariableName,
// SetVariableValue or SetVariableString for each variable, Evaluate (as often as needed). A parser
// takes no lock: every thread evaluates its own copy.
#pragma once

#include <functional>

#include "CQVArray.h"
#include "CQVBase.h"
#include "CQVString.h"
#include "CResult.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
class CInternalExpressionParser;

class PIXORIALIB_API CExpressionParser : public CQVBase
{
public:
    // A function of the language: the argument as text in, the value out. A result that is not OK
    // ends the evaluation with that code (EResult_UnknownError becomes EResult_SyntaxError).
    using Function = std::function<const CResult(const CQVString<wchar_t>& argument, double& result)>;

    CExpressionParser();
    CExpressionParser(const CExpressionParser& other);
    // A null pointer gives an empty parser.
    explicit CExpressionParser(const CExpressionParser* other);
    ~CExpressionParser() override;

    PIXORIA_DECLARE_OBJECT()

    // Copies the expression, the parse result, the values and the user-defined functions.
    CExpressionParser& operator=(const CExpressionParser& other);
    const CResult Assign(const CExpressionParser& other);
    // EResult_NullPointer for a null pointer.
    const CResult Assign(const CExpressionParser* other);

    // Forgets the expression, the parse result and the values; the functions stay.
    void Clear();

    const CResult GetExpression(CQVString<wchar_t>& expression) const;
    const CResult GetExpression(CQVString<wchar_t>* expression) const;
    // Only stores the text: the previous parse result stays until Parse.
    const CResult SetExpression(const CQVString<wchar_t>& expression);
    const CResult SetExpression(const CQVString<wchar_t>* expression);

    // Builds the postfix list and the variable list; values set before are dropped. Malformed text
    // gives EResult_SyntaxError, a quoted token that does not close EResult_InvalidVariable; the
    // offending symbol is then GetLastErrorSymbol's.
    const CResult Parse();

    // The distinct variables of the parsed expression in order of first appearance, lower case.
    long long GetVariableCount() const;
    // EResult_OutOfRange for an index outside the list.
    const CResult GetVariableName(long long index, CQVString<wchar_t>& name) const;
    const CResult GetVariableName(long long index, CQVString<wchar_t>* name) const;
    // EResult_CouldNotFind when the variable has no such value.
    const CResult GetVariableValue(long long index, double& value) const;
    const CResult GetVariableValue(long long index, double* value) const;
    const CResult GetVariableString(long long index, CQVString<wchar_t>& value) const;
    const CResult GetVariableString(long long index, CQVString<wchar_t>* value) const;
    // A variable may hold both; the number wins. Texts are stored in lower case.
    const CResult SetVariableValue(long long index, double value);
    const CResult SetVariableString(long long index, const CQVString<wchar_t>& value);

    // The value of the parsed expression with the current values. Not thread-safe although const: it
    // records the last error symbol.
    const CResult Evaluate(double& result) const;
    const CResult Evaluate(double* result) const;

    // The postfix list, with the language's internal operator characters and the parenthesis markers;
    // EResult_NoResult when it is empty.
    const CResult GetPostfix(CQVArray<CQVString<wchar_t>>& postfix) const;
    const CResult GetPostfix(CQVArray<CQVString<wchar_t>>* postfix) const;

    const CResult GetLastErrorSymbol(CQVString<wchar_t>& symbol) const;

    // Adds a function under a lower-case name; a name already present (the intrinsic ones included)
    // keeps its function. Always EResult_OK.
    const CResult AddUserDefinedFunction(const CQVString<wchar_t>& name, Function function);

private:
    CQVString<wchar_t> m_expression;
    CInternalExpressionParser* m_implementation;
};
} // namespace Base
} // namespace PixoriaLib
