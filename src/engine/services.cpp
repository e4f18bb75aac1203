#include "engine/services.h"

namespace engine {

Services& Services::Get() {
  static Services services;
  return services;
}

}  // namespace engine
