#pragma once

#include "fw/tools/insights/InsightsPost.h"
#include "fw/tools/storage/SQLStorage.h"

namespace fw {

/// The analytics events that have yet to reach the collector, kept from run to run. Each has a few tries.
class InsightsStore {
public:
    static constexpr int BATCH_SIZE = 20;

    struct Batch {
        InsightsPost post;
        std::vector<std::int64_t> rowIds;
    };

    /// Each application has a file of its own.
    explicit InsightsStore(int applicationId);

    void add(const InsightsPost& unsent);
    /// Of the oldest events, those that share the first one's sender. Each pays a try, and leaves the store with its
    /// last. Nothing when the store is empty.
    std::optional<Batch> takeBatch();
    void remove(const std::vector<std::int64_t>& rowIds);

private:
    void spendTry(const Value& row);

    SQLStorage _storage;
};

} // namespace fw
