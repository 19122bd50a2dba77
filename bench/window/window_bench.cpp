// The windowed game as a player meets it, on a virtual display (Xvfb): the
// time from the start to the first picture on the screen, the peak memory
// and the CPU time per second of wall time, in the title menu and in every
// fight, with the renderer SDL picks and with SDL's software renderer; and
// the headless screenshot run. Starfighter and SuperTux, where they are
// installed, run on the same display for comparison, as ratios of medians.
//
// Each program is started --runs times (5), one run at a time; each run lasts
// the warm-up (--warm-up, 10 s: past the peers' intros) and then the CPU
// window (--cpu-seconds, 20 s), over which alone the CPU is counted. Every
// figure is given as min, median and max over the runs. The peak memory is
// the process's high-water mark at the end of the run. With every stage this
// takes about an hour and a half: pick rooms with --rooms.
//
//   skyduel_window_bench [--game PATH] [--runs N] [--warm-up S] [--cpu-seconds S]
//                        [--display :N] [--rooms A,B]
//
// Without Xvfb (and no --display) it says so and exits 0.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/room.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kScreenWidth = 1280, kScreenHeight = 720;
constexpr double kTargetFirstPicture = 0.5;   // s
constexpr double kTargetPeakMb = 150;
constexpr auto kPollPeriod = std::chrono::milliseconds(5);
constexpr int kSampleStride = 7;              // pixels between samples of the screen

std::optional<std::string> findProgram(const std::string& name) {
  if (name.find('/') != std::string::npos) return fs::exists(name) ? std::optional(name) : std::nullopt;
  const char* path = std::getenv("PATH");
  std::stringstream dirs(std::string(path ? path : "") + ":/usr/games:/usr/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    fs::path p = fs::path(dir) / name;
    if (!dir.empty() && access(p.c_str(), X_OK) == 0) return p.string();
  }
  return std::nullopt;
}

