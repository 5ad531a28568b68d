// A library that counts glDrawArrays and glDrawElements calls of the whole process. Linked into
// the peer benchmark ahead of the GL libraries, its definitions win for every caller that links
// GL directly (our engine, SFML); SDL fetches GL through eglGetProcAddress from the EGL library
// it is pointed at (SDL_VIDEO_EGL_DRIVER = this library), so that is wrapped too.
#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <dlfcn.h>

#include <atomic>
#include <cstring>

namespace {

using DrawArrays = void (*)(GLenum, GLint, GLsizei);
using DrawElements = void (*)(GLenum, GLsizei, GLenum, const void*);
using GetProc = __eglMustCastToProperFunctionPointerType (*)(const char*);

std::atomic<long> draws{0};
DrawArrays fetchedArrays = nullptr;  // what the real eglGetProcAddress handed out
DrawElements fetchedElements = nullptr;

void countedFetchedArrays(GLenum mode, GLint first, GLsizei count) {
  ++draws;
  fetchedArrays(mode, first, count);
}

void countedFetchedElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
  ++draws;
  fetchedElements(mode, count, type, indices);
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) long wedding_gl_draws() {
  return draws.load();
}

__attribute__((visibility("default"))) void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
  static auto real = reinterpret_cast<DrawArrays>(dlsym(RTLD_NEXT, "glDrawArrays"));
  ++draws;
  real(mode, first, count);
}

__attribute__((visibility("default"))) void glDrawElements(GLenum mode, GLsizei count, GLenum type,
                                                           const void* indices) {
  static auto real = reinterpret_cast<DrawElements>(dlsym(RTLD_NEXT, "glDrawElements"));
  ++draws;
  real(mode, count, type, indices);
}

__attribute__((visibility("default"))) __eglMustCastToProperFunctionPointerType eglGetProcAddress(
    const char* name) {
  static auto real = reinterpret_cast<GetProc>(dlsym(RTLD_NEXT, "eglGetProcAddress"));
  auto proc = real(name);
  if (!proc || !name) return proc;
  if (std::strcmp(name, "glDrawArrays") == 0) {
    fetchedArrays = reinterpret_cast<DrawArrays>(proc);
    return reinterpret_cast<__eglMustCastToProperFunctionPointerType>(countedFetchedArrays);
  }
  if (std::strcmp(name, "glDrawElements") == 0) {
    fetchedElements = reinterpret_cast<DrawElements>(proc);
    return reinterpret_cast<__eglMustCastToProperFunctionPointerType>(countedFetchedElements);
  }
  return proc;
}

}  // extern "C"
