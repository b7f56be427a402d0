// A folder of saves that nothing else uses, made for one run and removed with it.
#pragma once

#include <filesystem>
#include <string_view>

namespace play {

class ScratchFolder {
public:
    /// Under the system's temporary folder, named after the program that asks.
    explicit ScratchFolder(std::string_view program);
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace play
