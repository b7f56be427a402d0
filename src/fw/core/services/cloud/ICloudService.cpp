/*
 * Turns each typed operation into one generic `call`: the method lists its arguments by position,
 * and `callOperation` puts the service name before the operation's name. The adapter that
 * implements `call` does the sending, so nothing here depends on the transport. Argument order is
 * part of the protocol, as no names travel with the values.
 */
#include "fw/core/services/cloud/ICloudService.h"

#include "fw/Consts.h"
#include "fw/core/services/cloud/Batch.h"
#include "platform/data/Json.h"

namespace fw {

void ICloudService::callOperation(const char* operation, std::initializer_list<Value> arguments, Callbacks callbacks) {
    call(Consts::CLOUD_SERVICE_NAME + "." + operation, callbacks.onComplete, callbacks.onError,
         callbacks.onNoNetworkAvailable, arguments);
}

// The batch is encoded at this moment. A call added to it later is not in this request, yet a
// failure of the request still reaches that call's error handler, because the handlers are looked
// up when the answer comes.
void ICloudService::batch(const Ref<Batch>& calls) {
    callOperation("batch", {calls->content()},
                  {callbackOn(calls, &Batch::onBatchComplete), callbackOn(calls, &Batch::onBatchError),
                   callbackOn(calls, &Batch::onNoNetworkAvailable)});
}

void ICloudService::authenticate(Text device, Text nid, Text, Text, Callbacks callbacks) {
    callOperation("authenticate", {device, nid}, callbacks);
}

void ICloudService::getConfig(Callbacks callbacks) {
    callOperation("getConfig", {}, callbacks);
}

// The fields travel as one JSON text, not as a list: "id" and "name" become ["id","name"].
void ICloudService::getFriends(Text accessToken, const std::vector<std::string>& fields, Callbacks callbacks) {
    callOperation("getFriends", {accessToken, encodeJson(Value::listOf(fields))}, callbacks);
}

void ICloudService::getInbox(Callbacks callbacks) {
    callOperation("getInbox", {}, callbacks);
}

void ICloudService::setInbox(Text auid, Text data, Callbacks callbacks) {
    callOperation("setInbox", {auid, data}, callbacks);
}

void ICloudService::deleteInbox(int index, Callbacks callbacks) {
    callOperation("deleteInbox", {index}, callbacks);
}

void ICloudService::checkSaveStatus(int uidLocal, int versionLocal, Callbacks callbacks) {
    callOperation("checkSaveStatus", {uidLocal, versionLocal}, callbacks);
}

void ICloudService::pullData(Callbacks callbacks) {
    callOperation("pullData", {}, callbacks);
}

// The save is already text, so it is passed on without further encoding.
void ICloudService::pushData(Text data, int versionLocal, Callbacks callbacks) {
    callOperation("pushData", {data, versionLocal}, callbacks);
}

void ICloudService::resetVersion(Callbacks callbacks) {
    callOperation("resetVersion", {}, callbacks);
}

void ICloudService::resolveConflict(Callbacks callbacks) {
    callOperation("resolveConflict", {}, callbacks);
}

void ICloudService::sendNotification(Text auid, Text message, Text type, Callbacks callbacks) {
    callOperation("sendNotification", {auid, message, type}, callbacks);
}

void ICloudService::setNotificationToken(Text notificationToken, Callbacks callbacks) {
    callOperation("setNotificationToken", {notificationToken}, callbacks);
}

// The four story texts are packed into one JSON argument, while the token, action and object
// remain arguments of their own.
void ICloudService::sendOpenGraph(Text accessToken, Text action, Text object, const Story& story, Callbacks callbacks) {
    const Value details = Value::record(
        {{"title", story.title}, {"description", story.description}, {"image", story.image}, {"link", story.link}});
    callOperation("sendOpenGraph", {accessToken, action, object, encodeJson(details)}, callbacks);
}

void ICloudService::setCRM(Text data, Callbacks callbacks) {
    callOperation("setCRM", {data}, callbacks);
}

} // namespace fw
