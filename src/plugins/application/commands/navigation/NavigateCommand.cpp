/*
 * Feeds challenge toasts from the model's queue to the screen and turns their answers into
 * challenge actions. The state shared by the methods is currentLittleNotif in ModelNavigation:
 * while it is set, next does nothing, so a new toast waits. Both add and removed end by asking for
 * the next toast.
 */
#include "plugins/application/commands/navigation/NavigateCommand.h"

#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/UIEvent.h"
#include "plugins/application/model/ModelNavigation.h"
#include "plugins/application/views/screen/ui/stage/LittleNotification.h"

namespace game {

void NavigateCommand::add(const Ref<LittleNotification>& toast) {
    // Heard from here on, so that a countdown that ends in the queue still sends its refusal.
    toast->addEventListener(LittleNotification::ACCEPT_CHALLENGE, callback(&NavigateCommand::relayAnswer, true));
    toast->addEventListener(LittleNotification::REFUSE_CHALLENGE, callback(&NavigateCommand::relayAnswer, false));

    ModelNavigation& model = inject<ModelNavigation>();
    model.addLittleNotif(toast, toast->queued());
    const Ref<LittleNotification> shown = model.currentLittleNotif;
    // A toast that does not queue cuts short a refusal notice on screen; a shown toast of another
    // type is left alone.
    if (!toast->queued() && shown && shown->type() == LittleNotification::CHALLENGE_REFUSED)
        shown->close();
    dispatch(NavigateEvent::NEXT_LITTLE_NOTIF);
}

void NavigateCommand::next() {
    ModelNavigation& model = inject<ModelNavigation>();
    if (model.currentLittleNotif)
        return;
    while (const Ref<LittleNotification> toast = model.getLittleNotif()) {
        // A toast may have closed while it waited; it is destroyed, and the loop goes on until an
        // open one is found or the queue gives null.
        if (!toast->isClosed()) {
            dispatch(UIEvent::SHOW_LITTLE_NOTIF, toast);
            return;
        }
        destroyAndReset(model.currentLittleNotif);
    }
}

void NavigateCommand::removed(const Ref<LittleNotification>& toast) {
    // Cleared before the dispatches: left set, it would make next return at its guard and the
    // queue would stall.
    inject<ModelNavigation>().currentLittleNotif = nullptr;
    dispatch(UIEvent::DESTROY_LITTLE_NOTIF, toast);
    dispatch(NavigateEvent::NEXT_LITTLE_NOTIF);
}

void NavigateCommand::close() {
    if (const Ref<LittleNotification> shown = inject<ModelNavigation>().currentLittleNotif)
        shown->close();
}

// The first argument is bound when the listener is added, which lets one method serve both events.
void NavigateCommand::relayAnswer(bool accepted, const Ref<LittleNotification>& toast) {
    using Type = ChallengeAction::Type;
    dispatch(EventApplication::CHALLENGE_ACTION, {.type = accepted ? Type::AcceptChallenge : Type::RefuseChallenge,
                                                  .num = toast->numNotif(),
                                                  .chrono = toast->endChrono()});
}

} // namespace game
