#pragma once

// Mesa's software renderer, loaded the first time an offscreen frame is asked for (a
// screenshot, a test), so that an ordinary start neither loads it nor the compiler library
// it pulls in.
#include <GL/osmesa.h>

namespace gallows::front {

struct OsMesaLibrary {
  OSMesaContext (*create_context_attribs)(const int* attributes, OSMesaContext share) = nullptr;
  void (*destroy_context)(OSMesaContext context) = nullptr;
  GLboolean (*make_current)(OSMesaContext context, void* buffer, GLenum type, GLsizei width,
                            GLsizei height) = nullptr;
  OSMESAproc (*get_proc_address)(const char* name) = nullptr;
};

// The library's entry points, loaded once; nullptr (with an error line naming what is
// missing) when it cannot be loaded.
const OsMesaLibrary* osmesa_library();

}  // namespace gallows::front
