/*
 * Launches the parsed options, or exits with the parser's own status.
 */
#include "launcher.h"
#include "options.h"

int main(int argc, char** argv) {
  int status = 0;
  auto options = sky::app::parseOptions(argc, argv, status);
  if (!options) return status;
  return sky::app::launch(*options);
}
