#include "CExpressionParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "CInternalExpressionParser.h"
#include "ScratchFolder.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;
using Text = CQVString<wchar_t>;

namespace
{
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

std::wstring Plain(const Text& text)
{
    return std::wstring(text.GetString(), static_cast<size_t>(text.GetLength()));
}

std::vector<std::wstring> VariableNames(const CExpressionParser& parser)
{
    std::vector<std::wstring> names;
    for(long long i = 0; i < parser.GetVariableCount(); ++i)
    {
        Text name;
        parser.GetVariableName(i, name);
        names.push_back(Plain(name));
    }
    return names;
}

std::wstring ErrorSymbol(const CExpressionParser& parser)
{
    Text symbol;
    parser.GetLastErrorSymbol(symbol);
    return Plain(symbol);
}

// What parsing and evaluating a text gives, with the numeric values set by variable name.
struct SOutcome
{
    EResult parse = EResult_UnknownError;
    EResult evaluate = EResult_UnknownError;
    double value = NaN;
    std::wstring symbol;
};

SOutcome ParseAndEvaluate(const std::wstring& expression, const std::map<std::wstring, double>& values = {},
                          CExpressionParser* prepared = nullptr)
{
    CExpressionParser local;
    CExpressionParser& parser = prepared ? *prepared : local;
    SOutcome outcome;
    parser.SetExpression(Text(expression.c_str()));
    outcome.parse = parser.Parse();
    if(outcome.parse != EResult_OK)
    {
        outcome.symbol = ErrorSymbol(parser);
        return outcome;
    }
    for(long long i = 0; i < parser.GetVariableCount(); ++i)
    {
        Text name;
        parser.GetVariableName(i, name);
        const auto found = values.find(Plain(name));
        if(found != values.end())
            parser.SetVariableValue(i, found->second);
    }
    outcome.evaluate = parser.Evaluate(outcome.value);
    outcome.symbol = ErrorSymbol(parser);
    return outcome;
}

void ExpectValue(const std::wstring& expression, double expected, const std::map<std::wstring, double>& values = {})
{
    const SOutcome outcome = ParseAndEvaluate(expression, values);
    ASSERT_EQ(outcome.parse, EResult_OK) << "parsing " << testing::PrintToString(expression);
    ASSERT_EQ(outcome.evaluate, EResult_OK)
        << testing::PrintToString(expression) << " at " << testing::PrintToString(outcome.symbol);
    if(std::isnan(expected))
        EXPECT_TRUE(std::isnan(outcome.value)) << testing::PrintToString(expression);
    else
        EXPECT_EQ(outcome.value, expected) << testing::PrintToString(expression);
}
} // namespace

TEST(CExpressionParser, OperatorsAndTheirSpellings)
{
    struct SCase
    {
        const wchar_t* expression;
        double value;
    };
    const std::map<std::wstring, double> values = {{L"x", 3.0}, {L"y", 4.0}, {L"a", 1.0}, {L"b", 0.0}};
    const SCase cases[] = {
        {L"2 x", 6.0},
        {L"2(x)", 6.0},
        {L"(x)(y)", 12.0},
        {L"(x)2", 6.0},
        {L"x y + 1", 13.0},
        {L"a**2 + 2", 3.0},
        {L"2^3^2", 512.0},
        {L"-2^2", -4.0},
        {L"2^-1", 0.5},
        {L"7 // 2", 3.0},
        {L"-7 // 2", -4.0},
        {L"7 # 2", 3.0},
        {L"-7 % 2", -1.0},
        {L"1 == 1.00000000000001", 1.0},
        {L"1 = 1.00000000000001", 1.0},
        {L"1 >= 1.00000000000001", 0.0},
        {L"2 => 1", 1.0},
        {L"1 =< 1", 1.0},
        {L"1 != 2", 1.0},
        {L"1 =! 1", 0.0},
        {L"A AND B", 0.0},
        {L"a and b", 0.0},
        {L"a&&b", 0.0},
        {L"a&b", 0.0},
        {L"a Or b", 1.0},
        {L"a || b", 1.0},
        {L"(a)or(b)", 1.0},
        {L"a xor(b)", 1.0},
        {L"a\\b", 1.0},
        {L"x--y", 7.0},
        {L"x---y", -1.0},
        {L"x+-y", -1.0},
        {L"+x", 3.0},
        {L"1 2", 2.0},
        {L"0.5 and 1", 0.0},
        {L"0.5 xor 0", 1.0},
        {L"!0.5", 0.0},
        {L"!0", 1.0},
        {L"[x] * {y}", 12.0},
        {L"x\t*\ny", 12.0},
        {L"'Hole' == 'hole'", 1.0},
        {L"'abc' < 'abd'", 1.0},
        {L"'abc' >= 'abd'", 0.0},
        {L"'a' != 'b'", 1.0},
        {L"`abc` == 'abc'", 1.0},
        {L"sqrt(16) + SIN(0)", 4.0},
        {L"sin x", std::sin(3.0)},
        {L"-sin(x)^2", -std::pow(std::sin(3.0), 2.0)},
        {L"abs(-2)", 2.0},
        {L"round(2.5)", 3.0},
        {L"round(-2.5)", -3.0},
        {L"gamma(5)", 24.0},
        {L"cbrt(-8)", -2.0},
        {L"log(0)", -Infinity},
        {L"sqrt(-1)", NaN},
        {L"floor(2.5)", 2.0},
        {L"ceil(x/2)", 2.0},
        {L"number('12.5')", 12.5},
        {L"number(12.5)", 12.5},
        {L"erf(0) + erfc(0) + cosh(0) + sec(0)", 3.0},
    };
    for(const SCase& test : cases)
        ExpectValue(test.expression, test.value, values);
}

