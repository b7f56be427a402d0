// What a script points at:
//
//     btnPlay             a node by its name, its class or its texture's name
//     "Play"              a shown text, whole; "Wel*" and btn* leave part of it open
//     popup.buttons."OK"  each step lies anywhere inside the one before
//     UICard[2]           the third that matches, in the order of the tree
//     UIBoard@0.2,0.8     a spot in it, as fractions of its bounds, whatever lies there
//     480,320  50%,80%    a spot on screen
#pragma once

#include "platform/display/Node.h"

#include <optional>
#include <string>
#include <vector>

namespace play {

struct Match {
    platform::Ref<platform::Node> node;
    /// In stage coordinates. For a text, or a picture in a batch, this is less than the node.
    platform::Rect bounds;
    /// The text that matched; empty for a match by name.
    std::string text;
};

/// A spot where a finger would reach the match, when one is not covered all over.
std::optional<platform::Point> touchPointOf(const Match& match);

class Target {
public:
    /// Throws StepFailure for what is no target.
    explicit Target(std::string source);

    const std::string& source() const { return _source; }

    /// The matches in sight, in the order of the tree.
    std::vector<Match> find() const { return search(false); }
    bool isInSight() const { return !find().empty(); }

    /// The spot that the target names, or the middle of its first match.
    std::optional<platform::Point> center() const;
    /// A spot where a finger would reach the target.
    std::optional<platform::Point> touchPoint() const;

    /// Why there is no match, or no such spot, for a failure's message.
    std::string whyUnseen() const;
    std::string whyUnreachable() const;

private:
    struct Segment {
        std::string pattern;
        bool isText = false;
        std::optional<std::size_t> index;
    };

    static Segment parseSegment(std::string_view word);
    static void collect(platform::Node& node, const Segment& segment, bool unseenToo, std::vector<Match>& matches);
    std::vector<Match> search(bool unseenToo) const;

    std::string _source;
    std::vector<Segment> _path;
    std::optional<platform::Point> _spotOnScreen;
    std::optional<platform::Point> _spotInBounds;
};

} // namespace play
