#pragma once

#include "fw/Prelude.h"
#include "platform/display/Sprite.h"

namespace fw {

/// What the boot tells the picture that is shown while the application loads.
class IBFWPreloader {
public:
    virtual void show() = 0;
    virtual void hide() = 0;
    /// The framework passes whole values from 0 to 40.
    virtual void update(double progress) = 0;

protected:
    ~IBFWPreloader() = default;
};

/// The base of an application's preloader.
class BFWAbstractPreloader : public Sprite, public IBFWPreloader {
public:
    /// Its name among the canvas's children.
    static constexpr const char* NAME = "preloader";

    void show() override {}
    void hide() override {}
    void update(double) override {}
};

} // namespace fw
