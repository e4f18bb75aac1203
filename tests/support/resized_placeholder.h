/*
 * Swaps one layout table in the config manager for an edited copy and puts the shipped document
 * back on destruction. A missing manager, table or placeholder fails the running test rather than
 * throwing.
 */
#pragma once
// A layout table whose placeholder of one name has another size while the scope lives: windows
// built meanwhile read the changed table; the shipped one comes back at the end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "config/config_manager.h"

class ResizedPlaceholder {
 public:
  ResizedPlaceholder(std::string_view table, std::string_view ph, double w, double h)
      : path_("scripts/gameui/config/" + std::string(table)) {
    EXPECT_TRUE(ConfigManager::Instance);
    if (!ConfigManager::Instance) return;
    shipped_ = ConfigManager::Instance->GetUiConfig(table);
    EXPECT_TRUE(shipped_) << table;
    if (!shipped_) return;
    // A deep copy: the shipped document must stay unchanged, as the destructor puts that same one
    // back.
    nlohmann::json changed = *shipped_;
    const int found = Resize(changed, ph, w, h);
    EXPECT_GT(found, 0) << ph << " in " << table;
    ConfigManager::Instance->Put(path_, std::make_shared<const nlohmann::json>(std::move(changed)));
  }
  ~ResizedPlaceholder() {
    // Null when the constructor gave up early; nothing was replaced then.
    if (ConfigManager::Instance && shipped_) ConfigManager::Instance->Put(path_, shipped_);
  }
  ResizedPlaceholder(const ResizedPlaceholder&) = delete;
  ResizedPlaceholder& operator=(const ResizedPlaceholder&) = delete;

 private:
  // Walks objects and arrays to any depth and resizes every match, so two nodes sharing the name
  // give 2; zero fails the constructor's check.
  static int Resize(nlohmann::json& node, std::string_view ph, double w, double h) {
    int found = 0;
    if (node.is_object()) {
      if (auto it = node.find("name"); it != node.end() && it->is_string() && it->get<std::string>() == ph) {
        node["w"] = w;
        node["h"] = h;
        ++found;
      }
    }
    if (node.is_structured())
      for (auto& child : node) found += Resize(child, ph, w, h);
    return found;
  }

  std::string path_;
  TablePtr shipped_;
};
