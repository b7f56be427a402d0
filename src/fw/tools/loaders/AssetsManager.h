#pragma once

#include "fw/tools/loaders/LoadedContent.h"

#include <map>

namespace fw {

/// The items of the start-up queue by id: `ASSETS["uiBuilders"].xml`, `ASSETS["igors"].bitmap`.
/// An unknown id reads as empty content.
struct AssetsManager {
    static inline std::map<std::string, LoadedContent> ASSETS;
};

} // namespace fw
