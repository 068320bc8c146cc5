#include "app/front/offscreen/osmesa_library.h"

#include <dlfcn.h>

#include <memory>
#include <string>

#include "platform/core/log.h"

namespace gallows::front {
namespace {

// The runtime name first (what Debian's libosmesa6 installs), then the development link.
constexpr const char* kNames[] = {"libOSMesa.so.8", "libOSMesa.so"};

template <class F>
bool bind(void* handle, const char* name, F& entry) {
  entry = reinterpret_cast<F>(dlsym(handle, name));
  if (!entry) log::error("Mesa's offscreen library has no {}", name);
  return entry != nullptr;
}

std::unique_ptr<OsMesaLibrary> load() {
  void* handle = nullptr;
  std::string failure;
  for (const char* name : kNames) {
    handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (handle) break;
    if (const char* why = dlerror()) failure = why;
  }
  if (!handle) {
    log::error("Mesa's offscreen library cannot be loaded ({}); install libosmesa6", failure);
    return nullptr;
  }
  auto library = std::make_unique<OsMesaLibrary>();
  const bool complete =
      bind(handle, "OSMesaCreateContextAttribs", library->create_context_attribs) &&
      bind(handle, "OSMesaDestroyContext", library->destroy_context) &&
      bind(handle, "OSMesaMakeCurrent", library->make_current) &&
      bind(handle, "OSMesaGetProcAddress", library->get_proc_address);
  // The library stays loaded for the rest of the run: contexts and GL entry points live in it.
  return complete ? std::move(library) : nullptr;
}

}  // namespace

const OsMesaLibrary* osmesa_library() {
  static const std::unique_ptr<OsMesaLibrary> library = load();
  return library.get();
}

}  // namespace gallows::front
