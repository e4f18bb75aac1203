#pragma once
// Loads player head images into image nodes and cancels such loads.

class AvatarManager {
 public:
  AvatarManager();
  ~AvatarManager();
  AvatarManager(const AvatarManager&) = delete;
  AvatarManager& operator=(const AvatarManager&) = delete;

  static AvatarManager* Instance;
};
