// Keeps one loader for each url, and calls back, on the next frame, those who wait for a loader to reach a status.
#pragma once

#include "utils/loader/LoaderItem.h"

#include <map>

namespace utils {

class LoaderManagement : public Object {
public:
    using Url = const std::string&;
    using Call = const Callback<>&;
    using enum LoaderStatus;

    static LoaderManagement& getInstance();

    /// Logs what the registry does.
    static inline bool debug = false;

    bool isLoaderExist(Url url) const { return getLoader(url) != nullptr; }
    bool isLoaderStatus(Url url, LoaderStatus status) const;
    bool isLoaderReady(Url url) const { return isLoaderStatus(url, Ready); }
    bool isLoaderLoading(Url url) const { return isLoaderStatus(url, Loading); }
    bool isLoaderCompleted(Url url) const { return isLoaderStatus(url, Completed); }
    bool isLoaderPaused(Url url) const { return isLoaderStatus(url, Paused); }
    bool isLoaderFailed(Url url) const { return isLoaderStatus(url, Failed); }
    bool isLoaderDisposed(Url url) const { return isLoaderStatus(url, Disposed); }

    Ref<LoaderItem> getLoader(Url url) const;
    Value getLoaderVars(Url url) const;
    /// Throws `std::invalid_argument` without a loader.
    void setLoader(const Ref<LoaderItem>& loader, Value vars = {});
    void setLoaderVars(Url url, Value vars = {});

    /// The url's shared loader, made on the first request and not started; null for an empty url.
    Ref<LoaderItem> getLoaderImage(Url url, Value vars = {});
    Ref<LoaderItem> getLoaderSWF(Url url, Value vars = {});
    Ref<LoaderItem> getLoaderMP3(Url url, Value vars = {});

    /// Calls at once when the loader is in the status. Of those who wait, the last is called first.
    void addC(Url url, Call fct, LoaderStatus status = Completed);
    void addReadyC(Url url, Call fct) { addC(url, fct, Ready); }
    void addLoadingC(Url url, Call fct) { addC(url, fct, Loading); }
    void addCompletedC(Url url, Call fct) { addC(url, fct, Completed); }
    void addPausedC(Url url, Call fct) { addC(url, fct, Paused); }
    void addFailedC(Url url, Call fct) { addC(url, fct, Failed); }
    void addDisposedC(Url url, Call fct) { addC(url, fct, Disposed); }

    void removeC(Url url, Call fct, LoaderStatus status = Completed);
    void removeReadyC(Url url, Call fct) { removeC(url, fct, Ready); }
    void removeLoadingC(Url url, Call fct) { removeC(url, fct, Loading); }
    void removeCompletedC(Url url, Call fct) { removeC(url, fct, Completed); }
    void removePausedC(Url url, Call fct) { removeC(url, fct, Paused); }
    void removeFailedC(Url url, Call fct) { removeC(url, fct, Failed); }
    void removeDisposedC(Url url, Call fct) { removeC(url, fct, Disposed); }

    /// Forgets everybody who waits; the loaders stay.
    void releaseC();

private:
    friend class platform::Factory;
    LoaderManagement() = default;

    struct Waiter {
        std::string url;
        LoaderStatus status;
        Callback<> call;

        bool operator==(const Waiter&) const = default;
    };

    Ref<LoaderItem> sharedLoader(LoaderItem::Kind kind, Url url, Value vars);
    void onFrame();
    void updateFrameHook();
    void trace(const char* action, const Waiter& waiter) const;

    std::map<std::string, Ref<LoaderItem>> _loaders;
    std::map<std::string, Value> _vars;
    std::vector<Waiter> _waiters;
};

} // namespace utils
