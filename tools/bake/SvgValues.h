// What the baker adds to the values of SVG attributes: variables, mixed colours and interpolation between key values.
#pragma once

#include "tools/bake/Element.h"

#include <functional>
#include <map>

namespace bake {

using Variables = std::map<std::string, std::string, std::less<>>;

// The "name: value" pairs of a style attribute or of a rule's body.
std::vector<Element::Attribute> parseDeclarations(std::string_view style);

// Replaces every call `function(arguments)` in a text by what `replace` makes of the arguments.
std::string replaceCalls(std::string text, std::string_view function, const Element& where,
                         const std::function<std::string(std::string_view)>& replace);

// The text with its var() and mix() worked out. `where` is blamed for a fault.
std::string evaluate(const std::string& text, const Variables& variables, const Element& where);

// The value of an <animate> or <animateTransform> at a time from 0 to 1.
std::string animatedValue(const Element& animation, double time);

} // namespace bake
