/*
 * Shows the preloader from the start, then waits for the stage before installing loggers and
 * booting.
 */
#include "fw/components/queuecanvas/BFWComponentQueueCanvas.h"

#include "fw/Consts.h"
#include "fw/components/queuecanvas/BFWComponentQueueCanvasContext.h"
#include "fw/tools/loggers/Log.h"
#include "fw/tools/loggers/PeekscopeLogger.h"
#include "fw/tools/loggers/TraceLogger.h"

namespace fw {

void BFWComponentQueueCanvas::setUp() {
    Sprite::setUp();
    preloader->setName(BFWAbstractPreloader::NAME);
    addChild(preloader);
    addEventListenerOnce(NodeEvent::ADDED_TO_STAGE, callback(&BFWComponentQueueCanvas::onAddedToStage));
}

void BFWComponentQueueCanvas::tearDown() {
    // The context goes first, while the canvas that serves as its view is still whole.
    destroyAndReset(context);
    Sprite::tearDown();
}

void BFWComponentQueueCanvas::onAddedToStage() {
    // Loggers come before the context, whose set-up already starts the boot and may log.
    onInitializeLoggers();
    onInitializeContext();
}

void BFWComponentQueueCanvas::onInitializeLoggers() {
    if (!Consts::DEBUG)
        return;
    Log::addLogger(std::make_shared<PeekscopeLogger>());
    Log::addLogger(std::make_shared<TraceLogger>());
}

} // namespace fw
