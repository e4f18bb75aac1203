/*
 * Keeps a list of pending head picture lookups, one per image node, and loads the picture once the
 * cache has answered. Each request carries a serial, and the answer finds its request by that
 * serial, so an answer to a replaced or cancelled request is ignored. Nodes are held weakly, and
 * entries whose node has died are dropped on the next update or when their answer arrives.
 */
#include "game/common/avatar_manager.h"

#include <algorithm>
#include <utility>

#include "engine/log.h"
#include "game/common/res_path.h"

AvatarManager::~AvatarManager() {
  for (Request& r : requests_) Abort(r);
}

std::string AvatarManager::GetRoleAvatarPath(std::int64_t role_id) {
  return ResPath::GetRoleHead("role_" + std::to_string(role_id));
}

std::string AvatarManager::GetProfAvatarPath(int prof) { return ResPath::GetRoleHead("prof_" + std::to_string(prof)); }

void AvatarManager::UpdateAvatarImg(engine::ImageView* image, std::int64_t role_id, int prof) {
  if (!image) return;
  // Runs before Find, because erasing from the vector would invalidate the pointer Find returns.
  DropDead();
  Request* r = Find(image);
  if (r) {
    Abort(*r);
  } else {
    requests_.push_back({});
    r = &requests_.back();
    r->image.Reset(image);
  }
  // A fresh serial even for a reused entry: a late answer to the earlier lookup no longer matches
  // anything.
  r->serial = next_serial_++;
  r->prof = prof;
  if (role_id == 0) {
    Lookup(*r, GetProfAvatarPath(prof), false);
  } else {
    Lookup(*r, GetRoleAvatarPath(role_id), true);
  }
}

void AvatarManager::CancelUpdateAvatar(engine::ImageView* image) {
  if (Request* r = Find(image)) Erase(r->serial);
}

// The null check matters because an entry whose node has died would otherwise compare equal to a
// null image.
bool AvatarManager::IsUpdating(const engine::ImageView* image) const {
  return std::any_of(requests_.begin(), requests_.end(),
                     [image](const Request& r) { return image && r.image.Get() == image; });
}

void AvatarManager::Lookup(Request& r, std::string path, bool fall_back) {
  r.cache = engine::SheetCache::Current();
  if (!r.cache) {
    // No cache to ask (a bare test layer): show the picture as it stands.
    engine::ImageView* image = r.image.Get();
    if (image) image->LoadTexture(std::move(path));
    // Destroys the entry `r` refers to, so callers must not use their request after Lookup
    // returns.
    Erase(r.serial);
    return;
  }
  // The callback takes the serial and not a reference, as the vector may move or erase its entries
  // before the answer comes.
  const std::uint64_t serial = r.serial;
  r.handle = r.cache->LookupImageAsync(
      path, [this, serial, path, fall_back](bool ok, engine::Size) { OnLooked(serial, path, ok, fall_back); });
}

void AvatarManager::OnLooked(std::uint64_t serial, const std::string& path, bool ok, bool fall_back) {
  Request* r = FindSerial(serial);
  if (!r) return;
  // The lookup is finished; clearing the handle keeps the later Erase from aborting it.
  r->handle = 0;
  r->cache = nullptr;
  engine::ImageView* image = r->image.Get();
  if (!image) {
    Erase(serial);
    return;
  }
  // Role 42 without a picture goes from role_42 to the default of its profession. That second
  // lookup passes false, so there is one fallback at most, and it keeps the serial, so cancelling
  // still works.
  if (!ok && fall_back) {
    Lookup(*r, GetProfAvatarPath(r->prof), false);
    return;
  }
  // The looked-up picture is known to the cache now, so the node takes it at once.
  engine::RefPtr<engine::ImageView> keep(image);
  // `r` is invalid from here on; the node stays alive through `keep`.
  Erase(serial);
  image->LoadTexture(path);
}

AvatarManager::Request* AvatarManager::Find(const engine::ImageView* image) {
  if (!image) return nullptr;
  for (Request& r : requests_)
    if (r.image.Get() == image) return &r;
  return nullptr;
}

AvatarManager::Request* AvatarManager::FindSerial(std::uint64_t serial) {
  for (Request& r : requests_)
    if (r.serial == serial) return &r;
  return nullptr;
}

void AvatarManager::Abort(Request& r) {
  // A cache replaced since (a restarted layer) has dropped the lookup already.
  if (r.handle && r.cache && r.cache == engine::SheetCache::Current()) r.cache->Abort(r.handle);
  r.handle = 0;
  r.cache = nullptr;
}

void AvatarManager::Erase(std::uint64_t serial) {
  auto it = std::find_if(requests_.begin(), requests_.end(), [serial](const Request& r) { return r.serial == serial; });
  if (it == requests_.end()) return;
  Abort(*it);
  requests_.erase(it);
}

void AvatarManager::DropDead() {
  for (auto it = requests_.begin(); it != requests_.end();) {
    if (it->image.Expired()) {
      Abort(*it);
      it = requests_.erase(it);
    } else {
      ++it;
    }
  }
}
