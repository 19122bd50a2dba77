// assetgen: reads the asset manifest and writes every sprite sheet (PNG),
// sound and music track (WAV) and font it lists into an asset folder, plus
// the header of checked asset names. The same manifest gives the same bytes.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "art.h"
#include "asset_names.h"
#include "engine/asset_paths.h"
#include "engine/manifest.h"
#include "png_writer.h"
#include "synth.h"
#include "wav_writer.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kManifestFile = "manifest.json";

// An empty `out` or `names` switches that output off in main. hardware_concurrency may return 0,
// so the max keeps at least one worker.
struct Options {
  std::string manifest;
  std::string out;
  std::string names;
  std::vector<std::string> fontDirs;
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
};

// The file is read twice: the runtime loader's result is dropped, and the raw JSON parsed here is
// what the generators use.
json readManifest(const std::string& path) {
  sky::Assets checked;
  sky::loadManifest(path, checked);  // the runtime's own rules, so both agree
  std::ifstream in(path, std::ios::binary);
  return json::parse(in);
}

// Folders are tried in the order given, so the first one holding the file wins.
std::string findFont(const std::string& source, const std::vector<std::string>& dirs) {
  for (const std::string& dir : dirs)
    if (fs::exists(fs::path(dir) / source)) return (fs::path(dir) / source).string();
  throw std::runtime_error("font file '" + source + "' not found in the font folders");
}

// Builds one closure per sprite, sound and font but runs none of them. The closures keep
// references into `m` and `o`, so both must outlive the run; main holds them as locals until
// runAll has joined its threads.
std::vector<std::function<void()>> tasks(const json& m, const Options& o) {
  std::vector<std::function<void()>> out;
  // Static, because the closures still refer to it after this function has returned.
  static const json kNoPalettes = json::object();
  const json& palettes = m.contains("palettes") ? m.at("palettes") : kNoPalettes;
  for (const json& e : m.at("sprites"))
    out.push_back([&e, &palettes, &o] {
      assetgen::writePng(sky::spritePath(o.out, e.at("name").get<std::string>()), assetgen::renderSprite(e, palettes));
    });
  for (const json& e : m.at("sounds"))
    out.push_back([&e, &o] { assetgen::writeWav(sky::soundPath(o.out, e.at("name").get<std::string>()), assetgen::renderSound(e)); });
  for (const json& e : m.at("fonts"))
    out.push_back([&e, &o] {
      fs::copy_file(findFont(e.at("source").get<std::string>(), o.fontDirs),
                    sky::fontPath(o.out, e.at("name").get<std::string>()), fs::copy_options::overwrite_existing);
    });
  return out;
}

// Runs every task on `jobs` threads; returns the first error, if any.
std::string runAll(const std::vector<std::function<void()>>& work, unsigned jobs) {
  std::atomic<size_t> next{0};
  std::mutex lock;
  std::string firstError;
  auto worker = [&] {
    // The atomic increment hands each index to exactly one worker, so no task runs twice and a
    // thread that finishes early simply takes the next one.
    for (size_t i; (i = next++) < work.size();) {
      // An exception leaving a thread's function would end the process, so it is caught here. The
      // worker then carries on, and one failed asset does not stop the others.
      try {
        work[i]();
      } catch (const std::exception& e) {
        std::lock_guard<std::mutex> guard(lock);
        // First means first to take the lock, not first in the manifest, so with several failures
        // the one reported can vary between runs.
        if (firstError.empty()) firstError = e.what();
      }
    }
  };
  std::vector<std::thread> threads;
  for (unsigned j = 0; j < jobs; ++j) threads.emplace_back(worker);
  // The joins must come before firstError is read without the lock, and before the locals the
  // workers refer to go away.
  for (auto& t : threads) t.join();
  return firstError;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  CLI::App app{"Generates Skyduel's sprites, sounds, music and fonts from the asset manifest"};
  app.add_option("--manifest", o.manifest, "the asset manifest")->required();
  app.add_option("--out", o.out, "asset folder to write (sprites/, sounds/, fonts/)");
  app.add_option("--names", o.names, "header of checked asset names to write");
  app.add_option("--font-dir", o.fontDirs, "folder to find font files in (repeatable)");
  app.add_option("--jobs", o.jobs, "threads")->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);
  try {
    json manifest = readManifest(o.manifest);
    if (!o.names.empty()) {
      // A bare file name has an empty parent path, so there is no folder to create.
      if (fs::path(o.names).has_parent_path()) fs::create_directories(fs::path(o.names).parent_path());
      assetgen::writeIfChanged(o.names, assetgen::assetNamesHeader(manifest));
    }
    if (!o.out.empty()) {
      // The folders must exist before the tasks start, since writePng opens its file without
      // creating any.
      for (const char* sub : {"sprites", "sounds", "fonts"}) fs::create_directories(fs::path(o.out) / sub);
      std::string error = runAll(tasks(manifest, o), o.jobs);
      // Throwing here skips the manifest copy below, so that copy is made only after every task
      // has succeeded.
      if (!error.empty()) throw std::runtime_error(error);
      // The game reads the manifest from its asset folder at start-up.
      fs::copy_file(o.manifest, fs::path(o.out) / kManifestFile, fs::copy_options::overwrite_existing);
    }
  } catch (const std::exception& e) {
    std::cerr << "assetgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
