// How often a client may ask for something that costs the others: a few times at once, then once in so many seconds.
#pragma once

namespace server {

class Allowance {
public:
    Allowance(double atOnce, double secondsEach);

    /// Counts one use. False, and it does not count, when the uses have run out for now.
    bool take();

private:
    double _atOnce;
    double _secondsEach;
    double _left;
    double _countedAt;
};

} // namespace server
