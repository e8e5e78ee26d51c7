/*
 * Replaces the $ forms in a rig's text and works out the sums among them. substitute() copies
 * plain text, asks Names for variables and gives each $(...) to a Calculator, after replacing any
 * $ inside it. The Calculator reads its text once from left to right: sum() calls product(), which
 * calls factor(), which comes back to sum() for brackets and arguments, and this nesting gives the
 * operators their rank. The result goes back into the text through formatNumber().
 */
#include "tools/art/rig/Sum.h"

#include "tools/art/rig/Statement.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace lunko::tools {

namespace {

constexpr double RADIANS = std::numbers::pi / 180;
// Marks a function that takes one number or more; it is compared with, and does not limit the
// count.
constexpr std::size_t ANY_NUMBER = 99;

struct Arguments {
    const Curve* curve = nullptr;
    std::vector<double> numbers;
};

struct Function {
    std::size_t numberCount;
    double (*call)(const Arguments&);
};

double noise(double seed)
{
    // The seed is rounded to steps of 1/1024, so 0.5 counts as 512 and seeds closer than a step
    // can give the same value. Equal seeds give equal results, from 0 up to 0.999999.
    auto bits = std::uint64_t(std::llround(seed * 1024)) + 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return double((bits ^ bits >> 31) % 1000000) / 1000000;
}

/// Those whose names begin with "curve" take a curve before their numbers.
constexpr std::pair<std::string_view, Function> FUNCTIONS[] = {
    {"sin", {1, [](const Arguments& a) { return std::sin(a.numbers[0] * RADIANS); }}},
    {"cos", {1, [](const Arguments& a) { return std::cos(a.numbers[0] * RADIANS); }}},
    {"min", {ANY_NUMBER, [](const Arguments& a) { return std::ranges::min(a.numbers); }}},
    {"max", {ANY_NUMBER, [](const Arguments& a) { return std::ranges::max(a.numbers); }}},
    {"abs", {1, [](const Arguments& a) { return std::abs(a.numbers[0]); }}},
    {"floor", {1, [](const Arguments& a) { return std::floor(a.numbers[0]); }}},
    {"ceil", {1, [](const Arguments& a) { return std::ceil(a.numbers[0]); }}},
    {"round", {1, [](const Arguments& a) { return std::round(a.numbers[0]); }}},
    {"sqrt", {1, [](const Arguments& a) { return std::sqrt(a.numbers[0]); }}},
    {"noise", {1, [](const Arguments& a) { return noise(a.numbers[0]); }}},
    {"curvex", {1, [](const Arguments& a) { return a.curve->pointAt(a.numbers[0]).x; }}},
    {"curvey", {1, [](const Arguments& a) { return a.curve->pointAt(a.numbers[0]).y; }}},
    {"curveangle", {1, [](const Arguments& a) { return a.curve->angleAt(a.numbers[0]); }}},
    {"curvelength", {0, [](const Arguments& a) { return a.curve->length(); }}},
};

class Calculator {
public:
    Calculator(std::string_view text, const Names& names) : _text(text), _rest(text), _names(names) {}

    double result()
    {
        const double value = sum();
        // Whatever is left over could not continue the sum: '2 3' stops before the 3 and reports a
        // missing operator.
        if (skipBlanks(), !_rest.empty())
            fail("an operator");
        return value;
    }

private:
    double sum()
    {
        // Works from left to right, so '8-3-2' is 3. Bracketed parts and arguments come through
        // here too, and so are checked one by one.
        for (double value = product();;) {
            if (accept('+'))
                value += product();
            else if (accept('-'))
                value -= product();
            else
                return checked(value);
        }
    }

    double product()
    {
        for (double value = factor();;) {
            if (accept('*')) {
                value *= factor();
            } else if (accept('/')) {
                // A division by 0 is let through as an infinity or NaN, which checked() refuses
                // when the surrounding sum ends.
                value /= factor();
            } else if (accept('%')) {
                const double divisor = factor();
                // The remainder takes the sign of the divisor, unlike std::fmod: -1 % 360 is -1 -
                // 360 * -1 = 359, which suits angles and wheels of frames.
                value -= divisor * std::floor(value / divisor);
            } else {
                return value;
            }
        }
    }

    double factor()
    {
        if (accept('-'))
            return -factor();
        if (accept('+'))
            return factor();
        if (accept('(')) {
            const double value = sum();
            expect(')');
            return value;
        }
        // Names are tried before numbers, since from_chars would read 'inf' and 'nan' as numbers.
        // A name in a sum needs no $; a bracket after it makes it a function.
        if (const std::size_t length = nameLength(_rest)) {
            const std::string_view name = take(length);
            return accept('(') ? call(name) : valueOf(name);
        }
        double value = 0;
        // from_chars does not skip blanks itself; the accept() calls above have done so.
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
        if (error != std::errc{})
            fail("a number");
        take(end - _rest.data());
        return value;
    }