// A child process with its own environment additions; killed when it goes.
class Child {
 public:
  Child(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
        bool quiet = true) {
    pid_ = fork();
    if (pid_ != 0) return;
    for (const auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
    if (quiet) {
      int null = open("/dev/null", O_WRONLY);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  ~Child() { stop(); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t pid() const { return pid_; }
  bool running() {
    if (done_) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) finish(status);
    return !done_;
  }
  // Waits for the end; the peak resident memory in MB (from the kernel's count).
  double wait() {
    int status = 0;
    rusage use{};
    if (!done_ && wait4(pid_, &status, 0, &use) == pid_) {
      finish(status);
      peakKb_ = use.ru_maxrss;
    }
    return peakKb_ / 1024.0;
  }
  void stop() {
    if (!running()) return;
    kill(pid_, SIGTERM);
    for (int i = 0; i < 200 && running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (running()) kill(pid_, SIGKILL);
    wait();
  }
  int exitStatus() const { return status_; }

 private:
  void finish(int status) {
    done_ = true;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  pid_t pid_ = -1;
  bool done_ = false;
  int status_ = -1;
  long peakKb_ = 0;
};

// What /proc says about a live process.
struct ProcStats {
  double peakMb = 0;     // VmHWM
  double cpuSeconds = 0; // user + system
};

ProcStats readStats(pid_t pid) {
  ProcStats s;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) s.peakMb = std::atof(line.c_str() + 6) / 1024.0;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::size_t close = text.rfind(')');
  if (close == std::string::npos) return s;
  std::istringstream fields(text.substr(close + 2));
  std::string f;
  long utime = 0, stime = 0;
  for (int i = 3; fields >> f; ++i) {
    if (i == 14) utime = std::atol(f.c_str());
    if (i == 15) {
      stime = std::atol(f.c_str());
      break;
    }
  }
  s.cpuSeconds = double(utime + stime) / sysconf(_SC_CLK_TCK);
  return s;
}

// The virtual display: Xvfb started here, or one given.
class VirtualScreen {
 public:
  explicit VirtualScreen(std::string name) : name_(std::move(name)) { open(); }
  VirtualScreen(const std::string& xvfb, int number) : name_(":" + std::to_string(number)) {
    server_ = std::make_unique<Child>(
        std::vector<std::string>{xvfb, name_, "-screen", "0",
                                 std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24",
                                 "-br", "-nolisten", "tcp"},
        std::map<std::string, std::string>{});
    for (int i = 0; i < 500 && !x_; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      open();
    }
  }
  ~VirtualScreen() {
    if (x_) XCloseDisplay(x_);
  }
  bool ok() const { return x_ != nullptr; }
  const std::string& name() const { return name_; }

  // Anything but black on the screen?
  bool showsPicture() const {
    XImage* img = XGetImage(x_, DefaultRootWindow(x_), 0, 0, kScreenWidth, kScreenHeight, AllPlanes, ZPixmap);
    if (!img) return false;
    bool lit = false;
    for (int y = 0; y < kScreenHeight && !lit; y += kSampleStride)
      for (int x = y % kSampleStride; x < kScreenWidth && !lit; x += kSampleStride)
        lit = (XGetPixel(img, x, y) & 0xFFFFFF) != 0;
    XDestroyImage(img);
    return lit;
  }
  bool cleared() const { return !showsPicture(); }

 private:
  void open() { x_ = XOpenDisplay(name_.c_str()); }
  std::string name_;
  std::unique_ptr<Child> server_;
  ::Display* x_ = nullptr;
};

int freeDisplayNumber() {
  for (int n = 90; n < 200; ++n)
    if (!fs::exists("/tmp/.X" + std::to_string(n) + "-lock") &&
        !fs::exists("/tmp/.X11-unix/X" + std::to_string(n)))
      return n;
  return -1;
}

struct Subject {
  std::string label;     // what is measured
  std::string renderer;  // "picked" or "software"
  std::vector<std::string> argv;
  std::map<std::string, std::string> env;
};

// How each program is run.
struct RunPlan {
  int runs = 5;
  double warmUp = 10;       // s from the start before the CPU is counted
  double cpuSeconds = 20;   // s over which it is counted
};

struct Result {
  double firstPicture = -1;  // s, -1 when none came
  double peakMb = 0;
  double cpuPerSecond = 0;   // CPU-seconds per second over the CPU window
  bool died = false;
};

// One run of the subject.
Result measure(const VirtualScreen& display, const Subject& s, const RunPlan& plan, const fs::path& home) {
  Result r;
  for (int i = 0; i < 200 && !display.cleared(); ++i) std::this_thread::sleep_for(kPollPeriod);
  std::map<std::string, std::string> env = s.env;
  env["DISPLAY"] = display.name();
  env["HOME"] = home.string();
  env["XDG_CONFIG_HOME"] = (home / ".config").string();
  env["XDG_DATA_HOME"] = (home / ".local/share").string();
  env.emplace("SDL_AUDIODRIVER", "dummy");
  auto start = Clock::now();
  Child child(s.argv, env);
  auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  std::optional<ProcStats> windowStart;
  ProcStats last;
  const double end = plan.warmUp + plan.cpuSeconds;
  while (elapsed() < end) {
    if (!child.running()) {
      r.died = true;
      break;
    }
    if (r.firstPicture < 0 && display.showsPicture()) r.firstPicture = elapsed();
    ProcStats now = readStats(child.pid());
    if (now.peakMb > 0) last = now;
    if (!windowStart && elapsed() >= plan.warmUp) windowStart = last;
    std::this_thread::sleep_for(kPollPeriod);
  }
  if (windowStart && !r.died) r.cpuPerSecond = (last.cpuSeconds - windowStart->cpuSeconds) / plan.cpuSeconds;
  r.peakMb = last.peakMb;
  child.stop();
  return r;
}

// One figure over the runs.
struct Spread {
  double min = 0, median = 0, max = 0;
};

Spread spreadOf(std::vector<double> v) {
  if (v.empty()) return {};
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  return {v.front(), median, v.back()};
}

// The runs of one subject.
struct Runs {
  Subject subject;
  std::vector<Result> results;

  Spread figure(double Result::*field) const {
    std::vector<double> v;
    for (const Result& r : results) v.push_back(r.*field);
    return spreadOf(v);
  }
  int died() const {
    return static_cast<int>(std::count_if(results.begin(), results.end(), [](const Result& r) { return r.died; }));
  }
};

// The headless screenshot run: wall time and peak memory.
void headlessScreenshot(const std::string& game, const std::string& room, const fs::path& dir) {
  std::string shot = (dir / "shot.png").string();
  for (bool withShot : {false, true}) {
    std::vector<std::string> argv{game, "--headless", "--room", room, "--steps", "200"};
    if (withShot) argv.insert(argv.end(), {"--screenshot", shot});
    auto start = Clock::now();
    Child child(argv, {});
    double peak = child.wait();
    double wall = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("headless %-12s 200 steps %-16s %6.2f s %7.1f MB%s\n", room.c_str(),
                withShot ? "with --screenshot" : "", wall, peak,
                child.exitStatus() == 0 ? "" : "  (failed)");
  }
}

void printRatio(const char* what, double ours, double theirs) {
  if (theirs > 0) std::printf("    %-22s %.2fx\n", what, ours / theirs);
}

std::string spreadText(const Spread& s, const char* format) {
  char text[64];
  std::snprintf(text, sizeof text, format, s.min, s.median, s.max);
  return text;
}

void report(const std::vector<Runs>& all, const RunPlan& plan) {
  std::printf("\n%d runs each; CPU over %.0f s after a %.0f s warm-up; min / median / max\n", plan.runs,
              plan.cpuSeconds, plan.warmUp);
  std::printf("%-26s %-9s %-22s %-22s %-22s\n", "windowed", "renderer", "first picture s", "peak MB", "CPU s/s");
  for (const Runs& r : all) {
    const Spread picture = r.figure(&Result::firstPicture), peak = r.figure(&Result::peakMb);
    std::printf("%-26s %-9s %-22s %-22s %-22s", r.subject.label.c_str(), r.subject.renderer.c_str(),
                spreadText(picture, "%.3f / %.3f / %.3f").c_str(), spreadText(peak, "%.1f / %.1f / %.1f").c_str(),
                spreadText(r.figure(&Result::cpuPerSecond), "%.3f / %.3f / %.3f").c_str());
    if (r.died()) std::printf("  (%d exited early)", r.died());
    bool ours = r.subject.label.rfind("skyduel", 0) == 0;
    if (ours) {
      bool over = peak.median >= kTargetPeakMb || picture.min < 0 || picture.median > kTargetFirstPicture;
      std::printf("%s", over ? "  MISSES a target" : "");
    }
    std::printf("\n");
  }
  for (const char* peer : {"starfighter", "supertux"}) {
    const Runs* theirs = nullptr;
    for (const Runs& r : all)
      if (r.subject.label == peer) theirs = &r;
    if (!theirs) continue;
    for (const Runs& r : all) {
      if (r.subject.label != "skyduel Menu") continue;
      std::printf("  skyduel Menu (%s) against %s, medians:\n", r.subject.renderer.c_str(), peer);
      printRatio("first picture", r.figure(&Result::firstPicture).median, theirs->figure(&Result::firstPicture).median);
      printRatio("peak memory", r.figure(&Result::peakMb).median, theirs->figure(&Result::peakMb).median);
      printRatio("CPU", r.figure(&Result::cpuPerSecond).median, theirs->figure(&Result::cpuPerSecond).median);
    }
  }
}

std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ','))
    if (!item.empty()) out.push_back(item);
  return out;
}

std::vector<std::string> fightRooms() {
  std::vector<std::string> rooms;
  for (const auto& [name, room] : sky::RoomRegistry::global().all())
    if (name.rfind("Stage", 0) == 0) rooms.push_back(name);
  return rooms;
}

}  // namespace

