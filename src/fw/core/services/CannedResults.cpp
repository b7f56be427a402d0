/*
 * Looks canned answers up in two steps, first the service by name and then its method, within the
 * configuration that open selected; a miss comes back as a Failure.
 */
#include "fw/core/services/CannedResults.h"

#include "fw/core/services/AMFRequest.h"
#include "fw/tools/loaders/XMLManager.h"
#include "fw/tools/loggers/Log.h"
#include "platform/data/Strings.h"

namespace fw {

void CannedResults::open(const std::string& configId) {
    // An entry that holds no xml, such as a csv, counts as not found.
    if (const auto found = XMLManager::CONFIGS.find(configId);
        found != XMLManager::CONFIGS.end() && found->second.xml) {
        _xml = found->second.xml;
        return;
    }
    Log::d(errorRecord("Le fichier " + configId +
                       " est introuvable dans les fichiers de configuration au sein du XMLManager."),
           this);
}

Result<Xml> CannedResults::find(const std::string& qualifiedMethod) const {
    auto names = split(qualifiedMethod, ".");
    // Guarantees two names: Shop.getPrices.x is cut to Shop and getPrices, while Shop alone gets
    // an empty method name instead of an access past the end.
    names.resize(2);
    const Xml service = _xml.childWith("service", "name", names[0]);
    if (!service)
        return Failure{"Le service " + names[0] + " n'existe pas."};
    const Xml method = service.childWith("method", "name", names[1]);
    if (!method)
        return Failure{"La méthode " + names[1] + " n'existe pas."};
    return method;
}

} // namespace fw
