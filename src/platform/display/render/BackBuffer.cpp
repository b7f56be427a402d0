#include "platform/display/render/BackBuffer.h"

#include <EGL/egl.h>

namespace platform {
namespace {

bool isPixelBuffer(EGLDisplay display, EGLSurface surface) {
    EGLint configId = 0;
    EGLint found = 0;
    EGLConfig config = nullptr;
    if (!eglQuerySurface(display, surface, EGL_CONFIG_ID, &configId))
        return false;
    const EGLint wanted[] = {EGL_CONFIG_ID, configId, EGL_NONE};
    EGLint types = 0;
    return eglChooseConfig(display, wanted, &config, 1, &found) && found == 1 &&
           eglGetConfigAttrib(display, config, EGL_SURFACE_TYPE, &types) && (types & EGL_WINDOW_BIT) == 0;
}

} // namespace

bool keepBackBuffer() {
    // Under GLX no EGL context is current, and nothing is promised.
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE)
        return false;
    // A surface that no window can have is a single buffer for drawing unseen, which a swap leaves alone.
    if (isPixelBuffer(display, surface))
        return true;
    EGLint behaviour = 0;
    eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
    return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
}

} // namespace platform