TEST(CExpressionParser, FailuresNameTheirSymbol)
{
    struct SCase
    {
        const wchar_t* expression;
        EResult parse;
        EResult evaluate;
        const wchar_t* symbol;
    };
    const SCase cases[] = {
        {L"'abc", EResult_SyntaxError, EResult_UnknownError, L"'"},
        {L"a @ b", EResult_SyntaxError, EResult_UnknownError, L"@"},
        {L"(a))", EResult_SyntaxError, EResult_UnknownError, L")"},
        {L")a(", EResult_SyntaxError, EResult_UnknownError, L")"},
        {L"((a)", EResult_SyntaxError, EResult_UnknownError, L"("},
        {L"1.2.3 + 1", EResult_SyntaxError, EResult_UnknownError, L"1.2.3"},
        {L"x and", EResult_SyntaxError, EResult_UnknownError, L"and"},
        {L"or x", EResult_SyntaxError, EResult_UnknownError, L"or"},
        {L"'ab'c", EResult_InvalidVariable, EResult_UnknownError, L"'ab'c"},
        {L"1 +", EResult_OK, EResult_SyntaxError, L"+"},
        {L"-", EResult_OK, EResult_SyntaxError, L"`"},
        {L"sin", EResult_OK, EResult_SyntaxError, L"sin"},
        {L"'a' + 1", EResult_OK, EResult_SyntaxError, L"'a'"},
        {L"1 + 'a'", EResult_OK, EResult_SyntaxError, L"'a'"},
        {L"!'a'", EResult_OK, EResult_SyntaxError, L"~"},
        {L"'5' > 4", EResult_OK, EResult_SyntaxError, L"'5'"},
        {L"x < 'b'", EResult_OK, EResult_SyntaxError, L"x"},
        {L"'5' == 5", EResult_OK, EResult_SyntaxError, L""},
        // "," is an operand of its own: f times the texts 1, "," and 2.
        {L"f(1,2)", EResult_OK, EResult_SyntaxError, L","},
        {L"", EResult_OK, EResult_SyntaxError, L""},
        {L"(2)(3) 'a'", EResult_OK, EResult_SyntaxError, L"'a'"},
        {L"sin(sqrt(-1))", EResult_OK, EResult_InvalidParameter, L"sin"},
        {L"exp(log(0))", EResult_OK, EResult_InvalidParameter, L"exp"},
        {L"number('abc')", EResult_OK, EResult_InvalidParameter, L"number"},
        {L"number('4 2')", EResult_OK, EResult_InvalidParameter, L"number"},
        {L"sin('a')", EResult_OK, EResult_InvalidParameter, L"sin"},
    };
    for(const SCase& test : cases)
    {
        const SOutcome outcome = ParseAndEvaluate(test.expression);
        const std::string what = testing::PrintToString(std::wstring(test.expression));
        EXPECT_EQ(outcome.parse, test.parse) << what;
        if(test.parse == EResult_OK)
        {
            EXPECT_EQ(outcome.evaluate, test.evaluate) << what;
        }
        EXPECT_EQ(outcome.symbol, test.symbol) << what;
    }
}

