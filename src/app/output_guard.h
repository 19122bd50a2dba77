#pragma once
// The checks on every output before the first step: each can be written
// (its folder is there and writable, it is no folder itself, its .part name
// is free and within the file system's name and path lengths), and none is,
// or leads by a link to, a file the run reads (the input script, the
// settings, any file under the asset folder) or another output, the pictures
// of a --screenshot-every series included. Files are compared by where they
// are (links followed) and by device and inode (hard links).
#include <string>

#include "options.h"

namespace sky::app {

// Throws OutputError "PATH: ..." unless a `what` ("trace") can be written at
// `path`. Creates nothing.
void checkOutputFile(const std::string& path, const std::string& what);

// Every output the options name, for a run on the assets in `assetDir`.
// Throws OutputError naming the output and what it would overwrite.
void checkOutputs(const Options& options, const std::string& assetDir);

}  // namespace sky::app
