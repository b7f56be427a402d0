/*
 * Turns the service elements of the configuration into injector mappings. mapServices first maps
 * the default AMF adapters for addresses already in Consts, then walks the elements in order, and
 * at the end warns of expected kinds still without an adapter. Since mapFirst leaves an existing
 * mapping alone, the order decides: preset addresses beat the configuration, and earlier elements
 * beat later ones of the same kind.
 */
#include "fw/components/queuecanvas/ServiceTable.h"

#include "fw/Consts.h"
#include "fw/components/queuecanvas/BFWLoadQueue.h"
#include "fw/core/errors/BFWError.h"
#include "fw/core/services/AMFService.h"
#include "fw/core/services/FakeAMFService.h"
#include "fw/core/services/cloud/AMFCloudService.h"
#include "fw/core/services/cloud/AMFFakeCloudService.h"
#include "fw/core/services/page/FacebookSocialNetworkService.h"
#include "fw/core/services/page/JavaScriptLocalService.h"
#include "fw/core/services/save/CloudSaveService.h"
#include "fw/tools/loggers/Log.h"
#include "fw/tools/text/UtilsString.h"

namespace fw {
namespace {

template <class Interface>
bool isMapped(const Context& context) {
    return context.injector().hasMapping<Interface>();
}

template <class Interface, class Adapter>
void mapFirst(Context& context) {
    if (!isMapped<Interface>(context))
        context.mapSingleton<Interface, Adapter>();
}

void mapCloudSave(Context& context) {
    // A cloud element must therefore stand before the save.cloud element, unless a preset address
    // has mapped the cloud service already. The exception leaves the mappings made so far in
    // place.
    if (!isMapped<ISaveService>(context) && !isMapped<ICloudService>(context))
        throw BFWError("Attention : vous avez déclaré le service save.cloud, mais aucun service cloud n'est déclaré.");
    mapFirst<ISaveService, CloudSaveService>(context);
}

// Names are compared with the lowercased type, so they must be in lower case here: Cloud.AMF finds
// cloud.amf.
constexpr std::pair<std::string_view, void (*)(Context&)> ADAPTERS[] = {
    {"cloud.amf", &mapFirst<ICloudService, AMFCloudService>},
    {"cloud.amf-mobile", &mapFirst<ICloudService, AMFCloudMobileService>},
    {"cloud.amf-fake", &mapFirst<ICloudService, AMFFakeCloudService>},
    {"save.cloud", &mapCloudSave},
    {"remote.amf", &mapFirst<IRemoteService, AMFService>},
    {"remote.amf-mobile", &mapFirst<IRemoteService, AMFMobileService>},
    {"remote.fake", &mapFirst<IRemoteService, FakeAMFService>},
    {"network.facebook", &mapFirst<ISocialNetworkService, FacebookSocialNetworkService>},
    {"local.javascript", &mapFirst<ILocalService, JavaScriptLocalService>},
};

/// The kinds that are warned about when they are left without an adapter.
constexpr std::pair<const char*, bool (*)(const Context&)> EXPECTED_KINDS[] = {
    {"de service local", &isMapped<ILocalService>},
    {"de service réseau social", &isMapped<ISocialNetworkService>},
    {"de service cloud", &isMapped<ICloudService>},
    {"de service distant", &isMapped<IRemoteService>},
};

// Expects a French fragment that begins with "de", to complete the sentence.
void warnUndeclared(const std::string& what) {
    Log::w("Attention : vous n'avez pas déclaré " + what + " dans le fichier " + Consts::FRAMEWORK_CONFIG_XML,
           typeid(BFWLoadQueue));
}

/// An element gives its kind's address even when its type names no adapter.
void takeAddress(const Context& context, const std::string& type, const Xml& service) {
    // Once the kind is mapped its address is fixed, so a later element cannot redirect the adapter
    // that won.
    if (UtilsString::contains(type, "cloud") && !isMapped<ICloudService>(context)) {
        Consts::CLOUD_SERVICE_URL = service.text();
        if (!service.attribute("name").empty())
            Consts::CLOUD_SERVICE_NAME = service.attribute("name");
    }
    if (UtilsString::contains(type, "remote") && !isMapped<IRemoteService>(context))
        Consts::REMOTE_SERVICE_URL = service.text();
}

void mapService(Context& context, const Xml& service) {
    const std::string type = UtilsString::toLowerCase(service.attribute("type"));
    // Must precede the mapping: afterwards isMapped would be true, and the address of the winning
    // element would be ignored.
    takeAddress(context, type, service);
    for (const auto& [name, map] : ADAPTERS) {
        if (name == type)
            map(context);
    }
}

} // namespace

void mapServices(Context& context, const Xml& services) {
    if (!Consts::REMOTE_SERVICE_URL.empty())
        mapFirst<IRemoteService, AMFService>(context);
    if (!Consts::CLOUD_SERVICE_URL.empty())
        mapFirst<ICloudService, AMFCloudService>(context);

    // An empty element gives one general warning in place of one for each kind, even if preset
    // addresses have mapped something.
    if (services.children().empty())
        return warnUndeclared("de service");
    for (const Xml& service : services.children("service"))
        mapService(context, service);
    for (const auto& [kind, mapped] : EXPECTED_KINDS) {
        if (!mapped(context))
            warnUndeclared(kind);
    }
}

} // namespace fw
