#include "tools/bench/Frames.h"

#include <algorithm>

namespace bench {

double Frames::median() const {
    if (_lengths.empty())
        return 0;
    std::vector<double> sorted = _lengths;
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    return *middle;
}

double Frames::longest() const {
    return _lengths.empty() ? 0 : *std::max_element(_lengths.begin(), _lengths.end());
}

} // namespace bench
