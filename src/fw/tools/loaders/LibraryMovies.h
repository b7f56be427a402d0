#pragma once

#include "fw/Prelude.h"

#include <map>

namespace fw {

/// The key/value parameters that a host hands to the application, or a movie to one that it loads.
using LaunchParameters = std::map<std::string, std::string>;

/// The library movies (modules and sound libraries) that are compiled into the program. A URL only chooses among them
/// by its file name: code is never fetched.
class LibraryMovies {
public:
    static constexpr std::string_view EXTENSION = ".lib";

    /// Makes a movie's root object.
    using Create = std::function<Ref<Object>(const std::string& url, const LaunchParameters& parameters)>;

    /// `fileName` is such as "arcade.lib".
    static void add(const std::string& fileName, Create create);

    /// Null when the URL names no movie.
    static Ref<Object> create(const std::string& url, const LaunchParameters& parameters = {});

    /// Appends the extension to a name that lacks it.
    static std::string fileNameOf(const std::string& name);
};

} // namespace fw
