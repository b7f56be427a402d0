// The lengths of a run of frames.
#pragma once

#include <vector>

namespace bench {

class Frames {
public:
    void add(double seconds) { _lengths.push_back(seconds); }
    bool empty() const { return _lengths.empty(); }
    double median() const;
    double longest() const;

private:
    std::vector<double> _lengths;
};

} // namespace bench
