// Remote calls whose one argument unfolds, by AMF3 references, to far more than it weighs. Each is the body of a whole
// request of about 250 KB, within what the gateway takes.
#pragma once

#include <string>

namespace flood {

/// One list of 4,000 integers, and a list of 125,000 references to it.
std::string referenceBomb();
/// A text of 200 KB, and a list that refers to it 165 times.
std::string textBomb();

} // namespace flood
