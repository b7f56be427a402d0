#pragma once

#include "fw/components/queuecanvas/BFWAbstractPreloader.h"
#include "fw/tools/loaders/LibraryMovies.h"

namespace fw {

class BFWComponentQueueCanvasContext;

/// The base of an application's document class. It holds the preloader and, the first time it reaches a stage,
/// installs the loggers and lets the application make its boot context.
class BFWComponentQueueCanvas : public Sprite {
public:
    explicit BFWComponentQueueCanvas(Ref<BFWAbstractPreloader> preloader) : preloader(std::move(preloader)) {}

    /// What an embedding host hands over, before the canvas reaches the stage.
    const std::optional<LaunchParameters>& embeddingParameters() const { return _embeddingParameters; }
    void setEmbeddingParameters(LaunchParameters parameters) { _embeddingParameters = std::move(parameters); }

protected:
    void setUp() override;
    void tearDown() override;

    /// Installs the remote and the trace logger when `Consts::DEBUG` is on.
    virtual void onInitializeLoggers();
    /// An override makes the boot context, with the canvas as its view, and stores it in `context`.
    virtual void onInitializeContext() {}

    Ref<BFWComponentQueueCanvasContext> context;
    Ref<BFWAbstractPreloader> preloader;

private:
    void onAddedToStage();

    std::optional<LaunchParameters> _embeddingParameters;
};

} // namespace fw
