#pragma once
// Singleton fields of controllers and data models. A second construction logs the class's own
// text; depending on the class, the new object then replaces the first or stays inert.
#include <string_view>

#include "engine/log.h"

enum class SingletonPolicy { ReplaceFirst, KeepFirst };

struct SingletonSlot {
  // True when `self` is now the instance.
  template <class T>
  static bool Claim(T*& instance, T* self, SingletonPolicy policy, std::string_view twice_text) {
    if (instance && instance != self) {
      ErrorLog(twice_text);
      if (policy == SingletonPolicy::KeepFirst) return false;
    }
    instance = self;
    return true;
  }
  // Clears the field only when it still points at `self`.
  template <class T>
  static void Release(T*& instance, const T* self) {
    if (instance == self) instance = nullptr;
  }
};
