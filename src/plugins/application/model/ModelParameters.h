#pragma once

#include "platform/mvc/Actor.h"
#include "plugins/application/model/vo/ParametersVO.h"

namespace game {

/// Holds the device's settings record and keeps it in the local store.
class ModelParameters : public Actor {
public:
    static constexpr const char* PARAMETERS = "parameters";
    static constexpr const char* ACCOUNT_FACEBOOK = "Facebook";
    static constexpr const char* ACCOUNT_DID = "Did";

    /// Loads the stored record, unless it is of another version, and saves.
    void initialize();
    /// Forgets the account.
    void reset(bool autoSave = true);
    void save() const;

    const ParametersVO& getParameters() const { return _parameters; }
    void setParameters(const ParametersVO& parameters, bool autoSave = true);

private:
    ParametersVO _parameters;
};

} // namespace game
