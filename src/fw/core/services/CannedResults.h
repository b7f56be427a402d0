#pragma once

#include "fw/Prelude.h"
#include "platform/data/Xml.h"

namespace fw {

/// The answers of the fake adapters, from a loaded configuration whose texts `SerializationTool` reads:
///
///     <results><service name="Shop"><method name="getPrices">CgsB...</method></service></results>
class CannedResults {
public:
    /// Takes the configuration of that id. When there is none, the earlier one stays.
    void open(const std::string& configId);

    /// The `method` element for "service.method"; further parts of the name are ignored.
    Result<Xml> find(const std::string& qualifiedMethod) const;

private:
    Xml _xml;
};

} // namespace fw
