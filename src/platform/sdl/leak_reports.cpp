#include "leak_reports.h"

#if defined(__SANITIZE_ADDRESS__)
#define SKYDUEL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SKYDUEL_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef SKYDUEL_ADDRESS_SANITIZER
#include <dlfcn.h>
#include <link.h>
#endif

namespace sky::sdl {

void keepLoadedLibrariesForLeakReports() {
#ifdef SKYDUEL_ADDRESS_SANITIZER
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void*) {
        // A library already loaded is marked never to be unloaded; nothing new is loaded.
        if (library->dlpi_name && *library->dlpi_name)
          dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
#endif
}

}  // namespace sky::sdl
