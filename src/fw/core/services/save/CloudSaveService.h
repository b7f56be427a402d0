#pragma once

#include "fw/core/services/save/ISaveService.h"
#include "platform/mvc/Actor.h"

namespace fw {

struct CloudCallbacks;

/// Synchronises the save through the context's `ICloudService`. A failed request is tried again at once, a few times.
class CloudSaveService : public Actor, public ISaveService {
public:
    static inline int MAX_RETRY = 3;

    void initialize(const Value& data = {}, int ui = 0, int v = 0) override;
    void retrieveData() override;
    void modifyData(const Value& data) override;
    /// During a conflict nothing is sent: the server's save is fetched again instead.
    void sendData(bool forceCheckStatus = false) override;
    void resolvingConflictKeepingLocalData() override;
    void resolvingConflictKeepingRemoteData() override;

protected:
    void retrieveConflictingData();

private:
    /// How one kind of request is answered, and how it is tried again.
    struct Request {
        void (CloudSaveService::*onAnswer)(const Value&);
        void (CloudSaveService::*retry)();
        const char* errorPrefix;
        const char* retryWarning;
    };
    static const Request STATUS, PULL, PUSH, CONFLICT_FETCH, KEEP_LOCAL, KEEP_REMOTE;

    /// Marks the service busy.
    CloudCallbacks begin(const Request& request);
    void end();
    void fail(const Request* request, const Value& reason);
    void succeed(const SaveManagerEvent::Type& type);

    void checkStatus();
    void push();
    void pushAgain() { sendData(); }

    void onStatus(const Value& answer);
    void onPulled(const Value& answer);
    void onPushed(const Value& answer);
    void onConflictFetched(const Value& answer);
    void onResolvedKeepingLocal(const Value& answer);
    void onResolvedKeepingRemote(const Value& answer);

    Ref<SaveModel> _model = std::make_shared<SaveModel>();
    bool _initialized = false;
    bool _conflicted = false;
    bool _busy = false;
    bool _modifiedSincePush = false;
    int _retry = 0;
};

} // namespace fw
