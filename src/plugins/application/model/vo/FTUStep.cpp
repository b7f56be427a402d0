/*
 * Turns the XML of one tutorial step into plain fields. The constructor reads the step's own
 * attributes and elements and hands "anim" to readAnim(), which passes the host's part on to
 * readPerso(). Most blocks run only when their element is present, so an absent one leaves the
 * default from the class, such as -1 or an unset optional. The step's code and the swf parameters
 * stay XML for whoever plays the step.
 */
#include "plugins/application/model/vo/FTUStep.h"

namespace game {
namespace {

Point pointOf(const Xml& element) {
    return {element.numberAttribute("x"), element.numberAttribute("y")};
}

std::optional<std::vector<std::string>> textsOf(const Xml& step, std::string_view name) {
    const std::vector<Xml> children = step.children(name);
    if (children.empty())
        return std::nullopt;
    std::vector<std::string> texts;
    for (const Xml& child : children)
        texts.push_back(child.text());
    return texts;
}

} // namespace

FTUStep::FTUStep(int id, const Xml& step) : _id(id) {
    savePoint = step.attribute("savePoint");
    endPush = step.attribute("endPush");
    saveEndPush = step.attribute("saveEndPush");
    _cond = step.attribute("cond");
    if (const Xml trackElement = step.child("track"))
        track = trackElement.text();
    if (const Xml insightElement = step.child("insight"))
        _insight = insightElement.intText(-1);
    // There is no guard here or around "anim": a step without them relies on an absent element
    // still answering text, attribute and child lookups.
    const Xml screenElement = step.child("screen");
    screen = screenElement.text();
    blackScreen = screenElement.boolAttribute("blackScreen");
    readAnim(step.child("anim"));
    readElements(step);
    if (const Xml codeElement = step.child("code")) {
        codeType = codeElement.attribute("type");
        code = codeElement;
    }
    if (const Xml autoElement = step.child("auto"))
        autoValue = autoElement.intText(-1);
}

void FTUStep::readAnim(const Xml& anim) {
    if (const Xml persoElement = anim.child("perso"))
        readPerso(persoElement);
    // Once the element exists, its attributes overwrite the defaults, so the bubblePos of 1 from
    // the class is meant for steps without a bubble.
    if (const Xml bubble = anim.child("bubble")) {
        bubbleMsg = bubble.text();
        bubblePos = bubble.intAttribute("pos");
        bubbleCoord = pointOf(bubble);
    }
    if (const Xml actionElement = anim.child("action")) {
        action = actionElement.text();
        actionDelay = actionElement.numberAttribute("delay");
    }
    if (const Xml swfElement = anim.child("swf")) {
        swf = swfElement.attribute("name");
        delaySwf = swfElement.numberAttribute("delay");
        swfCoord = pointOf(swfElement);
        swfParams = swfElement.child("params");
    }
    if (const Xml arrowElement = anim.child("arrow")) {
        arrow = true;
        arrowCoord = pointOf(arrowElement);
        arrowRot = arrowElement.numberAttribute("r");
    }
}

void FTUStep::readPerso(const Xml& persoElement) {
    perso = persoElement.intText(-1);
    posPerso = persoElement.intAttribute("pos");
    persoCoord = pointOf(persoElement);
    // Only the exact word "left" gives LEFT; a missing or different word gives RIGHT.
    persoDir = persoElement.attribute("dir") == "left" ? LEFT : RIGHT;
    // "out" is tested first, so it wins when both flags are set.
    if (persoElement.boolAttribute("out"))
        animPerso = OUT_ANIM;
    else if (persoElement.boolAttribute("enter"))
        animPerso = IN_ANIM;
    else
        animPerso = STAY_ANIM;
}

void FTUStep::readElements(const Xml& step) {
    topElements = textsOf(step, "topElement");
    downElements = textsOf(step, "downElement");
}

} // namespace game
