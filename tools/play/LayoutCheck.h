// The rules of a screen that a player can read: every text whole, large enough, clear of other texts and of the
// pictures drawn over it, set at the size of its siblings and in lines of a fair measure where there is room for one;
// a title clear of its plank's nails and of its panel's wall; a card's face clear of what stays put over it; a ground's
// texts clear of the controls that stay put over its view; bubbles, toasts and popups clear of the screen's edges; the
// tutorial's host and bubble clear of what the step asks for, the host clear of the cards, cells and scores of a
// duel, and its arrow clear of the labels there; a ground's art wherever the ground is seen. They judge a list of what
// is drawn, in the order it is drawn, so that a test can hand them a few rectangles (Layout.cpp reads them from the
// screen).
#pragma once

#include "platform/display/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace play {

/// One text or picture, in screen coordinates.
struct Drawn {
    /// The node, as a target: "LaboScreen.ScrollContainer.lvl".
    std::string path;
    /// What a text spells; empty for a picture.
    std::string text;
    /// A picture's texture.
    std::string picture;
    /// A text's ink, or a picture's place.
    platform::Rect bounds;
    /// A text's font size on screen; 0 where it is not known.
    double size = 0;
    /// The box that a text is set in: its field, or the picture that it is baked into.
    std::optional<platform::Rect> field;
    /// A picture that shows enough to hide a text under it: neither faint nor a glow.
    bool isSolid = true;
    /// Texts of one role, set alike until one shrinks to fit: the names of a grid, the values of a field asked for
    /// one size. Empty where a text has no siblings that are known.
    std::string role;
    /// How many lines a text is set in; 0 where it is not known.
    int lines = 0;
    /// For a text that a box sizes itself to (a bubble): the widest that the box could set it, on screen.
    std::optional<double> widest;
    /// And that box, which stands no taller than the text needs.
    std::optional<platform::Rect> fittedBox;
    /// The view of the scrolling ground that holds it, by its path; empty for what stays put.
    std::string ground;
    /// The card that it belongs to, as a tag of its own on the screen; empty outside a card.
    std::string card;
    /// For a card itself: where its face lies (its rat and its values), which nothing that stays put may cover. It
    /// hides nothing itself.
    bool isFace = false;
    /// Set in the face of titles.
    bool isTitle = false;
};

/// A ground that scrolls or zooms, and the part of the screen where it is seen.
struct Ground {
    std::string path;
    platform::Rect view;
    /// Its art.
    std::vector<platform::Rect> art;
};

/// A picture in a view that scrolls or zooms, as a candidate for its ground's art.
struct Scrolled {
    platform::Rect bounds;
    /// Which of the view's children holds it, by their order.
    std::size_t item = 0;
    /// The classes of the nodes that hold it, from that child down to its own parent; empty for a child itself.
    std::vector<std::string> holders;
};

/// While a tutorial step waits: its host and bubble, and what they must leave in sight; its arrow, with the reach of
/// its bounce, and the labels that the arrow must leave readable (those of what the step lifts or marks).
struct Guide {
    std::vector<Drawn> covers;
    std::vector<Drawn> guarded;
    /// The host's pieces, judged against `guarded` as the bubble is, and against `board` too, whatever the step: the
    /// board's cells.
    std::vector<Drawn> host;
    std::vector<Drawn> board;
    std::vector<Drawn> pointers;
    std::vector<Drawn> labels;
};

/// A bubble, toast, popup or alert, by the pictures of its frame.
struct Floating {
    Drawn frame;
    /// The picture of it that comes nearest the screen's edge.
    Drawn nearest;
};

struct SeenLayout {
    platform::Rect screen;
    /// In the order they are drawn, from the last thing that covers the whole screen on.
    std::vector<Drawn> drawn;
    std::vector<Ground> grounds;
    std::optional<Guide> guide;
    /// The bubbles, toasts, popups and alerts in sight, each by the pictures of its frame, which the screen must hold
    /// with a margin.
    std::vector<Floating> floating;
    /// The classes of the containers that hold something in `drawn`, once each: the screen, the popup, the alert.
    std::vector<std::string> classes;
};

/// At 960 by 640; a larger stage scales it with its shorter side.
inline constexpr double SMALLEST_TEXT = 11;
/// How far letters may reach past their field or the screen before they count as cut: antialiasing.
inline constexpr double CLIP_SLACK = 1;
/// How close letters may come to the edges of the picture that holds them: its outline.
inline constexpr double HOLDER_BORDER = 4;
/// A picture under a text holds it when it is this many times larger: a smaller one is an icon beside it.
inline constexpr double HOLDER_SHARE = 2;
/// And when it lies under most of the letters: a number that stands on top of a pin is not written on it.
inline constexpr double HELD_SHARE = 2.0 / 3;
/// How much two texts, or a text and a picture, may share before one hides part of the other.
inline constexpr double OVERLAP_SLACK = 2;
/// How much of what a tutorial step asks for its host and bubble may touch: their pictures' bounds hold a transparent
/// margin around the outline.
inline constexpr double GUIDE_SLACK = 8;
/// A text of this many lines or more, with no more words than this a line, is cramped where what it sits in (the panel,
/// plank or bubble under it, or the screen for a box that grows with its text) leaves it this share more room.
inline constexpr int CRAMPED_LINES = 3;
inline constexpr double CRAMPED_WORDS = 2;
inline constexpr double CRAMPED_ROOM = 1.1;
/// A box that sizes itself to its text stands too tall above this many times the text's height, plus room for its
/// margins and a line under the text (at 960x640).
inline constexpr double TALL_SHARE = 2;
inline constexpr double TALL_MARGINS = 64;
/// A title's letters stay this share of its plank (the field laid over it) away from each end, where its nails are.
inline constexpr double TITLE_NAILS = 0.04;
/// A title's field lies over a plank of the panel under it where that panel is this many times wider and the field
/// starts within this share of the panel's height from its top.
inline constexpr double PLANK_SHARE = 1.5;
inline constexpr double PLANK_BAND = 0.1;
/// A bubble, toast, popup or alert stands at least this far from the screen's edges (at 960x640).
inline constexpr double EDGE_ROOM = 6;
/// A text drawn below this share of the size that its siblings (the texts of its role) are drawn at no longer reads
/// as one of them.
inline constexpr double SHRUNK_SHARE = 0.85;
/// A gap in a ground's art narrower than this shows no backdrop.
inline constexpr double GROUND_SLACK = 1;

/// A picture this large in both directions, as a share of its view, may be the view's ground.
inline constexpr double GROUND_SHARE = 0.5;

/// The art of a view's ground: its pictures meant to fill the view, large enough and held by plain containers alone.
/// A panel's or a card's face is an item of the view's page, however large; and pictures under two children of one
/// kind (`itemKinds`, the classes of the view's children) are the items of a list. Empty where the view has no ground:
/// the screen behind may show around its items.
std::vector<platform::Rect> groundArtOf(const platform::Rect& view, const std::vector<Scrolled>& pictures,
                                        const std::vector<std::string>& itemKinds);

/// One line for each fault, naming the node, its text and its box.
std::vector<std::string> layoutFaults(const SeenLayout& seen);

} // namespace play
