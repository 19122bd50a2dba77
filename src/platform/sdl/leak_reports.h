#pragma once
// Under AddressSanitizer, the system libraries SDL has loaded (video and GL
// drivers, sound servers) are kept loaded until the process ends, so that a
// leak inside one of them is reported under its library's name, where the
// suppression file of the sanitizer runs (tools/lsan.supp) can name it,
// instead of as an unknown module. Does nothing in other builds.
namespace sky::sdl {

void keepLoadedLibrariesForLeakReports();

}  // namespace sky::sdl
