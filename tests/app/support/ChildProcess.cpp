#include "tests/app/support/ChildProcess.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

constexpr auto pollInterval = std::chrono::milliseconds(20);
constexpr auto terminateTimeout = std::chrono::seconds(60);

} // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::filesystem::path& folder)
    : outputFile(folder / "stdout.txt") {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> words = {program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw std::runtime_error("cannot start " + program);
}

ChildProcess::~ChildProcess() {
  if (!ended) {
    terminate();
    wait(terminateTimeout);
  }
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
}

std::optional<int> ChildProcess::wait(std::chrono::seconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(pollInterval);
  }
  return status;
}

bool ChildProcess::running() {
  if (ended) return false;
  int raw = 0;
  if (waitpid(pid, &raw, WNOHANG) != pid) return true;
  ended = true;
  if (WIFEXITED(raw)) status = WEXITSTATUS(raw);
  return false;
}

void ChildProcess::terminate() {
  if (running()) kill(pid, SIGTERM);
}

std::string ChildProcess::output() const {
  std::ifstream in(outputFile);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Finished runToEnd(const std::string& program, const std::vector<std::string>& args,
                  const std::filesystem::path& folder, std::chrono::seconds timeout) {
  ChildProcess child(program, args, folder);
  Finished finished;
  finished.status = child.wait(timeout);
  finished.output = child.output();
  return finished;
}
