#pragma once

#include "platform/data/Xml.h"
#include "platform/display/Geometry.h"
#include "plugins/application/Prelude.h"

namespace game {

/// One step of a tutorial script: where it plays, what the host says and shows, which controls it lifts, what code
/// it runs and how it ends. The interpreter may clear `action` once it has read it.
class FTUStep : public Object {
public:
    static constexpr int IN_ANIM = 0;
    static constexpr int OUT_ANIM = 1;
    static constexpr int STAY_ANIM = 2;
    static constexpr int LEFT = 0;
    static constexpr int RIGHT = 1;

    FTUStep(int id, const Xml& step);

    int id() const { return _id; }
    const std::string& cond() const { return _cond; }
    int insight() const { return _insight; }
    /// Whether its code deals the cards of a duel that the lesson plays on the board next.
    bool setsUpDuel() const { return codeType == "game1_initCard" || codeType == "game2_initCard"; }

    std::string savePoint;
    std::string endPush;
    std::string saveEndPush;
    std::string screen;
    int perso = -1;
    std::optional<Point> persoCoord;
    int persoDir = -1;
    int animPerso = -1;
    int posPerso = 1;
    std::string bubbleMsg;
    std::optional<Point> bubbleCoord;
    int bubblePos = 1;
    std::string swf;
    double delaySwf = -1;
    Xml swfParams;
    std::optional<Point> swfCoord;
    /// Absent, not empty, when the step names none.
    std::optional<std::vector<std::string>> topElements;
    std::optional<std::vector<std::string>> downElements;
    bool blackScreen = false;
    bool arrow = false;
    std::optional<Point> arrowCoord;
    double arrowRot = -1;
    std::string action;
    double actionDelay = 0;
    std::string codeType;
    Xml code;
    int autoValue = -1;
    std::string track;

private:
    void readAnim(const Xml& anim);
    void readPerso(const Xml& perso);
    void readElements(const Xml& step);

    int _id;
    std::string _cond;
    int _insight = -1;
};

using FTUSteps = std::vector<Ref<FTUStep>>;

} // namespace game
