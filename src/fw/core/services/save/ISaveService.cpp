/*
 * Builds a save model whose server counters start equal to the local ones, so a new model has
 * nothing to send yet.
 */
#include "fw/core/services/save/ISaveService.h"

#include "platform/data/Json.h"

namespace fw {

SaveModel::SaveModel(const Value& save, int ui, int v)
    : save(save.isNullish() ? Value::record() : save), UI(ui), V(v), UIServer(ui), VServer(v) {}

std::string SaveModel::saveToJSONString() const {
    return encodeJson(save);
}

void ISaveService::modifyAndSendData(const Value& data, bool forceCheckStatus) {
    modifyData(data);
    sendData(forceCheckStatus);
}

} // namespace fw
