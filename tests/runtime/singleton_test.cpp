#include <gtest/gtest.h>

#include <string_view>

#include "engine/log.h"
#include "runtime/singleton_slot.h"

namespace {
// Shaped like a controller: a polymorphic first base, the singleton base second, and a
// constructor and destructor that look at Instance the way the real ones do.
struct Polymorphic {
  virtual ~Polymorphic() = default;
  int base_field = 1;
};

struct Seen {
  bool ctor_is_instance = false;
  bool dtor_is_instance = false;
};

template <SingletonPolicy P>
struct Ctrl : Polymorphic, Singleton<Ctrl<P>, P> {
  using Base = Singleton<Ctrl<P>, P>;
  static constexpr std::string_view kTwiceText = P == SingletonPolicy::KeepFirst
                                                     ? "[KeepCtrl] attempt to create singleton twice!"
                                                     : "[ReplaceCtrl]:Attempt to create singleton twice!";
  explicit Ctrl(Seen& seen) : seen_(seen) { seen_.ctor_is_instance = Base::Instance == this; }
  ~Ctrl() override { seen_.dtor_is_instance = Base::Instance == this; }
  Seen& seen_;
};

// A data model: no other base.
struct Model : Singleton<Model, SingletonPolicy::ReplaceFirst> {
  static constexpr std::string_view kTwiceText = "[Model]:Attempt to create singleton twice!";
};

template <SingletonPolicy P>
void CheckSecondConstruction(bool second_takes_over) {
  using C = Ctrl<P>;
  engine::logging::Capture cap;
  Seen first_seen, second_seen;
  {
    auto* first = new C(first_seen);
    EXPECT_EQ(C::Instance, first);
    EXPECT_TRUE(first_seen.ctor_is_instance);
    EXPECT_EQ(cap.ErrorsContaining("singleton twice"), 0u);
    {
      C second(second_seen);
      EXPECT_EQ(cap.ErrorsContaining(C::kTwiceText), 1u);
      EXPECT_EQ(cap.ErrorsContaining("singleton twice"), 1u);
      EXPECT_EQ(second_seen.ctor_is_instance, second_takes_over);
      EXPECT_EQ(C::Instance, second_takes_over ? &second : first);
    }
    EXPECT_EQ(second_seen.dtor_is_instance, second_takes_over);
    // A replaced first object does not get the field back, and a kept one never lost it.
    EXPECT_EQ(C::Instance, second_takes_over ? nullptr : first);
    delete first;
    EXPECT_EQ(first_seen.dtor_is_instance, !second_takes_over);
  }
  EXPECT_EQ(C::Instance, nullptr);
  EXPECT_EQ(cap.ErrorsContaining("singleton twice"), 1u);
}
}  // namespace

TEST(Singleton, SecondConstructionLogsTheClassTextAndFollowsItsPolicy) {
  {
    SCOPED_TRACE("ReplaceFirst");
    CheckSecondConstruction<SingletonPolicy::ReplaceFirst>(true);
  }
  {
    SCOPED_TRACE("KeepFirst");
    CheckSecondConstruction<SingletonPolicy::KeepFirst>(false);
  }
}

TEST(Singleton, EachClassHasItsOwnFieldAndLifetimeBoundsIt) {
  engine::logging::Capture cap;
  Seen seen;
  {
    Model model;
    Ctrl<SingletonPolicy::ReplaceFirst> ctrl(seen);
    EXPECT_EQ(Model::Instance, &model);
    EXPECT_EQ(Ctrl<SingletonPolicy::ReplaceFirst>::Instance, &ctrl);
    EXPECT_EQ(Ctrl<SingletonPolicy::KeepFirst>::Instance, nullptr);
    // The field points at the whole object, not at the base inside it.
    EXPECT_EQ(Ctrl<SingletonPolicy::ReplaceFirst>::Instance->base_field, 1);
  }
  EXPECT_EQ(Model::Instance, nullptr);
  EXPECT_EQ(Ctrl<SingletonPolicy::ReplaceFirst>::Instance, nullptr);
  {
    Model again;
    EXPECT_EQ(Model::Instance, &again);
  }
  EXPECT_EQ(Model::Instance, nullptr);
  EXPECT_EQ(cap.ErrorsContaining("singleton twice"), 0u);
}
