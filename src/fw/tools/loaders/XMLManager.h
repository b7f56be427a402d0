#pragma once

#include "fw/Prelude.h"
#include "platform/data/Xml.h"

#include <map>

namespace fw {

/// The loaded configuration and translation files, for the whole run. What was not loaded is the absent element.
struct XMLManager {
    /// An XML configuration, or the text of a CSV one.
    struct Configuration {
        Xml xml;
        std::string text;
    };

    /// "fw-config.xml".
    static inline Xml FW_CONFIG;
    /// The default configuration, which holds the game's settings: `CONFIG.child("deckLength").intText()`.
    static inline Xml CONFIG;
    static inline std::map<std::string, Configuration> CONFIGS;
    /// The default translation.
    static inline Xml TRAD;
    static inline std::map<std::string, Xml> TRADS;
    static inline std::map<std::string, Xml> XMLS;
};

} // namespace fw
