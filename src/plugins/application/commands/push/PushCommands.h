#pragma once

#include "plugins/application/commands/AMFCommand.h"

namespace game {

class MobileCrateVo;
class ModelShop;
class Push;
class PushRules;

/// The offer that goes with a push: the crate of id 1 for a "promo" push, whatever its own id; nothing otherwise.
Ref<MobileCrateVo> offerDataOf(const ModelShop& shop, const Push& push);

/// Reads "pushs.xml" once, and makes sure that the account has a stored record for every push.
class LoadPushCommand : public SimpleCommand {
public:
    void execute();
};

/// Counts the screen that has come into view, then looks for a push and a tip for it.
class OnViewReadyCommand : public SimpleCommand {
public:
    void execute(const std::string& screen);
};

/// Chooses at most one push for the current screen and asks for it to be shown. The interstitial gives way to any
/// other push that is due at the same moment, and comes at the next chance.
class GetPushCommand : public SimpleCommand {
public:
    void execute(const std::string& data);

private:
    std::vector<Ref<Push>> acceptedPushes(const PushRules& rules, const std::string& screen);
    void showFirstDue(const std::vector<Ref<Push>>& accepted, const PushRules& rules, const std::string& screen);
    void show(const Ref<Push>& push);
};

/// Answers with the first push of a type, and of an id unless it is 0, that is not resting; no rule is tested.
class GetSpecificPushCommand : public SimpleCommand {
public:
    void execute(const std::string& type, int id);

private:
    void answer();

    std::string _type;
    int _id = 0;
};

} // namespace game
