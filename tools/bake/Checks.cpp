/*
 * Looks for broken references within the content and between the content and the plan, and reports
 * them as warnings at the place that holds them. Pictures of the atlases are first indexed by
 * name; the checks of layouts, cards and boss displays look names up in that index, so it has to
 * be filled before they run. Card and boss ids are gathered into sets in the same way before the
 * references to them are tested. The content and the plan are only read.
 */
#include "tools/bake/Checks.h"

#include "platform/text/FontFace.h"
#include "tools/bake/Content.h"
#include "tools/bake/Findings.h"
#include "tools/bake/Words.h"

namespace bake {

namespace {

// What a card's "e" holds when no card follows it.
constexpr std::string_view END_OF_CHAIN = "-1";

// Looks at a parent before its children, down to any depth.
void visit(const Element& element, const std::function<void(const Element&)>& look) {
    look(element);
    for (const Element& child : element.children)
        visit(child, look);
}

// The id of the card that an element of a boss, an offer or a script names; empty when it names none.
std::string cardNamedBy(const Element& element) {
    // A reward's value is taken as a card id only when its type is card.
    if (element.name == "reward" && element.get("type") == "card")
        return element.get("value");
    // The cid attribute wins; without it, the element's trimmed text is the id.
    if (element.name == "card")
        return element.get("cid", trimmed(element.text()));
    return {};
}

// Keeps references to the content, the plan and the findings, so it must not outlive them.
class Checker {
public:
    Checker(const Content& content, const Plan& plan, Findings& findings)
        : _content(content), _plan(plan), _findings(findings) {}

    void check() {
        checkRegions();
        visit(_content.layouts.merged(), [&](const Element& item) { checkLayoutItem(item); });
        checkCards();
        checkBosses();
        checkBossDisplays();
        checkStartUpFiles();
    }

private:
    const Element& document(const std::string& name) const {
        // Static because it is returned by reference. A missing document thus reads as an element
        // without children, and the loops over it find nothing.
        static const Element absent;
        const auto found = _content.documents.find(name);
        return found != _content.documents.end() ? found->second : absent;
    }

    void expect(bool sound, const Element& where, const std::string& complaint) {
        if (!sound)
            _findings.warn(where.place(), complaint);
    }

    void expectRegion(const std::string& name, const Element& where) {
        expect(_regions.contains(name), where, "there is no picture \"" + name + "\"");
    }

    void expectText(const std::string& table, const std::string& key, const Element& where) {
        expect(_content.texts.has(table, key), where, "there is no text " + key + " in [" + table + "]");
    }

    void expectFile(const std::string& path, const Element& where) {
        expect(_plan.contains(path), where, "nothing is baked into " + path);
    }

    void checkRegions() {
        for (const auto& [atlas, pictures] : _content.atlases) {
            for (const Picture& picture : pictures) {
                // emplace keeps the first place of a name, so a repeated picture is reported at
                // its own place and points back to the file of the first.
                const auto [first, added] = _regions.emplace(picture.name, picture.place);
                if (!added)
                    _findings.warn(picture.place, "\"" + picture.name + "\" is already at " + first->second.file);
            }
        }
    }

    void checkLayoutItem(const Element& item) {
        if (item.get("type") == "Image")
            expectRegion(item.get("texture"), item);
        if (item.get("type") == "TextField")
            expect(isKnownFont(item.get("font")), item, "there is no font \"" + item.get("font") + "\"");
    }

    void checkCards() {
        const auto cards = document("Cards.xml").all("card");
        std::set<std::string> ids;
        for (const Element* card : cards) {
            // insert fails for an id already seen, so the complaint lands on the second card. A
            // card with id 7 also needs the picture rat7 and the text CARD7_TITLE.
            expect(ids.insert(card->get("id")).second, *card, "the card " + card->get("id") + " is defined twice");
            expectRegion("rat" + card->get("id"), *card);
            expectText("cards", "CARD" + card->get("id") + "_TITLE", *card);
        }
        // A second pass, because a card may name one that is defined after it, and the ids must be
        // complete by then.
        for (const Element* card : cards)
            expect(card->get("e") == END_OF_CHAIN || ids.contains(card->get("e")), *card,
                   "\"e\" must name the next card of the chain, or be -1");
        for (const auto& [name, root] : _content.documents) {
            visit(root, [&](const Element& element) {
                const std::string id = cardNamedBy(element);
                expect(id.empty() || ids.contains(id), element, "there is no card " + id);
            });
        }
    }

    void checkBosses() {
        std::set<std::string> ids;
        for (const Element* boss : document("boss.xml").all("boss")) {
            ids.insert(boss->get("id"));
            expectText("story", "BOSS" + boss->get("id") + "_NAME", *boss);
            expectText("story", "BOSS" + boss->get("id") + "_DESCRIPTION", *boss);
        }
        for (const Element* zone : document("maps.xml").all("map")) {
            const std::string picture = "map" + zone->get("id");
            // Asking for exactly one catches a picture that is missing as well as one that is
            // there twice. Zone 3 needs map3 and map3Margin.
            expect(std::ranges::count(_content.zones, picture, &Picture::name) == 1, *zone,
                   "there must be one picture \"" + picture + "\"");
            // The land around a zone shown whole is its margin: a mirrored zone would show its landmarks twice.
            expect(std::ranges::count(_content.zones, picture + "Margin", &Picture::name) == 1, *zone,
                   "the picture \"" + picture + "\" must name its margin with data-margin=\"" + picture + "Margin\"");
            for (const Element* point : zone->all("point"))
                expect(ids.contains(point->get("boss")), *point, "there is no boss " + point->get("boss"));
        }
    }

    void checkBossDisplays() {
        for (const Element* boss : document("bossDisplays.xml").all("boss"))
            for (const Element& part : boss->children)
                if (const Path file = trimmed(part.text()); file.has_extension())
                    expectRegion(boss->get("gender") + "_" + file.stem().string(), part);
    }

    void checkStartUpFiles() {
        visit(document("fw-config.xml"), [&](const Element& element) {
            static const std::map<std::string, std::string> FOLDERS{
                {"item", ""}, {"xml", "xml/"}, {"sound", "sounds/"}};
            // Elements with other names are passed over, though their children are still visited.
            // A sound with the text a.mp3 must be planned as sounds/a.mp3.
            if (const auto folder = FOLDERS.find(element.name); folder != FOLDERS.end())
                expectFile(folder->second + element.text(), element);
        });
    }

    const Content& _content;
    const Plan& _plan;
    Findings& _findings;
    std::map<std::string, Place> _regions;
};

} // namespace

void checkContent(const Content& content, const Plan& plan, Findings& findings) {
    Checker(content, plan, findings).check();
}

} // namespace bake
