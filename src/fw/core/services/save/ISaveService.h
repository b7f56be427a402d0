// One save of the application, kept in step with the copy that the back-end holds.
#pragma once

#include "fw/Prelude.h"

namespace fw {

/// A save and its counters. It has changes to send while `V` is above `VServer`.
struct SaveModel {
    explicit SaveModel(const Value& save = {}, int ui = 0, int v = 0);

    std::string saveToJSONString() const;

    Value save;
    /// The save's uid and version on this side.
    int UI;
    int V;
    /// As the server last confirmed them.
    int UIServer;
    int VServer;
};

/// The save service's outcomes, on the module bus. Each carries `localData`, which is the service's live model, and
/// `remoteData`. Only CONFLICT has the latter; CONFLICT_RESOLVED and ERROR have neither.
struct SaveManagerEvent {
    using Type = EventType<Ref<SaveModel>, Ref<SaveModel>>;

    /// The first success, whichever it is.
    static constexpr Type DATA_INITILIZED{"data_initialized"};
    static constexpr Type DATA_SYNCHRONISED{"data_synchronised"};
    static constexpr Type DATA_SENT{"data_sent"};
    static constexpr Type DATA_UPDATED{"data_updated"};
    /// The application answers with one of the two resolutions.
    static constexpr Type CONFLICT{"conflict"};
    /// Follows the success that ended a conflict.
    static constexpr Type CONFLICT_RESOLVED{"conflict_resolved"};
    /// A request failed, and so did its retries.
    static constexpr Type ERROR{"error"};
};

/// One request runs at a time: meanwhile, whatever would start another is ignored.
class ISaveService {
public:
    virtual ~ISaveService() = default;

    /// Starts from the application's save, and pulls, pushes or reports a conflict as the server's status asks.
    virtual void initialize(const Value& data = {}, int ui = 0, int v = 0) = 0;
    virtual void retrieveData() = 0;
    /// Replaces the local save, which must be a record. It works during a request too.
    virtual void modifyData(const Value& data) = 0;
    virtual void sendData(bool forceCheckStatus = false) = 0;
    virtual void resolvingConflictKeepingLocalData() = 0;
    virtual void resolvingConflictKeepingRemoteData() = 0;

    void modifyAndSendData(const Value& data, bool forceCheckStatus = false);
};

} // namespace fw
