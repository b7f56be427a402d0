/*
 * Keeps one settings record in memory and writes it whole to the local store under a single key.
 */
#include "plugins/application/model/ModelParameters.h"

#include "fw/tools/storage/LocalStorage.h"

namespace game {

void ModelParameters::initialize() {
    const Value stored = LocalStorage::getInstance().getData(PARAMETERS);
    // Resetting first means that a record of another version leaves the reset values in place,
    // which save() then writes over it.
    _parameters.reset();
    if (stored["version"].toInt() == ParametersVO::CURRENT_VERSION)
        _parameters.read(stored);
    save();
}

// Without autoSave the stored record stays as it was until a later save.
void ModelParameters::reset(bool autoSave) {
    _parameters.reset();
    if (autoSave)
        save();
}

void ModelParameters::save() const {
    LocalStorage::getInstance().addData(PARAMETERS, _parameters.toValue());
}

void ModelParameters::setParameters(const ParametersVO& parameters, bool autoSave) {
    _parameters = parameters;
    if (autoSave)
        save();
}

} // namespace game
