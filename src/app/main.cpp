#include <cstdio>

#include "app/app.h"
#include "engine/log.h"

int main(int argc, char** argv) {
  AppOptions options;
  options.package_root = CLIENT_ASSETS_DIR;
  if (auto problem = AppOptions::Parse(argc, argv, options)) {
    std::fprintf(stderr, "client: %s\n", problem->c_str());
    return 2;
  }
  if (options.max_frames == 0) options.max_frames = 30;
  App app(options);
  int code = app.Run();
  std::printf("client: %llu frames, %llu restarts, exit %d\n",
              static_cast<unsigned long long>(app.Loop().FrameCount()),
              static_cast<unsigned long long>(app.Restarts()), code);
  return code;
}
