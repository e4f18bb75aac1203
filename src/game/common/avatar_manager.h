#pragma once
// Loads player head pictures into image nodes and cancels such loads. A role's own picture is
// "head/role_<role id>" of the head folder; a role without one shows its profession's default
// "head/prof_<prof>". Lookups run through the sheet cache's asynchronous lookup, so nothing
// is read inside the call; one request per node is pending, the newest.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/sheet_cache.h"
#include "engine/widgets.h"
#include "runtime/singleton_slot.h"

class AvatarManager : public Singleton<AvatarManager, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[AvatarManager]:Attempt to create singleton twice!";

  AvatarManager() = default;
  ~AvatarManager();
  AvatarManager(const AvatarManager&) = delete;
  AvatarManager& operator=(const AvatarManager&) = delete;

  // Role id 0 (no role) goes straight to the default picture. A later request for the same
  // node replaces a pending one; a node that dies first is left alone.
  void UpdateAvatarImg(engine::ImageView* image, std::int64_t role_id, int prof);
  // Drops the node's pending request; the node keeps what it shows.
  void CancelUpdateAvatar(engine::ImageView* image);
  bool IsUpdating(const engine::ImageView* image) const;

  static std::string GetRoleAvatarPath(std::int64_t role_id);
  static std::string GetProfAvatarPath(int prof);

 private:
  struct Request {
    engine::WeakRef<engine::ImageView> image;
    std::uint64_t serial = 0;
    engine::SheetCache::Handle handle = 0;
    engine::SheetCache* cache = nullptr;
    int prof = 0;
  };
  // Starts the lookup of path for the request; a picture that is not there falls back to the
  // profession's default when fall_back is set.
  void Lookup(Request& r, std::string path, bool fall_back);
  void OnLooked(std::uint64_t serial, const std::string& path, bool ok, bool fall_back);
  Request* Find(const engine::ImageView* image);
  Request* FindSerial(std::uint64_t serial);
  void Abort(Request& r);
  void Erase(std::uint64_t serial);
  void DropDead();

  std::vector<Request> requests_;
  std::uint64_t next_serial_ = 1;
};
