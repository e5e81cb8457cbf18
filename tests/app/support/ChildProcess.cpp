/*
 * Starts programs in a given folder and collects their output and exit status in two ways. A child
 * object spawns the program with its standard output going to a file, and polls for its end
 * without blocking. The terminal way forks onto a pseudo-terminal and reads from it until it
 * closes or the time runs out. In both, a status is set only for a normal exit, so a child ended
 * by a signal leaves it empty.
 */
#include "tests/app/support/ChildProcess.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <pty.h>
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
constexpr int childCannotStart = 127;

// The pointers lead into the strings of `words`, which must outlive the result and stay unchanged
// while it is used. The null marks the end of the list for spawn and exec.
std::vector<char*> argumentVector(std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  return argv;
}

// Reads the terminal's side until the child has closed its own (read fails
// with EIO then) or the time is up; true when it was closed in time.
bool readTerminal(int master, std::chrono::steady_clock::time_point deadline, std::string& text) {
  char buffer[4096];
  while (true) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd ready{master, POLLIN, 0};
    // A timeout or an interrupted poll also comes through here; the loop works out the time left
    // afresh and gives up when less than a millisecond remains.
    if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
    const ssize_t count = read(master, buffer, sizeof buffer);
    if (count <= 0) return true;
    text.append(buffer, static_cast<std::size_t>(count));
  }
}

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
  const std::vector<char*> argv = argumentVector(words);
  const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Throwing here means the destructor never runs, so no signal is sent to a pid that was not set.
  if (failed != 0) throw std::runtime_error("cannot start " + program);
}

ChildProcess::~ChildProcess() {
  if (!ended) {
    terminate();
    wait(terminateTimeout);
  }
  if (!ended) {
    // SIGKILL cannot be caught, so the blocking wait after it comes to an end and leaves no
    // zombie.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
}

std::optional<int> ChildProcess::wait(std::chrono::seconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // The child is asked about before the clock, so even a timeout of zero notices one that has
  // already ended.
  while (running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(pollInterval);
  }
  return status;
}

bool ChildProcess::running() {
  if (ended) return false;
  int raw = 0;
  // The result is 0 while the child runs. Once it is the pid, the child is reaped and the system
  // may reuse the number, so `ended` must stop all later waits and signals.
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
  // On a timeout the status stays empty and the output is what was written so far; the child's
  // destructor then ends the program before the caller gets the result.
  finished.status = child.wait(timeout);
  finished.output = child.output();
  return finished;
}

Finished runInTerminal(const std::string& program, const std::vector<std::string>& args,
                       const std::filesystem::path& folder, std::chrono::seconds timeout,
                       const std::vector<std::string>& unset) {
  std::vector<std::string> words = {program};
  words.insert(words.end(), args.begin(), args.end());
  const std::vector<char*> argv = argumentVector(words);
  winsize size{terminalRows, terminalColumns, 0, 0};
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) throw std::runtime_error("cannot open a terminal for " + program);
  if (pid == 0) {
    // _exit ends this copy of the test process without running its exit handlers or flushing its
    // buffers; the parent sees 127 as an ordinary status.
    if (chdir(folder.c_str()) != 0) _exit(childCannotStart);
    for (const std::string& name : unset) unsetenv(name.c_str());
    setenv("TERM", "xterm", 1);
    execv(program.c_str(), argv.data());
    _exit(childCannotStart);
  }
  Finished finished;
  // Reading comes before waiting, because a child that fills the terminal's buffer would block and
  // never end.
  const bool closed =
      readTerminal(master, std::chrono::steady_clock::now() + timeout, finished.output);
  close(master);
  if (!closed) kill(pid, SIGKILL);
  int raw = 0;
  waitpid(pid, &raw, 0);
  if (closed && WIFEXITED(raw)) finished.status = WEXITSTATUS(raw);
  return finished;
}
