/*
 * Turns skeleton XML into immutable, shared armatures and evaluates their animation curves. Each
 * armature's pieces are read in document order, and joints are referred to by index, so a bone or
 * slot must come before the children and animations that name it. Keys are checked before they are
 * split into one curve per channel, which gives `valueAt` the sorted, non-empty list it relies on.
 * The first failure ends the whole parse.
 */
#include "platform/display/SkeletonData.h"

#include "platform/data/Xml.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

using Animation = ArmatureData::Animation;

struct Channel {
    std::string_view attribute;
    /// An attribute that sets several channels at once, and yields to the channel's own.
    std::string_view shorthand;
    // Points to the field of `Pose` that the channel fills, so one loop can serve all six.
    double Pose::*member;

    std::optional<double> valueIn(const Xml& element) const {
        // The own attribute is tried first: with scale="2" and scaleX="3", scaleX is 3 and scaleY
        // is 2.
        for (const std::string_view name : {attribute, shorthand}) {
            if (!name.empty() && element.hasAttribute(name))
                return element.numberAttribute(name);
        }
        return std::nullopt;
    }
};

constexpr std::array<Channel, 6> CHANNELS{{
    {"x", "", &Pose::x},
    {"y", "", &Pose::y},
    {"rotation", "", &Pose::rotation},
    {"scaleX", "scale", &Pose::scaleX},
    {"scaleY", "scale", &Pose::scaleY},
    {"alpha", "", &Pose::alpha},
}};

// Where names repeat, the first joint wins.
std::optional<std::size_t> jointNamed(const ArmatureData& armature, const std::string& name) {
    const auto found = std::ranges::find(armature.joints, name, &ArmatureData::Joint::name);
    if (found == armature.joints.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - armature.joints.begin());
}

Status readJoint(const Xml& element, ArmatureData& armature) {
    ArmatureData::Joint joint{
        .name = element.attribute("name"),
        .isSlot = element.name() == "slot",
        .image = element.attribute("image"),
        .pivot = {element.numberAttribute("pivotX", 0.5), element.numberAttribute("pivotY", 0.5)},
        .blendMode = element.attribute("blend") == "add" ? BlendMode::Add : BlendMode::Auto,
    };
    if (element.hasAttribute("parent")) {
        // The joint itself is not in the list yet, so a parent's index is smaller than its child's
        // and no cycle can arise.
        joint.parent = jointNamed(armature, element.attribute("parent"));
        if (!joint.parent)
            return Failure{"the parent of \"" + joint.name + "\" is not declared before it"};
    }
    // A missing attribute leaves the default of `Pose`, such as 1 for a scale.
    for (const Channel& channel : CHANNELS)
        joint.rest.*channel.member = channel.valueIn(element).value_or(joint.rest.*channel.member);
    armature.joints.push_back(std::move(joint));
    return Done{};
}

// Times may repeat but not go back, and since the comparison starts at 0, a negative time is
// refused too.
Status checkKeys(const std::vector<Xml>& keys) {
    double previousTime = 0;
    for (const Xml& key : keys) {
        if (!easeByName(key.attribute("ease", "linear")))
            return Failure{"there is no curve \"" + key.attribute("ease") + "\""};
        if (key.numberAttribute("time") < previousTime)
            return Failure{"the key at " + key.attribute("time") + " s is out of order"};
        previousTime = key.numberAttribute("time");
    }
    return Done{};
}

void readKeys(const std::vector<Xml>& keys, std::size_t joint, Animation& animation) {
    // A key counts only for the channels it sets. A key with x at 0 s and one with y at 1 s make
    // two curves of one key each; a channel without keys gets no curve.
    for (const Channel& channel : CHANNELS) {
        ArmatureData::Curve curve{joint, channel.member, {}};
        for (const Xml& key : keys) {
            const Ease ease = easeByName(key.attribute("ease")).value_or(Ease::Linear);
            if (const auto value = channel.valueIn(key))
                curve.keys.push_back({key.numberAttribute("time"), *value, ease});
        }
        if (!curve.keys.empty())
            animation.curves.push_back(std::move(curve));
    }
    for (const Xml& key : keys) {
        if (key.hasAttribute("image"))
            animation.imageChanges.push_back({joint, key.numberAttribute("time"), key.attribute("image")});
    }
}

Status readAnimation(const Xml& element, ArmatureData& armature) {
    Animation animation{element.attribute("name"), element.numberAttribute("duration"), element.boolAttribute("loop")};
    // Written as a negation so that NaN is refused along with zero and negative durations.
    if (!(animation.duration > 0))
        return Failure{"the animation \"" + animation.name + "\" has no duration"};
    for (const Xml& track : element.children("track")) {
        const auto joint = jointNamed(armature, track.attribute("target"));
        if (!joint)
            return Failure{"there is no bone or slot \"" + track.attribute("target") + "\""};
        const std::vector<Xml> keys = track.children("key");
        // Has to precede `readKeys`, which reports no errors and takes the order of the keys for
        // granted.
        if (Status sound = checkKeys(keys); !sound)
            return sound;
        readKeys(keys, *joint, animation);
    }
    armature.animations.push_back(std::move(animation));
    return Done{};
}

Status readPiece(const Xml& element, ArmatureData& armature) {
    const std::string kind = element.name();
    if (kind == "bone" || kind == "slot")
        return readJoint(element, armature);
    if (kind == "animation")
        return readAnimation(element, armature);
    return Failure{"<" + kind + "> means nothing here"};
}

} // namespace

double ArmatureData::Curve::valueAt(double time) const {
    // Finds the first key later than `time`. Before the first key its value holds, and from the
    // last key on the last value does. Of two keys at the same time the later one counts from that
    // moment, which makes a jump.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& previous = *std::prev(next);
    if (next == keys.end())
        return previous.value;
    // The divisor is above zero, as `next` is later than `time` and `previous` is not. With 10 at
    // 1 s and 20 at 3 s, time 1.5 gives the ratio 0.25 and, if linear, 12.5.
    const double ratio = (time - previous.time) / (next->time - previous.time);
    return std::lerp(previous.value, next->value, applyEase(next->ease, ratio));
}

Result<SkeletonData> SkeletonData::parse(const Xml& skeleton) {
    SkeletonData data;
    for (const Xml& element : skeleton.children("armature")) {
        ArmatureData armature{.name = element.attribute("name")};
        for (const Xml& piece : element.children()) {
            // The messages of the readers are fragments without a full stop, made to fit into this
            // sentence.
            if (const Status read = readPiece(piece, armature); !read)
                return Failure{"In the armature \"" + armature.name + "\", " + read.error() + "."};
        }
        data._armatures.push_back(std::make_shared<const ArmatureData>(std::move(armature)));
    }
    if (data._armatures.empty())
        return Failure{"The skeleton has no armature."};
    return data;
}

std::shared_ptr<const ArmatureData> SkeletonData::armature(std::string_view name) const {
    // Compares through the shared pointers; the first armature of a repeated name is returned.
    const auto found = std::ranges::find(_armatures, name, &ArmatureData::name);
    return found == _armatures.end() ? nullptr : *found;
}

} // namespace platform
