/*
 * Fills the entry-point pointers from the current context and remembers whether that fully
 * succeeded.
 */
#include "app/front/gl/gl_api.h"

#include "platform/core/log.h"

namespace gallows::gl {
namespace {
bool g_loaded = false;
}

// Stops at the first missing name, leaving loaded() false; the list entry GetString is looked up
// as "glGetString".
bool load_gl(ProcLoader loader) {
  g_loaded = false;
#define GALLOWS_GL_LOAD(type, name)                                            \
  name = reinterpret_cast<type>(loader("gl" #name));                           \
  if (name == nullptr) {                                                       \
    log::error("the OpenGL context has no gl{}; nothing can be drawn", #name); \
    return false;                                                              \
  }
  GALLOWS_GL_FUNCTIONS(GALLOWS_GL_LOAD)
#undef GALLOWS_GL_LOAD
  g_loaded = true;
  return true;
}

bool loaded() {
  return g_loaded;
}

}  // namespace gallows::gl
