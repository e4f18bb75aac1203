#pragma once
// A program started with its output (stdout and stderr) on a pipe read line by line; killed at
// the end unless it was waited for. Header only: benchmarks use it too.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace test_support {

class ChildProcess {
 public:
  // args[0] is the program; env entries ("NAME=value") are added to the inherited environment.
  explicit ChildProcess(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    int out[2];
    if (args.empty() || ::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::dup2(out[1], STDERR_FILENO);
      ::close(out[0]);
      ::close(out[1]);
      for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
      std::vector<char*> argv;
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(out[1]);
    if (pid_ < 0) {
      ::close(out[0]);
      return;
    }
    out_ = ::fdopen(out[0], "r");
  }
  ~ChildProcess() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (out_) std::fclose(out_);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }

  // Reads until a line holds the text (what was read goes to *seen); false when the output
  // ended first.
  bool WaitFor(const std::string& text, std::string* seen = nullptr) {
    char line[4096];
    while (out_ && std::fgets(line, sizeof line, out_)) {
      if (seen) *seen += line;
      if (std::string(line).find(text) != std::string::npos) return true;
    }
    return false;
  }

  // Reads the rest and waits for the exit: its code, -1 when it did not exit normally.
  int Wait() {
    if (pid_ <= 0) return -1;
    char line[4096];
    while (out_ && std::fgets(line, sizeof line, out_)) {
    }
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  std::FILE* out_ = nullptr;
};

}  // namespace test_support
