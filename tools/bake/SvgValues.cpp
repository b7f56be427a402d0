/*
 * Works on attribute values as plain text: splits declarations, replaces calls by their results
 * and blends key values of animations. Calls are found by name and matching bracket, and their
 * arguments go back through the same evaluation, so they can be nested. Blending treats a value
 * either as a colour or as a row of numbers with fixed text between them. Faults are reported at
 * the element the caller passes along.
 */
#include "tools/bake/SvgValues.h"

#include "tools/bake/Words.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace bake {

namespace {

// `from` lies just behind the opening bracket, hence the depth of 1 at the start.
std::size_t closingBracket(std::string_view text, std::size_t from, const Element& where) {
    for (int depth = 1; from < text.size(); ++from) {
        depth += (text[from] == '(') - (text[from] == ')');
        if (depth == 0)
            return from;
    }
    where.fail("a bracket is not closed in \"" + std::string(text) + "\"");
}

std::string mixColors(Color from, Color to, double share) {
    std::string color = "#";
    // Red, green and blue are blended one by one. Halfway from 00 to FF is 127.5, which rounds to
    // 128 and is written 80.
    for (const int shift : {16, 8, 0})
        color += fmt::format("{:02X}", std::lround(std::lerp((from >> shift) & 0xFF, (to >> shift) & 0xFF, share)));
    return color;
}

// The percentage is the share of the second colour: mix(#000000, #FFFFFF, 25%) gives #404040.
// Shares outside 0 to 100 are clamped.
std::string evaluateMix(const std::string& call, const Element& where) {
    auto arguments = splitTrimmed(call, ',');
    if (arguments.size() == 3 && arguments[2].ends_with('%')) {
        arguments[2].pop_back();
        const auto from = parseColor(arguments[0]);
        const auto to = parseColor(arguments[1]);
        const auto percent = parseNumber(arguments[2]);
        if (from && to && percent)
            return mixColors(*from, *to, std::clamp(*percent / 100, 0.0, 1.0));
    }
    where.fail("mix(" + call + ") needs two #RRGGBB colours and a percentage");
}

// Only the first comma separates name and fallback, so the fallback may contain commas, as a mix()
// does. It is worked out only when the variable is missing.
std::string evaluateVar(std::string_view call, const Variables& variables, const Element& where) {
    const auto comma = call.find(',');
    const auto name = trimmed(call.substr(0, comma));
    if (const auto found = variables.find(name); found != variables.end())
        return found->second;
    if (comma == call.npos)
        where.fail("the variable " + std::string(name) + " has no value");
    return evaluate(std::string(trimmed(call.substr(comma + 1))), variables, where);
}

// A value as its numbers and the texts around them.
struct Pattern {
    // There is always one text more than there are numbers: "M0 5" gives 0 and 5 with "M", " " and
    // "" around them.
    std::vector<double> numbers;
    std::vector<std::string> texts{""};

    explicit Pattern(std::string_view value) {
        for (const char *at = value.data(), *end = at + value.size(); at != end;) {
            double number = 0;
            const auto [next, error] = std::from_chars(at, end, number);
            if (error != std::errc()) {
                texts.back() += *at++;
                continue;
            }
            numbers.push_back(number);
            // "1-2" holds two numbers without a blank. Once the second is blended to a positive
            // value its sign no longer parts them, so a blank is put in.
            texts.emplace_back(next != end && (*next == '-' || *next == '.') ? " " : "");
            at = next;
        }
    }
};

std::string interpolate(const std::string& from, const std::string& to, double share, const Element& where) {
    // Colours must be tried first, or the digits of #112233 would be blended as one number.
    if (parseColor(from) && parseColor(to))
        return mixColors(*parseColor(from), *parseColor(to), share);
    const Pattern start(from);
    const Pattern end(to);
    if (start.numbers.size() != end.numbers.size())
        where.fail("\"" + from + "\" and \"" + to + "\" must hold as many numbers");
    std::string value = start.texts[0];
    for (std::size_t i = 0; i < start.numbers.size(); ++i)
        value += formatNumber(std::lerp(start.numbers[i], end.numbers[i], share)) + start.texts[i + 1];
    return value;
}

std::vector<double> keyTimes(const Element& animation, std::size_t count, bool discrete) {
    std::vector<double> times;
    if (animation.has("keyTimes")) {
        for (const auto& time : splitTrimmed(animation.get("keyTimes"), ';'))
            times.push_back(parseNumber(time).value_or(-1));
    } else {
        // Smooth steps reach the last value at 1, discrete ones give each value an equal stretch:
        // three values start at 0, 0.5 and 1, or at 0, 1/3 and 2/3. The maximum avoids a division
        // by zero for a single value.
        const auto steps = static_cast<double>(std::max<std::size_t>(1, discrete ? count : count - 1));
        while (times.size() < count)
            times.push_back(static_cast<double>(times.size()) / steps);
    }
    // An unreadable time was stored as -1, so it fails here as a negative start or a break in the
    // order. Equal neighbours pass.
    if (times.size() != count || times.front() < 0 || !std::ranges::is_sorted(times))
        animation.fail("keyTimes needs one rising number for each value");
    return times;
}

} // namespace

std::vector<Element::Attribute> parseDeclarations(std::string_view style) {
    std::vector<Element::Attribute> declarations;
    // Pieces without a colon are dropped, among them the empty one after a final semicolon.
    for (const std::string_view declaration : splitTrimmed(style, ';'))
        if (const auto colon = declaration.find(':'); colon != declaration.npos)
            declarations.emplace_back(trimmed(declaration.substr(0, colon)), trimmed(declaration.substr(colon + 1)));
    return declarations;
}

std::string replaceCalls(std::string text, std::string_view function, const Element& where,
                         const std::function<std::string(std::string_view)>& replace) {
    const std::string opening = std::string(function) + "(";
    for (auto start = text.find(opening); start != text.npos;) {
        const auto inside = start + opening.size();
        const auto end = closingBracket(text, inside, where);
        const std::string replacement = replace(std::string_view(text).substr(inside, end - inside));
        text.replace(start, end + 1 - start, replacement);
        // Go on behind the replacement: url(#a) becomes another url(), which would otherwise be
        // found again without end.
        start = text.find(opening, start + replacement.size());
    }
    return text;
}

std::string evaluate(const std::string& text, const Variables& variables, const Element& where) {
    if (text.find('(') == text.npos)
        return text;
    const auto variable = [&](std::string_view call) { return evaluateVar(call, variables, where); };
    const auto mixture = [&](std::string_view call) {
        return evaluateMix(evaluate(std::string(call), variables, where), where);
    };
    // Variables go first, since they may supply the colours of a mix() or the whole call.
    return replaceCalls(replaceCalls(text, "var", where, variable), "mix", where, mixture);
}

std::string animatedValue(const Element& animation, double time) {
    const auto values = splitTrimmed(animation.require("values"), ';');
    const bool discrete = animation.get("calcMode") == "discrete";
    const auto times = keyTimes(animation, values.size(), discrete);
    // The index of the first key time after `time`. For "0;10;20" at 0.75 the times are 0, 0.5 and
    // 1, so next is 2, the share is 0.5 and the result is 15.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
    if (next == 0)
        return values.front();
    if (discrete || next == values.size())
        return values[next - 1];
    // The divisor is above zero even with equal key times, as times[next] is later than `time` and
    // times[next - 1] is not.
    const double share = (time - times[next - 1]) / (times[next] - times[next - 1]);
    return interpolate(values[next - 1], values[next], share, animation);
}

} // namespace bake
