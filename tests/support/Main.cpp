// Runs a program's tests one after another in one process, each as if it were the first: whatever a test changed of
// the environment, the working folder and the game's process-wide state is put back once it has ended.
#include "platform/ProcessState.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

extern char** environ;

namespace {

std::map<std::string, std::string> environment() {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::size_t equals = text.find('=');
        if (equals != std::string::npos)
            variables.emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    return variables;
}

class AsFound : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        _environment = environment();
        _folder = std::filesystem::current_path();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        std::filesystem::current_path(_folder);
        for (const auto& [name, value] : environment())
            if (!_environment.contains(name))
                unsetenv(name.c_str());
        for (const auto& [name, value] : _environment)
            setenv(name.c_str(), value.c_str(), 1);
        platform::ProcessState::restore();
    }

    std::map<std::string, std::string> _environment;
    std::filesystem::path _folder;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new AsFound);
    return RUN_ALL_TESTS();
}
