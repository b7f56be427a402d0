#include "server/gateway/SlowWork.h"

namespace server {

bool SlowWork::offerJob(const std::string& address, std::function<void(SlowWork&)> start) {
    Queue& queue = _addresses[address];
    if (!queue.running) {
        queue.running = true;
        start(*this);
        return true;
    }
    if (queue.waiting.size() >= WAITING_PER_ADDRESS)
        return false;
    queue.waiting.push_back(std::move(start));
    return true;
}

void SlowWork::finished(const std::string& address) {
    const auto found = _addresses.find(address);
    if (found == _addresses.end())
        return;
    Queue& queue = found->second;
    if (queue.waiting.empty()) {
        _addresses.erase(found);
        return;
    }
    const std::function<void(SlowWork&)> next = std::move(queue.waiting.front());
    queue.waiting.pop_front();
    next(*this);
}

} // namespace server
