/*
 * Turns sprite strips into textures on demand and drops them by room. frame and beginRoom go
 * through load, which decodes a strip, and upload cuts it into frames and tiles that uploadTile
 * fills band by band. Each use stamps the sprite with the current room number; the first endFrame
 * after beginRoom releases those with an older stamp. Mirrored copies hang on their tile and go
 * with it. Pointers handed out by frame and mirrored therefore last only until their sprite is
 * released.
 */
#include "sprite_textures.h"

#include <algorithm>

#include "asset_files.h"
#include "engine/asset_paths.h"
#include "engine/message_text.h"
#include "texture_format.h"

namespace sky::sdl {

namespace {

// Pixels are converted and uploaded this many rows at a time, so a large
// picture never needs a second full-size copy on its way to the renderer.
constexpr int kBandRows = 64;
constexpr int kOpaqueBytes = 4;  // the opaque test reads 32-bit pixels

// Zero or less means no limit on that side: (0, 4096) gives 4096, and (0, 0) stays 0.
int smallestLimit(int a, int b) {
  if (a <= 0) return b;
  if (b <= 0) return a;
  return std::min(a, b);
}

// 0 for a format without alpha, which callers take as nothing to measure.
Uint32 alphaMask(Uint32 format) {
  int bpp = 0;
  Uint32 r = 0, g = 0, b = 0, a = 0;
  SDL_PixelFormatEnumToMasks(format, &bpp, &r, &g, &b, &a);
  return a;
}

// Needs 32-bit pixels and a non-zero mask; with a mask of 0 every pixel would pass.
bool allOpaque(const Uint8* pixels, int pitch, int w, int h, Uint32 mask) {
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(pixels + static_cast<std::ptrdiff_t>(y) * pitch);
    for (int x = 0; x < w; ++x)
      if ((row[x] & mask) != mask) return false;
  }
  return true;
}

// Grows `box` to hold the pixels of the rows [top, top + h) that have some alpha.
void growContent(const Uint8* pixels, int pitch, int w, int h, int top, Uint32 mask, SDL_Rect& box) {
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(pixels + static_cast<std::ptrdiff_t>(y) * pitch);
    int first = 0, end = w;
    while (first < w && (row[first] & mask) == 0) ++first;
    // A clear row adds nothing. Past this point the row has a pixel with alpha, which is what
    // stops the next loop before end reaches 0. With alpha in columns 2 to 5 of 8, first is 2, end
    // is 6 and the line is 4 wide.
    if (first == w) continue;
    while ((row[end - 1] & mask) == 0) --end;
    SDL_Rect line{first, top + y, end - first, 1};
    if (box.w == 0) box = line;
    else SDL_UnionRect(&box, &line, &box);
  }
}

// The tiles of a w x h frame, none with a side above `limit` (0: one tile).
std::vector<SDL_Rect> tileAreas(int w, int h, int limit) {
  // The last column and row take what is left: a 300 x 100 frame with limit 128 gives one row of
  // tiles 128, 128 and 44 wide.
  int tw = limit > 0 ? std::min(w, limit) : w;
  int th = limit > 0 ? std::min(h, limit) : h;
  std::vector<SDL_Rect> areas;
  for (int y = 0; y < h; y += th)
    for (int x = 0; x < w; x += tw) areas.push_back(SDL_Rect{x, y, std::min(tw, w - x), std::min(th, h - y)});
  return areas;
}

// Palettes and colour keys are resolved by SDL's whole-surface conversion.
bool needsWholeConversion(SDL_Surface* s, Uint32 format) {
  // The banded conversion in uploadTile passes on only raw pixels and a format number, so a
  // palette or colour key would be lost there.
  return s->format->format != format && (SDL_ISPIXELFORMAT_INDEXED(s->format->format) || SDL_HasColorKey(s));
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, const sky::Assets& assets,
                               const std::string& assetDir)
    : renderer_(renderer),
      assets_(assets),
      dir_(assetDir),
      format_(preferredTextureFormat(renderer)),
      software_(isSoftwareRenderer(renderer)),
      sprites_(assets.spriteCount()) {
  // If the query fails, maxSide_ stays 0 and frames are not tiled.
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0)
    maxSide_ = smallestLimit(info.max_texture_width, info.max_texture_height);
}

