#pragma once

#include "platform/mvc/Actor.h"
#include "plugins/application/model/vo/LibraryCard.h"

namespace game {

/// The library as the server last told it.
class ModelLibrary : public Actor {
public:
    LibraryCards cards;
};

} // namespace game
