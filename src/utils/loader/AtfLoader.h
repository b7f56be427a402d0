// Loads compressed-texture files, one after the other. It answers only while somebody keeps it.
#pragma once

#include "core/Prelude.h"
#include "fw/tools/callbacks/Delegate.h"
#include "platform/data/Result.h"

namespace utils {

class AtfLoader : public Object {
public:
    static constexpr EventType<Ref<const Bytes>> ATF_LOADED{"AtfLoader.atfLoaded"};

    /// Without a callback, that of the earlier load stays. A missing or damaged file is reported as bad content, and
    /// calls `onFailure` instead.
    void load(const std::string& url, const Callback<Ref<const Bytes>>& onLoaded = {}, Callback<> onFailure = {});
    void dispose() { destroy(); }

    /// The bytes of the last completed load.
    Ref<const Bytes> atf;

private:
    void onRead(const std::string& url, const Callback<>& onFailure, const Result<Bytes>& bytes);

    Delegate _delegate;
};

} // namespace utils
