// Carries out a plan: cooks what neither the output folder nor the cache holds, on all cores, and writes the files.
#pragma once

#include "tools/bake/Cache.h"
#include "tools/bake/Recipe.h"

#include <atomic>
#include <mutex>

namespace bake {

class Findings;

using Progress = std::function<void(int done, int total)>;

struct Tally {
    int files = 0;
    int written = 0;
    int cooked = 0;
};

class Oven {
public:
    Oven(Path out, Cache cache, Findings& findings, Progress progress);

    Tally bake(const Plan& plan);

private:
    // The key of each file that the last bake left in the output folder, by path.
    using Ledger = std::map<std::string, std::string>;

    Ledger readLedger() const;
    void writeLedger(const Ledger& ledger) const;
    void removeLeftovers(const Plan& plan, Ledger& ledger) const;

    std::size_t schedule(const RecipePtr& recipe);
    void cookScheduled();
    Bytes obtain(const Recipe& recipe);
    void reportProgress();

    Path _out;
    Cache _cache;
    Findings& _findings;
    Progress _progress;

    // Each round needs only what the rounds before it made.
    std::vector<std::vector<RecipePtr>> _rounds;
    std::map<std::string, std::size_t> _roundAfter;
    std::atomic<int> _cooked = 0;
    std::mutex _progressMutex;
    int _done = 0;
};

} // namespace bake
