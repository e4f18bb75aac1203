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

// The base of a class with one live object, reached as T::Instance: the object claims the
// field when it is built and releases it when it is destroyed. T states the text a second
// construction logs:
//   class FooCtrl : public BaseController, public Singleton<FooCtrl, SingletonPolicy::ReplaceFirst> {
//    public:
//     static constexpr std::string_view kTwiceText = "[FooCtrl]:Attempt to create singleton twice!";
//   };
// A KeepFirst class that does work in its constructor skips it when `Instance != this`.
template <class T, SingletonPolicy Policy>
class Singleton {
 public:
  inline static T* Instance = nullptr;

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  // T is not built yet here (and no longer whole in the destructor), so its dynamic type is
  // some base of it; the pointer is only stored and compared, never used.
  __attribute__((no_sanitize("vptr"))) Singleton() {
    SingletonSlot::Claim(Instance, static_cast<T*>(this), Policy, T::kTwiceText);
  }
  __attribute__((no_sanitize("vptr"))) ~Singleton() { SingletonSlot::Release(Instance, static_cast<T*>(this)); }
};
