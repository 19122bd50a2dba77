#pragma once
// Writes an Image as an 8-bit RGBA PNG (no time stamp or other varying chunk,
// so the same pixels always give the same bytes).
#include <string>

#include "image.h"

namespace assetgen {

void writePng(const std::string& path, const Image& image);

}  // namespace assetgen
