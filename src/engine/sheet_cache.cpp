/*
 * Keeps counted sprite sheets and one global table of their frames, and answers image names from
 * that table first and from image files second. Synchronous and asynchronous loads both end in
 * LoadInto; asynchronous loads and picture lookups wait in pending_ until Update moves them to
 * running_ and calls their completions. File paths pass through FileSystem::Confine before they
 * serve as keys, while frame names are used as given. Release only lowers a count;
 * RemoveUnusedSheets is what erases sheets and their frames.
 */
#include "engine/sheet_cache.h"

#include <nlohmann/json.hpp>

#include "engine/file_system.h"
#include "engine/log.h"

namespace engine {
namespace {
SheetCache* g_cache = nullptr;

// "ui/a.png" gives "ui/a.sheet.json"; a path without the ending just gets ".sheet.json" appended.
std::string DescriptionPath(const std::string& png) {
  std::string base = png;
  if (base.size() > 4 && base.compare(base.size() - 4, 4, ".png") == 0) base.resize(base.size() - 4);
  return base + ".sheet.json";
}

// The caller must have checked that four bytes exist from `at`. Going through unsigned char keeps
// bytes of 0x80 and above from sign-extending into the higher ones; 00 00 01 00 gives 256.
uint32_t BigEndian32(std::string_view b, std::size_t at) {
  return (static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
         (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
         (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3]));
}
}  // namespace

std::optional<Size> PngSizeFromHeader(std::string_view b) {
  static constexpr char kSig[] = "\x89PNG\r\n\x1a\n";
  // The 24 bytes are the signature (8), the chunk length (4), the chunk type (4), then width at 16
  // and height at 20.
  if (b.size() < 24 || b.substr(0, 8) != std::string_view(kSig, 8) || b.substr(12, 4) != "IHDR") return std::nullopt;
  uint32_t w = BigEndian32(b, 16), h = BigEndian32(b, 20);
  // A side of 65536 still passes. The bound also limits the products that SheetBytes later forms
  // from these sizes.
  if (w == 0 || h == 0 || w > 65536 || h > 65536) return std::nullopt;
  return Size(w, h);
}

// Walks the segments from the start marker until a frame header turns up. A segment's length
// counts its own two bytes but not the marker, so one at offset 2 with length 16 is followed by
// the next at 2 + 2 + 16 = 20.
std::optional<Size> JpegSizeFromHeader(std::string_view b) {
  auto byte = [&b](std::size_t at) { return static_cast<unsigned char>(b[at]); };
  if (b.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return std::nullopt;
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (byte(at) != 0xFF) return std::nullopt;
    const unsigned char marker = byte(at + 1);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    const std::size_t length = (static_cast<std::size_t>(byte(at + 2)) << 8) | byte(at + 3);
    if (length < 2) return std::nullopt;
    // Start of frame: every SOFn but DHT (C4), JPG (C8) and DAC (CC).
    const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (sof) {
      // After marker (2), length (2) and precision (1) come height at `at` + 5 and width at `at` +
      // 7, so the last byte read is `at` + 8.
      if (length < 7 || at + 9 > b.size()) return std::nullopt;
      const uint32_t h = (static_cast<uint32_t>(byte(at + 5)) << 8) | byte(at + 6);
      const uint32_t w = (static_cast<uint32_t>(byte(at + 7)) << 8) | byte(at + 8);
      // The format lets a frame header leave its height at zero for a later segment to give; such
      // a file counts as having no known size.
      if (w == 0 || h == 0) return std::nullopt;
      return Size(w, h);
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end, or image data before any frame
    at += 2 + length;
  }
  return std::nullopt;
}

std::optional<Size> ImageSizeFromHeader(std::string_view bytes) {
  if (std::optional<Size> png = PngSizeFromHeader(bytes)) return png;
  return JpegSizeFromHeader(bytes);
}

SheetCache* SheetCache::Current() { return g_cache; }
void SheetCache::SetCurrent(SheetCache* c) { g_cache = c; }

SheetCache::~SheetCache() {
  // Destroying a cache that is not the current one leaves the current one in place.
  if (g_cache == this) g_cache = nullptr;
}

bool SheetCache::LoadInto(const std::string& path) {
  auto it = sheets_.find(path);
  // A cached sheet is not read again, and one that had dropped to zero is in use again from here.
  if (it != sheets_.end()) {
    ++it->second.refs;
    return true;
  }
  FileSystem* fs = FileSystem::Current();
  if (!fs) {
    ErrorLog("SheetCache: no file system for \"", path, "\"");
    return false;
  }
  auto bytes = fs->ReadText(path);
  if (!bytes) {
    ErrorLog("SheetCache: missing sheet \"", path, "\"");
    return false;
  }
  // Sheets must be PNG, whereas LookupImage also takes JPEG files.
  auto size = PngSizeFromHeader(*bytes);
  if (!size) {
    ErrorLog("SheetCache: not a PNG \"", path, "\"");
    return false;
  }
  Sheet sheet;
  sheet.size = *size;
  std::vector<std::pair<std::string, Rect>> frames;
  const std::string desc_path = DescriptionPath(path);
  if (auto text = fs->ReadText(desc_path)) {
    // With exceptions turned off, malformed JSON comes back as a discarded value, tested next.
    // Nothing has been stored in sheets_ or frames_ yet, so failing here leaves the cache as it
    // was.
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
      ErrorLog("SheetCache: bad description \"", desc_path, "\"");
      return false;
    }
    if (auto f = doc.find("frames"); f != doc.end() && f->is_object()) {
      for (auto& [name, value] : f->items()) {
        if (!value.is_object()) continue;
        const nlohmann::json& r = value;
        auto num = [&r](const char* k) {
          auto v = r.find(k);
          // A missing or non-numeric member counts as 0 and the frame is still kept.
          return (v != r.end() && v->is_number()) ? v->get<double>() : 0.0;
        };
        frames.emplace_back(name, Rect(num("x"), num("y"), num("w"), num("h")));
      }
    }
    if (auto a = doc.find("animations"); a != doc.end() && a->is_object()) {
      for (auto& [name, list] : a->items()) {
        if (!list.is_array()) continue;
        std::vector<std::string> names;
        for (auto& e : list)
          if (e.is_string()) names.push_back(e.get<std::string>());
        sheet.animations.emplace(name, std::move(names));
      }
    }
  }
  for (auto& [name, rect] : frames) {
    // Takes the name over from any earlier sheet. The owner's path is stored with the rect so that
    // removal can tell whose frame it is.
    frames_[name] = SheetFrame{path, rect};
    sheet.frame_names.push_back(name);
  }
  sheet.refs = 1;
  sheets_.emplace(path, std::move(sheet));
  return true;
}

bool SheetCache::LoadSync(std::string_view path) {
  auto confined = FileSystem::Confine(path);
  if (!confined) return false;
  return LoadInto(*confined);
}

SheetCache::Handle SheetCache::LoadAsync(std::string_view path, Completion done) {
  // The path is not checked here: one that Confine refuses still gets a handle and completes with
  // ok false in Update.
  Pending p;
  p.handle = next_handle_++;
  p.path = std::string(path);
  p.done = std::move(done);
  pending_.push_back(std::move(p));
  return pending_.back().handle;
}

// Shares the queue and the handle numbers with LoadAsync, so Abort serves both; Update tells them
// apart by whether image_done is filled.
SheetCache::Handle SheetCache::LookupImageAsync(std::string_view path, ImageCompletion done) {
  Pending p;
  p.handle = next_handle_++;
  p.path = std::string(path);
  p.image_done = std::move(done);
  pending_.push_back(std::move(p));
  return pending_.back().handle;
}

// Searches only the batch Update is working through, not pending_.
SheetCache::Pending* SheetCache::FindPending(Handle h) {
  for (auto& p : running_)
    if (p.handle == h) return &p;
  return nullptr;
}

// A waiting entry is erased, but one in the running batch is only marked, because Update goes
// through running_ by index and erasing would shift the entries after it.
void SheetCache::Abort(Handle h) {
  std::erase_if(pending_, [h](const Pending& p) { return p.handle == h; });
  if (Pending* p = FindPending(h)) {
    p->aborted = true;
    p->done = nullptr;
    p->image_done = nullptr;
  }
}

void SheetCache::AbortAll() {
  pending_.clear();
  for (auto& p : running_) {
    p.aborted = true;
    p.done = nullptr;
    p.image_done = nullptr;
  }
}

void SheetCache::Update() {
  // A completion that calls Update again returns here, so the batch is not swapped away under the
  // outer loop.
  if (pending_.empty() || updating_) return;
  updating_ = true;
  // running_ was cleared at the end of the last round, so the swap leaves pending_ empty to
  // collect new requests.
  running_.swap(pending_);
  // Completions may start, abort or release loads; new ones wait for the next Update.
  for (std::size_t i = 0; i < running_.size(); ++i) {
    if (running_[i].aborted) continue;
    running_[i].aborted = true;  // taken: a late Abort of this handle does nothing
    std::string path = running_[i].path;
    if (running_[i].image_done) {
      // Moved to a local so that an Abort or AbortAll made inside the completion does not destroy
      // the function while it runs.
      auto done = std::move(running_[i].image_done);
      ImageLookup look = LookupImage(path);
      done(look.kind != ImageLookup::Kind::Placeholder, look.size);
      continue;
    }
    auto done = std::move(running_[i].done);
    auto confined = FileSystem::Confine(path);
    bool ok = confined && LoadInto(*confined);
    // The completion gets the path as it was requested, not the confined form.
    if (done) done(path, ok);
  }
  running_.clear();
  updating_ = false;
}

void SheetCache::Release(std::string_view path) {
  auto confined = FileSystem::Confine(path);
  if (!confined) return;
  auto it = sheets_.find(*confined);
  // A release too many is logged and changes nothing, which keeps the count from going negative.
  if (it == sheets_.end() || it->second.refs <= 0) {
    ErrorLog("SheetCache: release of a sheet not held \"", *confined, "\"");
    return;
  }
  --it->second.refs;
}

void SheetCache::RemoveUnused() { RemoveUnusedSheets(false); }

void SheetCache::RemoveUnusedAnimations() { RemoveUnusedSheets(true); }

void SheetCache::RemoveUnusedSheets(bool animations_only) {
  for (auto it = sheets_.begin(); it != sheets_.end();) {
    // When only animations are asked for, unused sheets without any stay cached.
    if (it->second.refs > 0 || (animations_only && it->second.animations.empty())) {
      ++it;
      continue;
    }
    for (const auto& name : it->second.frame_names) {
      auto f = frames_.find(name);
      // A later sheet may have taken this name over; the frame then belongs to that sheet and must
      // stay.
      if (f != frames_.end() && f->second.sheet == it->first) frames_.erase(f);
    }
    it = sheets_.erase(it);
  }
}

int SheetCache::RefCount(std::string_view path) const {
  auto confined = FileSystem::Confine(path);
  if (!confined) return 0;
  auto it = sheets_.find(*confined);
  return it == sheets_.end() ? 0 : it->second.refs;
}

bool SheetCache::IsCached(std::string_view path) const {
  auto confined = FileSystem::Confine(path);
  return confined && sheets_.count(*confined) > 0;
}

namespace {
std::size_t SheetBytes(Size size) {
  // Four bytes for each pixel: a 32 by 32 sheet counts as 4096.
  return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4;
}
}  // namespace

std::size_t SheetCache::TotalBytes() const {
  std::size_t total = 0;
  for (const auto& [path, s] : sheets_) total += SheetBytes(s.size);
  return total;
}

std::vector<SheetCache::SheetInfo> SheetCache::List() const {
  std::vector<SheetInfo> out;
  out.reserve(sheets_.size());
  for (const auto& [path, s] : sheets_) out.push_back({path, s.refs, SheetBytes(s.size)});
  return out;
}

// The pointer leads into frames_ and lasts until that frame is erased. Adding other frames does
// not move it, but loading a sheet with the same frame name changes what it points to.
const SheetFrame* SheetCache::FindFrame(std::string_view name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : &it->second;
}

const std::vector<std::string>* SheetCache::FindAnimation(std::string_view sheet_path, std::string_view name) const {
  auto confined = FileSystem::Confine(sheet_path);
  if (!confined) return nullptr;
  auto s = sheets_.find(*confined);
  if (s == sheets_.end()) return nullptr;
  auto a = s->second.animations.find(name);
  return a == s->second.animations.end() ? nullptr : &a->second;
}

ImageLookup SheetCache::LookupImage(std::string_view path) {
  ImageLookup out;
  if (path.empty()) return out;
  // Frames are matched on the raw name before Confine, so a frame named like a file hides that
  // file.
  if (const SheetFrame* f = FindFrame(path)) {
    out.kind = ImageLookup::Kind::Frame;
    out.sheet = f->sheet;
    out.rect = f->rect;
    out.size = f->rect.size;
    return out;
  }
  auto confined = FileSystem::Confine(path);
  if (!confined) return out;
  auto known = file_sizes_.find(*confined);
  // Both outcomes are remembered: sizes in file_sizes_, failures in missing_files_. Each path is
  // therefore read at most once until ForgetMissing clears the failures; known sizes stay.
  if (known == file_sizes_.end()) {
    if (missing_files_.contains(*confined)) return out;
    FileSystem* fs = FileSystem::Current();
    std::optional<std::string> bytes = fs ? fs->ReadText(*confined) : std::nullopt;
    std::optional<Size> size = bytes ? ImageSizeFromHeader(*bytes) : std::nullopt;
    if (!size) {
      missing_files_.insert(*confined);
      return out;
    }
    known = file_sizes_.emplace(*confined, *size).first;
  }
  out.kind = ImageLookup::Kind::File;
  out.sheet = *confined;
  out.size = known->second;
  out.rect = Rect(0, 0, out.size.width, out.size.height);
  return out;
}

}  // namespace engine
