/*
 * Passes calls to the current host page and registers functions with it. The page is looked up
 * anew on each use, so one that appears or goes between two calls is noticed.
 */
#include "fw/core/services/page/JavaScriptLocalService.h"

#include "fw/tools/loggers/Log.h"

namespace fw {

Value JavaScriptLocalService::call(const std::string& method, const Value::List& arguments) {
    return hasPage() ? HostPage::current->call(method, arguments) : nullptr;
}

void JavaScriptLocalService::addCallback(const std::string& methodName, HostPage::Function functionToCall) {
    if (hasPage())
        HostPage::current->addCallback(methodName, std::move(functionToCall));
}

bool JavaScriptLocalService::hasPage() const {
    if (!HostPage::current)
        Log::d("Le pont vers la page hôte n'est pas disponible.", this);
    return HostPage::current != nullptr;
}

} // namespace fw
