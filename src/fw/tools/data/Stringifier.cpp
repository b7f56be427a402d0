/*
 * Turns objects into text through one replaceable strategy, which starts out as the class-name
 * strategy. Every call to process goes to whichever strategy is set at that moment.
 */
#include "fw/tools/data/Stringifier.h"

#include "platform/ProcessState.h"
#include <cstdlib>
#include <cxxabi.h>

namespace fw {

std::string qualifiedClassName(const std::type_info& type) {
    // __cxa_demangle allocates its result with malloc, so it is released with free. It gives null
    // on failure, and the raw type name serves instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      &std::free);
    return name ? name.get() : type.name();
}

std::string BasicStringifierStrategy::stringify(const StringifierTarget& target) const {
    return qualifiedClassName(target.type);
}

std::string BasicStringifierStrategy::toString() const {
    return Stringifier::process(*this);
}

Ref<StringifierStrategy> Stringifier::strategy = std::make_shared<BasicStringifierStrategy>();

namespace {

// Has to stay below the strategy's definition, since statics in one file are initialised in order.
const bool kept = (platform::ProcessState::keep(Stringifier::strategy), true);

} // namespace

std::string Stringifier::process(const StringifierTarget& target) {
    return strategy->stringify(target);
}

} // namespace fw