int main(int argc, char** argv) {
  std::string game = SKYDUEL_GAME, displayName;
  RunPlan plan;
  std::vector<std::string> rooms = fightRooms();
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string key = argv[i], value = argv[i + 1];
    if (key == "--game") game = value;
    else if (key == "--runs") plan.runs = std::max(1, std::atoi(value.c_str()));
    else if (key == "--warm-up") plan.warmUp = std::atof(value.c_str());
    else if (key == "--cpu-seconds") plan.cpuSeconds = std::max(1.0, std::atof(value.c_str()));
    else if (key == "--display") displayName = value;
    else if (key == "--rooms") rooms = split(value);
  }
  fs::path work = fs::temp_directory_path() / ("skyduel-window-bench-" + std::to_string(getpid()));
  fs::create_directories(work);

  headlessScreenshot(game, rooms.empty() ? "StageVesk1" : rooms.front(), work);

  std::optional<std::string> xvfb = findProgram("Xvfb");
  if (displayName.empty() && !xvfb) {
    std::printf("no Xvfb installed and no --display given: the windowed measures are skipped\n");
    fs::remove_all(work);
    return 0;
  }
  std::unique_ptr<VirtualScreen> display = displayName.empty()
                                         ? std::make_unique<VirtualScreen>(*xvfb, freeDisplayNumber())
                                         : std::make_unique<VirtualScreen>(displayName);
  if (!display->ok()) {
    std::printf("cannot open the display %s\n", display->name().c_str());
    return 1;
  }

  std::vector<Subject> subjects;
  for (const char* renderer : {"picked", "software"}) {
    std::map<std::string, std::string> env;
    if (std::string(renderer) == "software") env["SDL_RENDER_DRIVER"] = "software";
    subjects.push_back({"skyduel Menu", renderer, {game, "--windowed"}, env});
    for (const std::string& room : rooms)
      subjects.push_back({"skyduel " + room, renderer, {game, "--windowed", "--room", room}, env});
  }
  if (auto p = findProgram("starfighter")) subjects.push_back({"starfighter", "its own", {*p}, {}});
  if (auto p = findProgram("supertux2")) subjects.push_back({"supertux", "its own", {*p}, {}});

  std::vector<Runs> all;
  int homes = 0;
  for (const Subject& s : subjects) {
    Runs runs{s, {}};
    for (int i = 0; i < plan.runs; ++i) {
      fs::path home = work / ("home" + std::to_string(homes++));
      fs::create_directories(home);
      runs.results.push_back(measure(*display, s, plan, home));
    }
    std::fprintf(stderr, "measured %s (%s)\n", s.label.c_str(), s.renderer.c_str());
    all.push_back(std::move(runs));
  }
  report(all, plan);
  fs::remove_all(work);
  return 0;
}
