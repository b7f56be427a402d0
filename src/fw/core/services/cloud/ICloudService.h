#pragma once

#include "fw/core/services/IRemoteService.h"

namespace fw {

class Batch;

/// How one cloud operation answers. At most one of the three runs.
struct CloudCallbacks {
    Callback<Value> onComplete;
    Callback<Value> onError;
    Callback<> onNoNetworkAvailable;
};

/// The typed client of the back-end. Each operation is a `call` of its own name, behind `Consts::CLOUD_SERVICE_NAME`;
/// an adapter supplies only `connect` and `call`.
class ICloudService : public IRemoteService {
public:
    using Text = const std::string&;
    using Callbacks = const CloudCallbacks&;

    struct Story {
        std::string title;
        std::string description;
        std::string image;
        std::string link;
    };

    /// The application's id and key are never sent.
    void authenticate(Text device, Text nid, Text applicationId = {}, Text secretKey = {}, Callbacks callbacks = {});
    /// Sends every call of the batch in one request.
    void batch(const Ref<Batch>& calls);
    virtual void getConfig(Callbacks callbacks = {});
    void getFriends(Text accessToken, const std::vector<std::string>& fields = {}, Callbacks callbacks = {});

    void getInbox(Callbacks callbacks = {});
    void setInbox(Text auid, Text data, Callbacks callbacks = {});
    void deleteInbox(int index, Callbacks callbacks = {});

    /// Answers "SYNC", "PULL", "PUSH" or "CONFLICT".
    void checkSaveStatus(int uidLocal, int versionLocal, Callbacks callbacks = {});
    /// Answers {data, UI, V}.
    void pullData(Callbacks callbacks = {});
    /// Answers {UI, V}.
    void pushData(Text data, int versionLocal, Callbacks callbacks = {});
    void resetVersion(Callbacks callbacks = {});
    void resolveConflict(Callbacks callbacks = {});

    void sendNotification(Text auid, Text message, Text type, Callbacks callbacks = {});
    void setNotificationToken(Text notificationToken, Callbacks callbacks = {});
    void sendOpenGraph(Text accessToken, Text action, Text object, const Story& story, Callbacks callbacks = {});
    void setCRM(Text data, Callbacks callbacks = {});

private:
    void callOperation(const char* operation, std::initializer_list<Value> arguments, Callbacks callbacks);
};

} // namespace fw