    double valueOf(std::string_view name) const
    {
        const std::string text = _names.variable(name);
        try {
            return parseNumber(text);
        } catch (const Mistake&) {
            throw Mistake(fmt::format("in $({}), {} is '{}' and not a number", _text, name, text));
        }
    }

    double call(std::string_view name)
    {
        const Function& function = lookUp(FUNCTIONS, name, "function");
        Arguments arguments;
        // A curve's name is taken as it stands, up to a comma, blank or bracket, because its '#'
        // and '/' would make no sense in a sum.
        if (name.starts_with("curve")) {
            skipBlanks();
            arguments.curve = &_names.curve(take(std::min(_rest.find_first_of(", )"), _rest.size())));
        } else {
            arguments.numbers.push_back(sum());
        }
        while (accept(','))
            arguments.numbers.push_back(sum());
        expect(')');
        // The message can only say 'no' or 'one'. A function with another fixed count needs new
        // wording here.
        if (function.numberCount != ANY_NUMBER && arguments.numbers.size() != function.numberCount) {
            throw Mistake(fmt::format("{} takes {}{} number", name, arguments.curve ? "a curve and " : "",
                                      function.numberCount == 0 ? "no" : "one"));
        }
        return function.call(arguments);
    }

    double checked(double value) const
    {
        // Written as 'not less than' so that NaN, which compares false with everything, is refused
        // along with infinities and huge values.
        if (!(std::abs(value) < 1e9))
            throw Mistake(fmt::format("$({}) has no sensible value; does it divide by 0?", _text));
        return value;
    }

    std::string_view take(std::size_t length)
    {
        const std::string_view taken = _rest.substr(0, length);
        _rest.remove_prefix(length);
        return taken;
    }

    // find_first_not_of gives npos when only blanks are left; the minimum turns that into the
    // length, as remove_prefix must not go past the end.
    void skipBlanks() { take(std::min(_rest.find_first_not_of(" \t"), _rest.size())); }

    bool accept(char sign)
    {
        skipBlanks();
        // take(1) runs only when the sign is there and then returns it, so the second half is true
        // and serves to consume the sign.
        return _rest.starts_with(sign) && !take(1).empty();
    }

    void expect(char sign)
    {
        if (!accept(sign))
            fail(fmt::format("'{}'", sign));
    }

    [[noreturn]] void fail(std::string_view wanted) const
    {
        throw Mistake(fmt::format("in $({}), {} is missing {}", _text, wanted,
                                  _rest.empty() ? "at the end" : fmt::format("before '{}'", _rest)));
    }

    std::string_view _text;
    std::string_view _rest;
    const Names& _names;
};

/// What lies between the bracket that the text begins with and its partner.
std::string_view bracketed(std::string_view text, char closing)
{
    int depth = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Only the kind of bracket that the text begins with is counted, so '(a*(b+1))c' gives
        // 'a*(b+1)'.
        depth += (text[at] == text[0]) - (text[at] == closing);
        if (depth == 0)
            return text.substr(1, at - 1);
    }
    throw Mistake(fmt::format("a ${} is not closed", text[0]));
}

} // namespace

std::string substitute(std::string_view text, const Names& names)
{
    std::string result;
    for (std::size_t dollar; (dollar = text.find('$')) != std::string_view::npos;) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        if (const bool isSum = text.starts_with('('); isSum || text.starts_with('{')) {
            const std::string_view inner = bracketed(text, isSum ? ')' : '}');
            // Inner names are replaced first, so with side = L, '${arm$side}' asks for 'armL'. In
            // a sum the value goes in as text: with a = 1+2, '$($a*2)' is 1+2*2 = 5, while a plain
            // 'a' there must be a number.
            const std::string plain = substitute(inner, names);
            result += isSum ? formatNumber(Calculator(plain, names).result()) : names.variable(plain);
            // The 2 is for the brackets. Values go straight to the result and are not searched for
            // a $ again.
            text.remove_prefix(inner.size() + 2);
        } else if (const std::size_t length = nameLength(text)) {
            result += names.variable(text.substr(0, length));
            text.remove_prefix(length);
        } else {
            throw Mistake("a $ is followed by a name, {name} or (sum)");
        }
    }
    return result += text;
}

std::size_t nameLength(std::string_view text)
{
    if (text.empty() || std::isdigit(std::uint8_t(text[0])))
        return 0;
    return std::ranges::find_if(text, [](unsigned char letter) { return !std::isalnum(letter) && letter != '_'; }) -
           text.begin();
}

std::string formatNumber(double number)
{
    std::string text = fmt::format("{:.6f}", number);
    // The point stops the trimming, so '100.000000' becomes '100.' and then '100', with its own
    // zeros kept.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    // A tiny negative number such as -0.0000001 rounds to '-0.000000' and would be left as '-0'.
    return text == "-0" ? "0" : text;
}

} // namespace lunko::tools
