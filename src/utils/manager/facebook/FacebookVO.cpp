/*
 * Builds the parameter records that the share and invite delegates pass to the client, with keys
 * fixed here and values read from the fields.
 */
#include "utils/manager/facebook/FacebookVO.h"

namespace utils {

GraphRequestVO::GraphRequestVO(std::string link, std::string name, std::string caption, std::string picture,
                               std::string description, std::string methode)
    : link(std::move(link)), name(std::move(name)), caption(std::move(caption)), picture(std::move(picture)),
      description(std::move(description)), methode(std::move(methode)) {}

// Leaves out methode, which ShareDelegate passes to requestGraph as a separate argument. Empty
// fields are still written.
Value GraphRequestVO::params() const {
    return Value::record(
        {{"link", link}, {"name", name}, {"caption", caption}, {"picture", picture}, {"description", description}});
}

InviteVO::InviteVO(std::string friends, std::string message, std::string data)
    : friends(std::move(friends)), message(std::move(message)), data(std::move(data)) {}

// The friends field goes out under the key "to", and "frictionless" has the same value in each
// invite.
Value InviteVO::params() const {
    return Value::record({{"to", friends}, {"message", message}, {"data", data}, {"frictionless", "1"}});
}

} // namespace utils
