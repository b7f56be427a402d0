// How often a client may ask for something that costs the others: a few times at once, then once in so many seconds.
#pragma once

#include <cstddef>
#include <map>

namespace server {

class Allowance {
public:
    Allowance(double atOnce, double secondsEach);

    /// Counts one use. False, and it does not count, when the uses have run out for now.
    bool take();
    /// Time has given back every use, so that forgetting it changes nothing.
    bool full() const;

private:
    double _atOnce;
    double _secondsEach;
    double _left;
    double _countedAt;
};

/// One allowance for each account or holder that has used one of late. Those that time has filled again are
/// forgotten, so the book holds only the few in use, whoever asks.
template <typename Key>
class Allowances {
public:
    Allowances(double atOnce, double secondsEach) : _atOnce(atOnce), _secondsEach(secondsEach) {}

    bool take(const Key& key) {
        forgetFullOnes();
        return _book.try_emplace(key, _atOnce, _secondsEach).first->second.take();
    }

    std::size_t size() const { return _book.size(); }

private:
    /// Now and then, so that each use costs a constant share of a sweep.
    void forgetFullOnes() {
        if (_book.size() < _sweepAt)
            return;
        std::erase_if(_book, [](const auto& entry) { return entry.second.full(); });
        _sweepAt = 2 * _book.size() + MIN_SWEEP;
    }

    static constexpr std::size_t MIN_SWEEP = 64;

    double _atOnce;
    double _secondsEach;
    std::map<Key, Allowance> _book;
    std::size_t _sweepAt = MIN_SWEEP;
};

} // namespace server
