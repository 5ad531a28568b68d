// The process's one GLES2 context for headless runs. Mesa's surfaceless platform needs no
// display server and works as root in CI; llvmpipe is forced (unless the caller chose
// otherwise) so that pixels are the same on every machine.
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "headless/headless.h"

namespace eng::headless {
namespace {

struct EglContext {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  EGLSurface surface = EGL_NO_SURFACE;  // only for the pbuffer fallback
};

// eglGetError also resets the error, so this must be called right after the failing EGL call, and
// once only.
std::string eglErrorText(const char* what) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%s failed (EGL error 0x%04x)", what, eglGetError());
  return buffer;
}

EGLDisplay surfacelessDisplay() {
  // Asking without a display returns the client extensions, or null where EGL doesn't support that
  // query; both null and a missing name send create() to the default display.
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!clientExtensions || !std::strstr(clientExtensions, "EGL_MESA_platform_surfaceless"))
    return EGL_NO_DISPLAY;
  // An extension function isn't sure to be exported by the library, so its address is looked up at
  // run time.
  auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay) return EGL_NO_DISPLAY;
  return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

bool initialise(EGLDisplay display) {
  EGLint major = 0, minor = 0;
  return display != EGL_NO_DISPLAY && eglInitialize(display, &major, &minor);
}

// The sizes are minimums, and the first match is taken. Pbuffer support is asked for even when
// surfaceless, so the same config serves the fallback in create().
EGLConfig chooseConfig(EGLDisplay display) {
  const EGLint attributes[] = {EGL_SURFACE_TYPE,
                               EGL_PBUFFER_BIT,
                               EGL_RENDERABLE_TYPE,
                               EGL_OPENGL_ES2_BIT,
                               EGL_RED_SIZE,
                               8,
                               EGL_GREEN_SIZE,
                               8,
                               EGL_BLUE_SIZE,
                               8,
                               EGL_ALPHA_SIZE,
                               8,
                               EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // eglChooseConfig can succeed and still find nothing, hence the check of the count.
  if (!eglChooseConfig(display, attributes, &config, 1, &count) || count == 0)
    throw std::runtime_error("headless: " + eglErrorText("eglChooseConfig"));
  return config;
}

// Tries the surfaceless display first, then the default one. The environment variable is set
// before any display is opened so that Mesa sees it during setup; its last argument, 0, keeps a
// value the caller has already set.
EglContext create() {
  // Software rendering by default: no GPU in CI, and identical pixels everywhere.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  EglContext egl;
  bool surfaceless = true;
  egl.display = surfacelessDisplay();
  if (!initialise(egl.display)) {
    surfaceless = false;
    egl.display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (!initialise(egl.display))
      throw std::runtime_error("headless: no EGL display (" + eglErrorText("eglInitialize") + ")");
  }
  // eglCreateContext makes a context for the API bound at that moment, so this has to come first.
  if (!eglBindAPI(EGL_OPENGL_ES_API))
    throw std::runtime_error("headless: " + eglErrorText("eglBindAPI"));
  EGLConfig config = chooseConfig(egl.display);
  const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  egl.context = eglCreateContext(egl.display, config, EGL_NO_CONTEXT, contextAttributes);
  if (egl.context == EGL_NO_CONTEXT)
    throw std::runtime_error("headless: " + eglErrorText("eglCreateContext"));
  // The pbuffer is there only to have something to make current. One pixel is enough, because
  // HeadlessPlatform draws into its own framebuffer object.
  if (!surfaceless) {
    const EGLint pbuffer[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
    egl.surface = eglCreatePbufferSurface(egl.display, config, pbuffer);
    if (egl.surface == EGL_NO_SURFACE)
      throw std::runtime_error("headless: " + eglErrorText("eglCreatePbufferSurface"));
  }
  // On the surfaceless path egl.surface is still EGL_NO_SURFACE, and the context becomes current
  // without one.
  if (!eglMakeCurrent(egl.display, egl.surface, egl.surface, egl.context))
    throw std::runtime_error("headless: " + eglErrorText("eglMakeCurrent"));
  return egl;
}

}  // namespace

void ensureGLContext() {
  // Kept until the process ends (never torn down; see the header).
  static EglContext* shared = nullptr;
  if (!shared) {
    // If create() throws, `shared` stays null and the next call tries again from the start.
    shared = new EglContext(create());
    return;
  }
  // The host or other code may have made another context current on this thread; GL calls would
  // then reach the wrong objects, so the shared one is put back.
  if (eglGetCurrentContext() != shared->context)
    eglMakeCurrent(shared->display, shared->surface, shared->surface, shared->context);
}

}  // namespace eng::headless
