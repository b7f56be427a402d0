#pragma once

#include "notification/PushNotificationEvent.h"
#include "plugins/application/commands/AMFCommand.h"

namespace game {

/// Runs after each login: registers for remote pushes, gives the server the token and the device's language, and
/// the first time an account gets a token on this device plans the welcome notifications of its first week.
class InitCRMCommand : public AMFCommand {
public:
    /// The welcome series: text key, calendar days after the first token, local hour, id and traffic source.
    struct WelcomeRow {
        const char* text;
        int day;
        int hour;
        int id;
        const char* utm;
    };
    static const std::array<WelcomeRow, 4> WELCOME;

    /// Whole seconds from `nowMs` to `days` calendar days later at that local hour, on the hour.
    static int delayUntil(std::int64_t nowMs, int days, int hour);
    /// "fr-FR" gives "fr_FR".
    static std::string localeOf(std::string language);

    void execute();

private:
    void onToken(const notification::PushNotificationEvent& event);
    void checkFirstRun();
    void planWelcome();
    void onAppStart(const std::vector<std::string>& arguments);
    void onAppStop();
};

} // namespace game