const FramePicture* SpriteTextures::frame(sky::SpriteId id, int frame) {
  if (id < 0 || id >= static_cast<int>(sprites_.size())) return nullptr;
  // The strip is loaded and stamped before the frame number is checked, so even a frame out of
  // range keeps the sprite for this room.
  Loaded& s = load(id);
  s.lastRoom = room_;
  if (frame < 0 || frame >= static_cast<int>(s.frames.size())) return nullptr;
  return &s.frames[frame];
}

void SpriteTextures::beginRoom(const std::vector<sky::SpriteId>& shown) {
  // The number goes up before the stamps are set, so whatever was last used in room 3 is older
  // than room 4 until it is stamped again.
  ++room_;
  for (sky::SpriteId id : shown)
    if (id >= 0 && id < static_cast<int>(sprites_.size())) load(id).lastRoom = room_;
  // The sweep waits for endFrame so that sprites missing from `shown` but drawn in the first frame
  // can stamp themselves and stay.
  sweepDue_ = true;
}

void SpriteTextures::endFrame() {
  if (!sweepDue_) return;
  sweepDue_ = false;
  for (sky::SpriteId id = 0; id < static_cast<int>(sprites_.size()); ++id)
    if (sprites_[id].lastRoom < room_) release(id);
}

void SpriteTextures::reload() {
  for (sky::SpriteId id = 0; id < static_cast<int>(sprites_.size()); ++id) release(id);
}

SDL_Texture* SpriteTextures::mirrored(const FrameTile& tile, SDL_RendererFlip flip) {
  if (flip == SDL_FLIP_NONE) return tile.texture.get();
  // SDL's flips are the bits 1 (horizontal) and 2 (vertical), so 1, 2 and 3 land on slots 0, 1 and
  // 2. No flip has no slot and returned above.
  TextureHandle& copy = tile.mirrored[flip - 1];
  if (copy) return copy.get();
  // A copy that could not be made leaves the slot empty, so the next call tries again.
  copy = software_ ? mirroredPixels(tile, flip) : mirroredByRenderer(tile, flip);
  return copy.get();
}

// The software renderer's textures are streaming (see uploadTile): their
// pixels are copied in mirrored order, which costs a memory copy where SDL's
// own mirrored draw rotates and scales the whole picture.
TextureHandle SpriteTextures::mirroredPixels(const FrameTile& tile, SDL_RendererFlip flip) const {
  const SDL_Rect& a = tile.area;
  // The loop below moves whole 32-bit pixels; other sizes are left to the renderer.
  if (SDL_BYTESPERPIXEL(format_) != kOpaqueBytes) return mirroredByRenderer(tile, flip);
  TextureHandle made(SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, a.w, a.h));
  if (!made) return {};
  void* from = nullptr;
  void* to = nullptr;
  int fromPitch = 0, toPitch = 0;
  if (SDL_LockTexture(tile.texture.get(), nullptr, &from, &fromPitch) != 0) return {};
  if (SDL_LockTexture(made.get(), nullptr, &to, &toPitch) != 0) {
    // The source is already locked here and has to be unlocked on this way out too.
    SDL_UnlockTexture(tile.texture.get());
    return {};
  }
  // The two flips are independent: upDown picks the source row (in a tile 10 high, row 0 comes
  // from row 9), across reverses the pixels within it.
  const bool across = (flip & SDL_FLIP_HORIZONTAL) != 0, upDown = (flip & SDL_FLIP_VERTICAL) != 0;
  for (int y = 0; y < a.h; ++y) {
    const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from) +
                                                     static_cast<std::ptrdiff_t>(upDown ? a.h - 1 - y : y) * fromPitch);
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to) + static_cast<std::ptrdiff_t>(y) * toPitch);
    if (across)
      std::reverse_copy(in, in + a.w, out);
    else
      std::copy(in, in + a.w, out);
  }
  SDL_UnlockTexture(made.get());
  SDL_UnlockTexture(tile.texture.get());
  SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeNearest);
  return made;
}