TEST(CExpressionParser, NormalizedForms)
{
    CInternalExpressionParser parser(nullptr);
    struct SCase
    {
        const wchar_t* source;
        const wchar_t* normalized;
    };
    const SCase cases[] = {
        {L"2 x", L"2*x"},
        {L"sin x", L"sin*x"},
        {L"a - b", L"a-b"},
        {L"2(x)", L"2*(x)"},
        {L"(x)y", L"(x)*y"},
        {L"A AND B", L"a&b"},
        {L"a andb", L"a*andb"},
        {L"floor(x) or(y)", L"floor*(x)|(y)"},
        {L"(x)order", L"(x)*order"},
        {L"x >= 1 != y", L"x}1!y"},
        {L"-a - -b", L"`a-`b"},
        {L"'A  B' or 'c'", L"'a  b'|'c'"},
        {L"`q`", L"'q'"},
    };
    for(const SCase& test : cases)
    {
        Text normalized;
        ASSERT_EQ(parser.NormalizeExpression(Text(test.source), normalized), EResult_OK);
        EXPECT_EQ(Plain(normalized), test.normalized) << testing::PrintToString(std::wstring(test.source));
    }
    struct SNumber
    {
        const wchar_t* text;
        int answer;
    };
    const SNumber numbers[] = {{L"", 1},  {L"12", 1},  {L"-3.5", 1},   {L".", 1},
                               {L"-", 0}, {L"1e5", 0}, {L"1.2.3", -1}, {L"_F_NAN_L_", 1}};
    for(const SNumber& number : numbers)
    {
        Text text(number.text);
        EXPECT_EQ(CInternalExpressionParser::IsNumericText(text), number.answer) << Plain(Text(number.text)).size();
    }
    Text marker(L"_F_NAN_L_");
    CInternalExpressionParser::IsNumericText(marker);
    EXPECT_EQ(Plain(marker), L"nan");
}

TEST(CExpressionParser, VariablesValuesAndPostfix)
{
    CExpressionParser parser;
    ASSERT_EQ(parser.SetExpression(Text(L"x*2+Y")), EResult_OK);
    ASSERT_EQ(parser.Parse(), EResult_OK);
    EXPECT_EQ(VariableNames(parser), (std::vector<std::wstring>{L"x", L"y"}));
    parser.SetExpression(Text(L"sin(x)+x + 2*x"));
    parser.Parse();
    EXPECT_EQ(VariableNames(parser), (std::vector<std::wstring>{L"x"}));
    parser.SetExpression(Text(L"2x + a andb"));
    parser.Parse();
    EXPECT_EQ(VariableNames(parser), (std::vector<std::wstring>{L"2x", L"a", L"andb"}));

    parser.SetExpression(Text(L"(a+b)*c"));
    ASSERT_EQ(parser.Parse(), EResult_OK);
    CQVArray<Text> postfix;
    ASSERT_EQ(parser.GetPostfix(postfix), EResult_OK);
    std::vector<std::wstring> entries;
    for(long long i = 0; i < postfix.GetCount(); ++i)
        entries.push_back(Plain(postfix[i]));
    EXPECT_EQ(entries, (std::vector<std::wstring>{L"(", L"a", L"b", L"+", L")", L"c", L"*"}));

    // Index checks come after the null check.
    double value = 0.0;
    Text name;
    EXPECT_EQ(parser.GetVariableName(-1, name), EResult_OutOfRange);
    EXPECT_EQ(parser.GetVariableName(3, name), EResult_OutOfRange);
    EXPECT_EQ(parser.GetVariableName(7, static_cast<Text*>(nullptr)), EResult_NullPointer);
    EXPECT_EQ(parser.SetVariableValue(3, 1.0), EResult_OutOfRange);
    EXPECT_EQ(parser.SetVariableString(-1, Text(L"x")), EResult_OutOfRange);
    EXPECT_EQ(parser.GetVariableValue(0, value), EResult_CouldNotFind);
    EXPECT_EQ(parser.GetVariableString(0, name), EResult_CouldNotFind);
    EXPECT_EQ(parser.Evaluate(static_cast<double*>(nullptr)), EResult_NullPointer);
    EXPECT_EQ(parser.GetPostfix(static_cast<CQVArray<Text>*>(nullptr)), EResult_NullPointer);
    EXPECT_EQ(parser.SetExpression(static_cast<const Text*>(nullptr)), EResult_NullPointer);

    // A variable with both values evaluates as the number; texts are kept in lower case.
    parser.SetExpression(Text(L"name == 'HOLE'"));
    ASSERT_EQ(parser.Parse(), EResult_OK);
    ASSERT_EQ(parser.SetVariableString(0, Text(L"Hole")), EResult_OK);
    ASSERT_EQ(parser.Evaluate(value), EResult_OK);
    EXPECT_EQ(value, 1.0);
    ASSERT_EQ(parser.GetVariableString(0, name), EResult_OK);
    EXPECT_EQ(Plain(name), L"hole");
    parser.SetVariableValue(0, 5.0);
    EXPECT_EQ(parser.Evaluate(value), EResult_SyntaxError); // the number 5 against a text
    // A variable without value is a text holding its name.
    parser.SetExpression(Text(L"name == 'name'"));
    parser.Parse();
    ASSERT_EQ(parser.Evaluate(value), EResult_OK);
    EXPECT_EQ(value, 1.0);

    // Parse drops the values; a failed parse leaves nothing to evaluate.
    parser.SetExpression(Text(L"(x"));
    EXPECT_EQ(parser.Parse(), EResult_SyntaxError);
    EXPECT_EQ(parser.Evaluate(value), EResult_SyntaxError);
    EXPECT_EQ(parser.GetPostfix(postfix), EResult_NoResult);
    CExpressionParser fresh;
    EXPECT_EQ(fresh.Evaluate(value), EResult_SyntaxError);
    EXPECT_EQ(fresh.GetPostfix(postfix), EResult_NoResult);
}

