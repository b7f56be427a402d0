// What the social network's own dialogs say. Like any service of the device, it brings its translations with it.
#pragma once

namespace platform {

struct SocialWording {
    static constexpr const char* NETWORK = "Burrow";

    const char* language;
    const char* welcome;
    const char* refused;
    /// The network takes no more new names from this connection today.
    const char* noNewName;
    /// Too many tries failed lately, from this connection or at this name.
    const char* tooManyTries;
    const char* name;
    const char* password;
    const char* signIn;
    const char* cancel;
    const char* postTitle;
    const char* post;
    const char* requestTitle;
    const char* send;

    /// In the device's language, or in English.
    static const SocialWording& current();
};

} // namespace platform