TextureHandle SpriteTextures::mirroredByRenderer(const FrameTile& tile, SDL_RendererFlip flip) const {
  const SDL_Rect& a = tile.area;
  TextureHandle made(SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, a.w, a.h));
  if (!made) return {};
  // A copy may be asked for in the middle of drawing, so the caller's target and clip are kept and
  // put back.
  SDL_Texture* before = SDL_GetRenderTarget(renderer_);
  SDL_Rect clip{0, 0, 0, 0};
  const bool clipped = SDL_RenderIsClipEnabled(renderer_);
  if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
  SDL_SetRenderTarget(renderer_, made.get());
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_Texture* t = tile.texture.get();
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);  // copy alpha as it is
  // Tint and alpha left from an earlier draw would be baked into the copy. They remain at 255
  // afterwards.
  SDL_SetTextureColorMod(t, 255, 255, 255);
  SDL_SetTextureAlphaMod(t, 255);
  SDL_Rect whole{0, 0, a.w, a.h};
  SDL_RenderCopyEx(renderer_, t, nullptr, &whole, 0, nullptr, flip);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer_, before);
  // The clip applies to the target in force, so it is restored after the target.
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_BLEND);
  if (software_) SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeNearest);
  return made;
}

bool SpriteTextures::loaded(sky::SpriteId id) const {
  return id >= 0 && id < static_cast<int>(sprites_.size()) && !sprites_[id].frames.empty();
}

int SpriteTextures::loadedCount() const {
  return static_cast<int>(std::count_if(sprites_.begin(), sprites_.end(),
                                        [](const Loaded& s) { return !s.frames.empty(); }));
}

std::size_t SpriteTextures::loadedBytes() const {
  std::size_t n = 0;
  for (const Loaded& s : sprites_) n += s.bytes;
  return n;
}

// Can only tighten the limit: after 256, asking for 512 leaves 256. Sprites already loaded keep
// their tiles until they are loaded again.
void SpriteTextures::limitTextureSide(int side) { maxSide_ = smallestLimit(maxSide_, side); }

void SpriteTextures::release(sky::SpriteId id) {
  Loaded& s = sprites_[id];
  s.frames.clear();
  s.bytes = 0;
}

SpriteTextures::Loaded& SpriteTextures::load(sky::SpriteId id) {
  Loaded& s = sprites_[id];
  // Having frames is the only mark of being loaded; release clears them to undo it.
  if (!s.frames.empty()) return s;
  const sky::SpriteInfo& info = assets_.spriteInfo(id);
  SurfaceHandle strip(loadStrip(info, dir_));
  if (needsWholeConversion(strip.get(), format_)) strip.reset(SDL_ConvertSurfaceFormat(strip.get(), format_, 0));
  if (!strip)
    throw sky::AssetError("cannot convert sprite strip " + sky::echoed(sky::spritePath(dir_, info.name)) + ": " +
                          SDL_GetError());
  // upload returns a fresh record with stamp 0, so the old stamp is carried over. If upload
  // throws, the record is untouched and still counts as not loaded.
  long lastRoom = s.lastRoom;
  s = upload(info, strip.get());
  s.lastRoom = lastRoom;
  return s;
}