TEST(CExpressionParser, VariablesEnterWithTheirExactValue)
{
    // Tiny, huge, infinite and NaN values take part as the numbers they are.
    const double precise = 0.1234567890123456789;
    ExpectValue(L"x", precise, {{L"x", precise}});
    ExpectValue(L"x > 0", 1.0, {{L"x", 1e-20}});
    ExpectValue(L"x * 1e20", 1e-20 * 1e20, {{L"x", 1e-20}, {L"1e20", 1e20}});
    ExpectValue(L"x > 0", 1.0, {{L"x", Infinity}});
    ExpectValue(L"-x < 0", 1.0, {{L"x", Infinity}});
    ExpectValue(L"x == x", 0.0, {{L"x", NaN}});
    ExpectValue(L"x != x", 1.0, {{L"x", NaN}});
    ExpectValue(L"x and 1", 1.0, {{L"x", NaN}});
    ExpectValue(L"x and 1", 1.0, {{L"x", 1e300}});
    ExpectValue(L"sin(x)", std::sin(1e-17), {{L"x", 1e-17}});
    ExpectValue(L"sqrt(x)", std::sqrt(5e-324), {{L"x", 5e-324}});
    EXPECT_EQ(ParseAndEvaluate(L"sin(x)", {{L"x", Infinity}}).evaluate, EResult_InvalidParameter);
}

