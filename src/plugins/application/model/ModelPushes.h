#pragma once

#include "platform/data/Value.h"
#include "platform/mvc/Actor.h"
#include "plugins/application/model/vo/Push.h"

namespace game {

/// The promotional pushes of "pushs.xml" in the file's order, and the interstitial that the selection has put off.
/// Each push's display window, inactive period and display total are stored for the account under "pushes".
class ModelPushes : public Actor {
public:
    static constexpr const char* STORAGE_KEY = "pushes";

    void addPush(Ref<Push> push) { _pushes.push_back(std::move(push)); }
    const std::vector<Ref<Push>>& allPushes() const { return _pushes; }
    std::vector<Ref<Push>> getPushesByScreen(std::string_view screen) const;
    /// Those of the type, and of the id unless it is 0, that are not in an inactive period by their stored record.
    /// None while nothing is stored.
    std::vector<Ref<Push>> getPushesByType(std::string_view type, int id = 0) const;

    /// The stored records, by push key; undefined while none are stored.
    static Value storedRecords();
    static void storeRecords(Value records);

    Ref<Push> priorityPush;
    bool initialized = false;

private:
    std::vector<Ref<Push>> _pushes;
};

} // namespace game
