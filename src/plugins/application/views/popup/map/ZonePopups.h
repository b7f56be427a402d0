// The three popups that end a zone: the next zone opens, the last zone is for sale, or there is no zone yet beyond.
#pragma once

#include "plugins/application/Prelude.h"
#include "utils/popup/Popup.h"

namespace game {

/// Opens its zone for free however it is closed.
class NewMapPopup : public Popup {
public:
    static constexpr const char* ID = "newMapPopup";
    static constexpr EventType<int> UNLOCK_NEXT_MAP{"NewMapPopup.unlockNextMap"};

    NewMapPopup(Ref<Container> owner, int mapId);

    void close() override;

protected:
    void _buildUI() override;

private:
    int _mapId;
    bool _unlocked = false;
};

/// Sells the last zone in cheese, for less with each friend who sponsors it, or asks friends to sponsor it. Neither
/// button closes it.
class UnlockMapPopup : public Popup {
public:
    static constexpr const char* ID = "unlockMapPopup";
    static constexpr EventType<int> BUY{"UnlockMapPopup.buy"};
    static constexpr EventType<> INVITE{"UnlockMapPopup.invite"};
    static constexpr int FULL_PRICE = 60;
    static constexpr int OFF_PER_SPONSOR = 20;

    UnlockMapPopup(Ref<Container> owner, std::vector<std::string> sponsors);

    /// Loads the sponsors' pictures and lowers the price; the popup calls it itself a little after it is built.
    void setFriends(const std::vector<std::string>& sponsors);
    int price() const { return _price; }

protected:
    void _buildUI() override;

private:
    void showPrice();
    void onPicture(const Ref<Texture>& picture);

    std::vector<std::string> _sponsors;
    int _price = FULL_PRICE;
    int _picturesArrived = 0;
    Ref<WhiskoraBtn> _buy;
};

/// Said when the player asks for the zone after the last one: more zones are to come.
class WorkInProgressPopup : public Popup {
public:
    static constexpr const char* ID = "workInProgressPopup";

    explicit WorkInProgressPopup(Ref<Container> owner);

protected:
    void _buildUI() override;
};

} // namespace game