TEST(CExpressionParser, UserFunctionsAndCopies)
{
    CExpressionParser parser;
    std::vector<std::wstring> arguments;
    auto record = [&arguments](const Text& argument, double& result) -> const CResult {
        arguments.push_back(Plain(argument));
        result = 42.0;
        return EResult_OK;
    };
    EXPECT_EQ(parser.AddUserDefinedFunction(Text(L"max"), record), EResult_OK);
    EXPECT_EQ(parser.AddUserDefinedFunction(Text(L"Area"), record), EResult_OK);
    // A name already present keeps its function.
    EXPECT_EQ(parser.AddUserDefinedFunction(Text(L"sin"), record), EResult_OK);
    EXPECT_EQ(parser.AddUserDefinedFunction(
                  Text(L"fail"), [](const Text&, double&) -> const CResult { return EResult_FailedToCalculate; }),
              EResult_OK);
    EXPECT_EQ(parser.AddUserDefinedFunction(Text(L"unknown"),
                                            [](const Text&, double&) -> const CResult { return CResult(); }),
              EResult_OK);

    EXPECT_EQ(ParseAndEvaluate(L"max('Hole') + max(x) + max(0.1) + max(-2) + max(y)", {{L"x", 1e-20}}, &parser).value,
              5 * 42.0);
    EXPECT_EQ(arguments, (std::vector<std::wstring>{L"'hole'", L"0.00000000000000000001", L"0.1", L"-2", L"y"}));
    arguments.clear();
    EXPECT_EQ(ParseAndEvaluate(L"max(x)", {{L"x", NaN}}, &parser).value, 42.0);
    EXPECT_EQ(ParseAndEvaluate(L"max(x)", {{L"x", -Infinity}}, &parser).value, 42.0);
    EXPECT_EQ(arguments, (std::vector<std::wstring>{L"nan", L"-inf"}));
    EXPECT_EQ(ParseAndEvaluate(L"sin(0)", {}, &parser).value, 0.0);
    // Names are matched in lower case: "Area" is never found, so area is a variable times (2).
    const SOutcome area = ParseAndEvaluate(L"Area(2)", {{L"area", 3.0}}, &parser);
    EXPECT_EQ(area.value, 6.0);
    const SOutcome failed = ParseAndEvaluate(L"1 + fail(2)", {}, &parser);
    EXPECT_EQ(failed.evaluate, EResult_FailedToCalculate);
    EXPECT_EQ(failed.symbol, L"fail");
    const SOutcome unknown = ParseAndEvaluate(L"unknown(2)", {}, &parser);
    EXPECT_EQ(unknown.evaluate, EResult_SyntaxError);
    EXPECT_EQ(unknown.symbol, L"unknown");

    // A copy made after parsing and setting values evaluates alike, user functions included.
    parser.SetExpression(Text(L"max(w) + number(w) + x"));
    ASSERT_EQ(parser.Parse(), EResult_OK);
    ASSERT_EQ(parser.SetVariableString(0, Text(L"12.5")), EResult_OK);
    ASSERT_EQ(parser.SetVariableValue(1, 1.0), EResult_OK);
    double value = 0.0;
    ASSERT_EQ(parser.Evaluate(value), EResult_OK);
    EXPECT_EQ(value, 42.0 + 12.5 + 1.0);
    CExpressionParser copy(parser);
    CExpressionParser assigned;
    ASSERT_EQ(assigned.Assign(&parser), EResult_OK);
    EXPECT_EQ(assigned.Assign(static_cast<const CExpressionParser*>(nullptr)), EResult_NullPointer);
    for(const CExpressionParser* other : {&copy, &assigned})
    {
        double copied = 0.0;
        ASSERT_EQ(other->Evaluate(copied), EResult_OK);
        EXPECT_EQ(copied, value);
        Text expression;
        other->GetExpression(expression);
        EXPECT_EQ(Plain(expression), L"max(w) + number(w) + x");
    }
    // Clear keeps the functions.
    parser.Clear();
    EXPECT_EQ(parser.GetVariableCount(), 0);
    EXPECT_EQ(ParseAndEvaluate(L"max(1)", {}, &parser).value, 42.0);
}

namespace
{
// A random expression tree, written once in the query language (with random spellings, case and
// implied products) and once in the prefix form of model/query_reference.py.
struct SRandomExpression
{
    std::wstring text;
    std::string prefix;
};

class CRandomExpressions
{
public:
    explicit CRandomExpressions(unsigned seed) : m_random(seed) {}