SpriteTextures::Loaded SpriteTextures::upload(const sky::SpriteInfo& info, SDL_Surface* strip) const {
  if (SDL_MUSTLOCK(strip)) SDL_LockSurface(strip);
  Loaded s;
  const std::vector<SDL_Rect> areas = tileAreas(info.width, info.height, maxSide_);
  for (int f = 0; f < info.frames; ++f) {
    FramePicture picture;
    // Starts true only where alpha can be tested; a tile with a pixel below full alpha turns it
    // off for the whole frame.
    picture.opaque = SDL_BYTESPERPIXEL(format_) == kOpaqueBytes && alphaMask(format_) != 0;
    for (const SDL_Rect& area : areas) {
      // Frames lie side by side in the strip: with frames 64 wide, frame 2 starts at x = 128.
      FrameTile tile = uploadTile(strip, SDL_Rect{f * info.width + area.x, area.y, area.w, area.h}, picture.opaque);
      if (!tile.texture) {
        if (SDL_MUSTLOCK(strip)) SDL_UnlockSurface(strip);
        throw sky::AssetError("cannot make a texture of " + sky::echoed(sky::spritePath(dir_, info.name)) + ": " +
                              SDL_GetError());
      }
      // uploadTile knows only the place in the strip, so the place within the frame is filled in
      // here.
      tile.area = area;
      s.bytes += static_cast<std::size_t>(area.w) * area.h * SDL_BYTESPERPIXEL(format_);
      picture.tiles.push_back(std::move(tile));
    }
    s.frames.push_back(std::move(picture));
  }
  if (SDL_MUSTLOCK(strip)) SDL_UnlockSurface(strip);
  return s;
}

FrameTile SpriteTextures::uploadTile(SDL_Surface* strip, SDL_Rect from, bool& opaque) const {
  // The software renderer keeps a texture's pixels in memory: a streaming
  // one lets the canvas read them where it scales a picture itself.
  const int access = software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
  TextureHandle tex(SDL_CreateTexture(renderer_, format_, access, from.w, from.h));
  if (!tex) return {};
  SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
  if (software_) SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeNearest);
  const Uint32 source = strip->format->format;
  const int bandPitch = from.w * SDL_BYTESPERPIXEL(format_);
  // Left empty when the strip already has the texture's format; the bands are then uploaded
  // straight from the strip.
  std::vector<Uint8> band(source == format_ ? 0 : static_cast<std::size_t>(bandPitch) * kBandRows);
  const Uint32 mask = alphaMask(format_);
  const bool measured = SDL_BYTESPERPIXEL(format_) == kOpaqueBytes && mask != 0;
  // Without a readable alpha channel the whole tile counts as content.
  SDL_Rect content = measured ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{0, 0, from.w, from.h};
  for (int row = 0; row < from.h; row += kBandRows) {
    // A tile 150 rows high goes up in bands of 64, 64 and 22.
    const int rows = std::min(kBandRows, from.h - row);
    const Uint8* pixels = static_cast<const Uint8*>(strip->pixels) +
                          static_cast<std::ptrdiff_t>(from.y + row) * strip->pitch +
                          static_cast<std::ptrdiff_t>(from.x) * strip->format->BytesPerPixel;
    int pitch = strip->pitch;
    if (!band.empty()) {
      // On failure the handle frees the half-filled texture, and the caller sees a tile without
      // one.
      if (SDL_ConvertPixels(from.w, rows, source, pixels, pitch, format_, band.data(), bandPitch) != 0) return {};
      pixels = band.data();
      pitch = bandPitch;
    }
    // Once one band fails the test, later bands and tiles skip it.
    if (opaque) opaque = allOpaque(pixels, pitch, from.w, rows, mask);
    if (measured) growContent(pixels, pitch, from.w, rows, row, mask, content);
    SDL_Rect dst{0, row, from.w, rows};
    if (SDL_UpdateTexture(tex.get(), &dst, pixels, pitch) != 0) return {};
  }
  return FrameTile{std::move(tex), SDL_Rect{}, content};
}

}  // namespace sky::sdl
