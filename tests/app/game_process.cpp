#include "app/game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace skytest {

namespace {

// A generous guard against a run that never ends; no run here takes seconds.
constexpr auto kHangGuard = std::chrono::seconds(120);
constexpr auto kPoll = std::chrono::milliseconds(5);

std::vector<std::string> environment(const GameEnv& env) {
  std::vector<std::string> out;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    std::string name = entry.substr(0, entry.find('='));
    bool dropped = env.set.count(name) > 0;
    for (const std::string& u : env.unset) dropped = dropped || u == name;
    if (!dropped) out.push_back(entry);
  }
  for (const auto& [name, value] : env.set) out.push_back(name + "=" + value);
  return out;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

int spawn(const std::vector<std::string>& args, const GameEnv& env, const std::string& errPath) {
  std::vector<std::string> argv{SKYDUEL_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<std::string> envp = environment(env);
  auto argvp = pointers(argv), envpp = pointers(envp);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  int failed = posix_spawn(&pid, argv[0].c_str(), &files, nullptr, argvp.data(), envpp.data());
  posix_spawn_file_actions_destroy(&files);
  return failed ? -1 : pid;
}

// The largest resident size of the running game so far (0 once it has ended).
long peakResidentKiB(int pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

long ownPeakKiB() {
  rusage own{};
  getrusage(RUSAGE_SELF, &own);
  return own.ru_maxrss;
}

}  // namespace

std::string fileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> words(const std::string& args) {
  std::vector<std::string> out;
  std::istringstream in(args);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

GameEnv windowedWithoutDisplay() {
  return {{{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}}, {}};
}

GameRun runGame(const std::vector<std::string>& args, const std::filesystem::path& stderrFile,
                const GameEnv& env, long memoryBoundKiB) {
  GameRun r;
  const int pid = spawn(args, env, stderrFile.string());
  if (pid < 0) return r;
  // The child shares this process's memory until it starts the game, so its
  // ru_maxrss is at least this process's own peak: it tells the game's peak
  // only when it is higher (a sanitizer build of the tests alone passes the
  // bounds). Below that, the polled high-water mark tells it.
  const long testPeakKiB = ownPeakKiB();
  const auto deadline = std::chrono::steady_clock::now() + kHangGuard;
  int raw = 0;
  rusage usage{};
  while (wait4(pid, &raw, WNOHANG, &usage) == 0) {
    const long rss = peakResidentKiB(pid);
    r.peakKiB = std::max(r.peakKiB, rss);
    r.grewPastBound = r.grewPastBound || rss > memoryBoundKiB;
    r.hung = std::chrono::steady_clock::now() > deadline;
    if (r.grewPastBound || r.hung) {
      kill(pid, SIGKILL);
      wait4(pid, &raw, 0, &usage);
      break;
    }
    std::this_thread::sleep_for(kPoll);
  }
  if (usage.ru_maxrss > testPeakKiB) r.peakKiB = std::max(r.peakKiB, usage.ru_maxrss);
  r.grewPastBound = r.grewPastBound || r.peakKiB > memoryBoundKiB;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.err = fileBytes(stderrFile);
  return r;
}

int startGame(const std::vector<std::string>& args, const GameEnv& env) {
  return spawn(args, env, "/dev/null");
}

}  // namespace skytest
