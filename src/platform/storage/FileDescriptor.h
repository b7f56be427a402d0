// Owns one of the system's file descriptors.
#pragma once

#include <unistd.h>
#include <utility>

namespace platform {

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
    // Leaves -1 behind, so that only one of the two objects closes the descriptor.
    FileDescriptor(FileDescriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    // The old descriptor passes to `other`, whose destructor closes it. Moving an object onto
    // itself changes nothing.
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(_descriptor, other._descriptor);
        return *this;
    }
    ~FileDescriptor() {
        if (*this)
            ::close(_descriptor);
    }

    explicit operator bool() const { return _descriptor >= 0; }
    int get() const { return _descriptor; }

private:
    int _descriptor;
};

} // namespace platform
