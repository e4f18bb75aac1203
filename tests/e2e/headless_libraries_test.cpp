// The client binary run headless maps no window library; asked for a picture, it loads the
// window module then and writes the frame.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The client started with these arguments, its log lines read as they come.
class RunningClient {
 public:
  explicit RunningClient(std::vector<std::string> args) {
    int out[2];
    if (::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], STDERR_FILENO);
      ::dup2(out[1], STDOUT_FILENO);
      ::close(out[0]);
      ::close(out[1]);
      std::vector<char*> argv{const_cast<char*>(CLIENT_BINARY)};
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(CLIENT_BINARY, argv.data());
      ::_exit(127);
    }
    ::close(out[1]);
    log_ = ::fdopen(out[0], "r");
  }
  ~RunningClient() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (log_) std::fclose(log_);
  }

  // Reads the log until a line holds the text; false when the client's output ended first.
  bool WaitFor(const std::string& text, std::string* seen) {
    char line[4096];
    while (log_ && std::fgets(line, sizeof line, log_)) {
      *seen += line;
      if (std::string(line).find(text) != std::string::npos) return true;
    }
    return false;
  }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  std::FILE* log_ = nullptr;
};

TEST(HeadlessClient, MapsNoWindowLibrary) {
  test_support::TempDir dir;
  RunningClient client({"--headless", "--frames", "600", "--data", (dir.path() / "data").string()});
  ASSERT_GT(client.pid(), 0);
  // The message ids are checked once the app exists, after the backend was chosen.
  std::string seen;
  ASSERT_TRUE(client.WaitFor("message ids checked", &seen)) << seen;
  const std::string maps = ReadAll("/proc/" + std::to_string(client.pid()) + "/maps");
  ASSERT_NE(maps.find("libc.so"), std::string::npos) << maps;
  for (const char* lib : {"libSDL2", "libclient_sdl"}) EXPECT_EQ(maps.find(lib), std::string::npos) << lib;
}

TEST(HeadlessClient, ScreenshotLoadsTheWindowModuleWhenAsked) {
  test_support::TempDir dir;
  const auto shot = dir.path() / "shot.png";
  const auto log = dir.path() / "client.log";
  const std::string cmd = "timeout 120 '" + std::string(CLIENT_BINARY) + "' --headless --screenshot '" + shot.string() +
                          "' --after-frames 2 --data '" + (dir.path() / "data").string() + "' >'" + log.string() +
                          "' 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << ReadAll(log);
  ASSERT_EQ(WEXITSTATUS(status), 0) << ReadAll(log);
  SDL_Surface* png = IMG_Load(shot.string().c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 1136);
  EXPECT_EQ(png->h, 640);
  SDL_FreeSurface(png);
}

}  // namespace
