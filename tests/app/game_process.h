#pragma once
// Runs the skyduel executable as a separate process, without a shell: its exit
// status, what it printed on stderr, and its peak memory. A process that grows
// past the stated bound, or does not end, is killed, so a regression fails the
// test instead of exhausting the machine.
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace skytest {

struct GameRun {
  int status = -1;           // exit status; -1 when killed
  std::string err;           // everything written on stderr
  long peakKiB = 0;          // largest resident size seen
  bool grewPastBound = false;
  bool hung = false;
};

struct GameEnv {
  std::map<std::string, std::string> set;
  std::vector<std::string> unset;
};

// A game with no window: dummy video and sound drivers, chosen explicitly.
GameEnv windowedWithoutDisplay();

// A guard for runs that state no bound of their own: far above any run here,
// the sanitizers' included, and far below what the machine holds.
constexpr long kGuardBoundKiB = 4L * 1024 * 1024;

// Runs SKYDUEL_BINARY with `args`. `memoryBoundKiB` is the resident size the
// process may not pass; `stderrFile` receives stderr.
GameRun runGame(const std::vector<std::string>& args, const std::filesystem::path& stderrFile,
                const GameEnv& env = {}, long memoryBoundKiB = kGuardBoundKiB);

// Starts the game and returns its process id (stdout and stderr to /dev/null).
int startGame(const std::vector<std::string>& args, const GameEnv& env);

// The words of a command line written out with spaces ("--steps 5").
std::vector<std::string> words(const std::string& args);

// The whole of a file's bytes ("" when it is not there).
std::string fileBytes(const std::filesystem::path& p);

}  // namespace skytest
