// The layout entries of all features, completed with every attribute that the game's builder reads.
#pragma once

#include "tools/bake/Element.h"

namespace bake {

class Findings;

class Layouts {
public:
    void add(const Element& file, Findings& findings);

    // The root of "UIBuilder.xml".
    const Element& merged() const { return _merged; }

private:
    Element _merged{.name = "uiBuilders"};
};

} // namespace bake
