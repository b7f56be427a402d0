/*
 * Compares each planned recipe's key with the ledger kept in the output folder, and bakes again
 * only the files whose key differs or that are gone. What those files need is first sorted into
 * rounds and cooked into the cache, round by round and in parallel; then the files are written
 * from there. The ledger is saved once before cooking and once after writing. Faults in single
 * jobs go to the findings and do not stop the others.
 */
#include "tools/bake/Oven.h"

#include "tools/bake/Findings.h"
#include "tools/bake/Parallel.h"
#include "tools/bake/Words.h"

#include <algorithm>

namespace bake {

namespace {

constexpr std::string_view LEDGER = ".ledger";
// 2 GiB. The constant is widened before the shift, since 2 << 30 does not fit in an int.
constexpr std::uintmax_t CACHE_BYTES = std::uintmax_t{2} << 30U;

} // namespace

Oven::Oven(Path out, Cache cache, Findings& findings, Progress progress)
    : _out(std::move(out)), _cache(std::move(cache)), _findings(findings), _progress(std::move(progress)) {}

Tally Oven::bake(const Plan& plan) {
    Ledger ledger = readLedger();
    std::vector<Plan::value_type> stale;
    for (const auto& [path, recipe] : plan) {
        // A path new to the ledger gets an empty key here, which matches no recipe, so the file
        // counts as stale.
        if (ledger[path] == recipe->key && std::filesystem::exists(_out / path))
            continue;
        ledger[path].clear();
        stale.emplace_back(path, recipe);
        schedule(recipe);
    }
    // Should this bake be interrupted, the next one must not trust the files that it was replacing.
    writeLedger(ledger);
    cookScheduled();

    std::atomic<int> written = 0;
    forEachInParallel(stale.size(), [&](std::size_t i) {
        _findings.attempt([&] {
            writeFile(_out / stale[i].first, asText(obtain(*stale[i].second)));
            // The key is entered only after the file is written, so a failed write leaves it empty
            // and the next bake tries again. The loop above has already made every entry, and at()
            // never inserts, so parallel jobs touch separate strings of an unchanging map.
            ledger.at(stale[i].first) = stale[i].second->key;
            ++written;
        });
    });
    // After an error the plan may lack files whose sources are faulty, and their earlier versions
    // would be taken for leftovers.
    if (_findings.errors().empty())
        removeLeftovers(plan, ledger);
    writeLedger(ledger);
    if (_cooked > 0)
        _cache.trim(CACHE_BYTES);
    return {static_cast<int>(plan.size()), written, _cooked};
}

Oven::Ledger Oven::readLedger() const {
    Ledger ledger;
    // Without a ledger, as on a first bake, the result is empty and everything counts as stale.
    // Lines without exactly two fields are skipped.
    for (const std::string& line : split(tryReadFile(_out / LEDGER).value_or(""), "\n"))
        if (const auto fields = split(line, "\t"); fields.size() == 2)
            ledger[fields[0]] = fields[1];
    return ledger;
}

void Oven::writeLedger(const Ledger& ledger) const {
    std::string text;
    for (const auto& [path, key] : ledger)
        text += path + "\t" + key + "\n";
    writeFile(_out / LEDGER, text);
}

void Oven::removeLeftovers(const Plan& plan, Ledger& ledger) const {
    for (const Path& file : listFiles(_out)) {
        const std::string path = file.lexically_relative(_out).generic_string();
        // Only files that the ledger knows are deleted; anything else in the folder stays.
        if (!plan.contains(path) && ledger.erase(path) > 0)
            std::filesystem::remove(file);
    }
}

// Gives the first round in which the recipe's bytes are at hand.
std::size_t Oven::schedule(const RecipePtr& recipe) {
    if (const auto known = _roundAfter.find(recipe->key); known != _roundAfter.end())
        return known->second;
    // Round 0 means at hand from the start. The ingredients of a cached recipe are not visited, as
    // nobody will ask for them.
    if (!recipe->worthCaching || _cache.has(recipe->key))
        return 0;
    // A recipe goes into the latest round that its ingredients name. If they give 0 and 2, it is
    // cooked in round 2 and its own bytes are ready from round 3.
    std::size_t round = 0;
    for (const RecipePtr& ingredient : recipe->ingredients)
        round = std::max(round, schedule(ingredient));
    _rounds.resize(std::max(_rounds.size(), round + 1));
    _rounds[round].push_back(recipe);
    return _roundAfter[recipe->key] = round + 1;
}

void Oven::cookScheduled() {
    for (const auto& round : _rounds) {
        forEachInParallel(round.size(), [&](std::size_t i) {
            // The bytes are dropped here: the aim is to have them in the cache for later rounds
            // and for the writing of the files.
            _findings.attempt([&] { obtain(*round[i]); });
            reportProgress();
        });
    }
}

Bytes Oven::obtain(const Recipe& recipe) {
    if (!recipe.worthCaching)
        return recipe.cook({});
    if (auto cached = _cache.read(recipe.key))
        return std::move(*cached);
    // Reached when the cache lacks the bytes. Ingredients are usually cached by an earlier round;
    // one that is not gets cooked here as well.
    std::vector<Bytes> ingredients;
    for (const RecipePtr& ingredient : recipe.ingredients)
        ingredients.push_back(obtain(*ingredient));
    Bytes bytes = recipe.cook(ingredients);
    _cache.write(recipe.key, bytes);
    ++_cooked;
    return bytes;
}

void Oven::reportProgress() {
    // The lock keeps the count rising in order and lets one thread at a time into the callback.
    // The total is the number of scheduled recipes, which is fixed before cooking starts.
    const std::lock_guard lock(_progressMutex);
    if (_progress)
        _progress(++_done, static_cast<int>(_roundAfter.size()));
}

} // namespace bake
