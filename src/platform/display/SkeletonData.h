// The armatures of a skeleton file: bones, the pictures hung on them, and keyed animations.
// content/README.md describes the XML.
#pragma once

#include "platform/data/Result.h"
#include "platform/display/Geometry.h"
#include "platform/display/RenderModes.h"
#include "platform/time/Ease.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Xml;

/// Where a joint is, relative to the bone it hangs on.
struct Pose {
    double x = 0;
    double y = 0;
    /// Degrees.
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
};

struct ArmatureData {
    /// A bone, or a slot: a bone that shows a picture.
    struct Joint {
        std::string name;
        /// The index of an earlier joint.
        std::optional<std::size_t> parent;
        Pose rest;
        bool isSlot = false;
        std::string image;
        /// Fractions of the picture.
        Point pivot;
        BlendMode blendMode = BlendMode::Auto;
    };

    struct Key {
        double time = 0;
        double value = 0;
        /// The way from the key before to this one.
        Ease ease = Ease::Linear;
    };

    /// One number of one joint over time. It has at least one key.
    struct Curve {
        std::size_t joint = 0;
        double Pose::*channel = nullptr;
        std::vector<Key> keys;

        double valueAt(double time) const;
    };

    struct ImageChange {
        std::size_t joint = 0;
        double time = 0;
        std::string image;
    };

    struct Animation {
        std::string name;
        double duration = 0;
        bool loop = false;
        std::vector<Curve> curves;
        std::vector<ImageChange> imageChanges;
    };

    std::string name;
    std::vector<Joint> joints;
    std::vector<Animation> animations;
};

/// Cheap to copy: copies share their armatures.
class SkeletonData {
public:
    static Result<SkeletonData> parse(const Xml& skeleton);

    /// Null when there is none of that name.
    std::shared_ptr<const ArmatureData> armature(std::string_view name) const;

private:
    std::vector<std::shared_ptr<const ArmatureData>> _armatures;
};

} // namespace platform