    SRandomExpression Make(int depth)
    {
        if(depth == 0 || Pick(4) == 0)
            return Leaf();
        const int kind = Pick(10);
        if(kind == 0)
        {
            const SRandomExpression operand = Make(depth - 1);
            return {L"-(" + operand.text + L")", "( neg " + operand.prefix + " )"};
        }
        if(kind == 1)
        {
            const SRandomExpression operand = Make(depth - 1);
            return {L"!(" + operand.text + L")", "( not " + operand.prefix + " )"};
        }
        if(kind == 2)
        {
            static const char* const Functions[] = {"sin",   "cos",   "atan", "sqrt", "abs",
                                                    "floor", "round", "exp",  "log"};
            const std::string name = Functions[Pick(9)];
            const SRandomExpression operand = Make(depth - 1);
            return {MixCase(std::wstring(name.begin(), name.end())) + (Pick(2) ? L"(" : L" (") + operand.text + L")",
                    "( call:" + name + " " + operand.prefix + " )"};
        }
        struct SOperator
        {
            const char* prefix;
            std::vector<const wchar_t*> spellings;
        };
        static const SOperator Operators[] = {
            {"+", {L"+"}},
            {"-", {L"-", L" - "}},
            {"*", {L"*", L" ", L""}},
            {"/", {L"/"}},
            {"%", {L"%"}},
            {"floordiv", {L"//", L"#"}},
            {"pow", {L"^", L"**"}},
            {"and", {L" and ", L"&&", L"&"}},
            {"or", {L" or ", L"||", L"|"}},
            {"xor", {L" xor ", L"\\"}},
            {"eq", {L"==", L" = "}},
            {"ne", {L"!=", L"=!"}},
            {"lt", {L"<"}},
            {"gt", {L">"}},
            {"le", {L"<=", L"=<"}},
            {"ge", {L">=", L"=>"}},
        };
        const SOperator& op = Operators[Pick(16)];
        const SRandomExpression left = Make(depth - 1);
        const SRandomExpression right = Make(depth - 1);
        const std::wstring spelling = MixCase(op.spellings[Pick(static_cast<int>(op.spellings.size()))]);
        return {L"(" + left.text + L")" + spelling + L"(" + right.text + L")",
                std::string("( ") + op.prefix + " " + left.prefix + " " + right.prefix + " )"};
    }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    std::wstring MixCase(std::wstring text)
    {
        for(wchar_t& c : text)
            if(c >= L'a' && c <= L'z' && Pick(2))
                c = static_cast<wchar_t>(c - L'a' + L'A');
        return text;
    }

    SRandomExpression Leaf()
    {
        if(Pick(2))
        {
            static const char* const Names[] = {"x", "y", "area", "w2"};
            const std::string name = Names[Pick(4)];
            return {MixCase(std::wstring(name.begin(), name.end())), name};
        }
        static const char* const Numbers[] = {"0", "1", "2", "0.5", "3.25", "10", "0.1", "7"};
        const std::string number = Numbers[Pick(8)];
        return {std::wstring(number.begin(), number.end()), number};
    }

    std::mt19937 m_random;
};
} // namespace

TEST(CExpressionParser, RandomExpressionsAgreeWithPython)
{
    const std::map<std::wstring, double> values = {{L"x", 1.5}, {L"y", -2.25}, {L"area", 100.0}, {L"w2", 0.0}};
    CRandomExpressions random(7);
    std::vector<SRandomExpression> expressions;
    for(int i = 0; i < 400; ++i)
        expressions.push_back(random.Make(1 + i % 5));

    ScratchFolder folder;
    const std::string input = folder.File("expressions.txt");
    FILE* file = std::fopen(input.c_str(), "w");
    for(const SRandomExpression& expression : expressions)
        std::fprintf(file, "x 1.5 y -2.25 area 100 w2 0 | %s\n", expression.prefix.c_str());
    std::fclose(file);
    const std::string command = std::string(PIXORIA_PYTHON3) + " " + PIXORIA_QUERY_REFERENCE + " < " + input;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::vector<std::string> references;
    char line[256];
    while(std::fgets(line, sizeof(line), pipe))
        references.emplace_back(line);
    pclose(pipe);
    ASSERT_EQ(references.size(), expressions.size());

    for(size_t i = 0; i < expressions.size(); ++i)
    {
        const SOutcome outcome = ParseAndEvaluate(expressions[i].text, values);
        const std::string what = testing::PrintToString(expressions[i].text) + " = " + expressions[i].prefix;
        ASSERT_EQ(outcome.parse, EResult_OK) << what;
        if(references[i].rfind("error", 0) == 0)
        {
            EXPECT_EQ(static_cast<int>(outcome.evaluate), std::stoi(references[i].substr(6))) << what;
            continue;
        }
        ASSERT_EQ(outcome.evaluate, EResult_OK) << what << " at " << testing::PrintToString(outcome.symbol);
        const double expected = std::strtod(references[i].c_str(), nullptr);
        if(std::isnan(expected))
            EXPECT_TRUE(std::isnan(outcome.value)) << what;
        else
            EXPECT_EQ(outcome.value, expected) << what;
    }
}
