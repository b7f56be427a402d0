// The events of the framework's start-up.
#pragma once

#include "fw/Prelude.h"

namespace fw {

/// The steps of the boot. They travel on the boot context's own bus, except APPLICATION_MODULE_READY.
struct BFWEvent {
    static constexpr EventType<> LOAD_APPLICATION_CONFIG{"load_application_config"};
    static constexpr EventType<> APPLICATION_CONFIG_LOADED{"application_config_loaded"};
    static constexpr EventType<> INITIALIZE_CLOUD_SERVICE{"initialize_cloud_service"};
    static constexpr EventType<> INITIALIZE_REMOTE_SERVICE{"initialize_remote_service"};
    /// Sent on the module bus by each module, or by the application, once it is ready.
    static constexpr EventType<> APPLICATION_MODULE_READY{"application_module_ready"};

    static constexpr EventType<> LOAD_APPLICATION_XML{"load_application_xml"};
    static constexpr EventType<> APPLICATION_XML_LOADED{"application_xml_loaded"};
    static constexpr EventType<> LOAD_APPLICATION_SOUNDS{"load_application_sounds"};
    static constexpr EventType<> APPLICATION_SOUNDS_LOADED{"application_sounds_loaded"};
    static constexpr EventType<> LOAD_APPLICATION_MODULES{"load_application_modules"};
    static constexpr EventType<> ALL_APPLICATION_MODULES_LOADED{"all_application_modules_loaded"};
};

/// What all modules are told, on the module bus.
struct BFWApplicationEvent {
    /// The configuration, the queue and the sounds are loaded.
    static constexpr EventType<> INITIALIZE{"initialize"};
    /// Every module is ready.
    static constexpr EventType<> READY{"ready"};

    static constexpr EventType<> START{"start"};
    static constexpr EventType<> PAUSE{"pause"};
    static constexpr EventType<> RESUME{"resume"};
    static constexpr EventType<> END{"end"};
    static constexpr EventType<> RESET{"reset"};
    static constexpr EventType<> MUTE{"mute"};
    static constexpr EventType<> UNMUTE{"unmute"};
    static constexpr EventType<> SHOW_HELP{"show_help"};
    static constexpr EventType<> HIDE_HELP{"hide_help"};
};

/// The start-up queue's news, on the module bus.
struct BFWLoadingEvent {
    /// From 0 to 40.
    static constexpr EventType<int> PROGRESS{"progress"};
    static constexpr EventType<> COMPLETE{"complete"};
};

} // namespace fw
