#pragma once

#include "platform/data/Xml.h"
#include "plugins/application/Prelude.h"

namespace platform {
class Container;
class Texture;
} // namespace platform

namespace game {

/// The two ways of drawing a boss: composed from tinted parts, as its `look` in "bossDisplays" lists them, or from one
/// whole picture of the start-up queue.
struct BossDrawing {
    /// The name of a drawing made from a whole picture.
    static constexpr const char* MAJOR = "major";

    /// A part whose picture is in no built atlas is left out.
    static Ref<Container> compose(const Xml& look);
    static Ref<Texture> composedPortrait(const Xml& look);

    static Ref<Container> major(const std::string& picture);
    static Ref<Texture> majorPortrait(const std::string& picture);
};

/// A new texture of a picture of the start-up queue; a blank one when the queue lacks it.
Ref<Texture> queuedPicture(const std::string& id);
/// The same, registered under its id at first use and kept for the run.
Ref<Texture> sharedQueuedPicture(const std::string& id);

} // namespace game
