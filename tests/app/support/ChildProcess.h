#pragma once
// Runs the built program as a user would: in a working folder of the test's
// choosing, with standard output captured in a file there.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class ChildProcess {
public:
  ChildProcess(const std::string& program, const std::vector<std::string>& args,
               const std::filesystem::path& folder);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // A child still running is sent SIGTERM, which the program takes as a
  // close request, and then waited for.
  ~ChildProcess();

  // The exit status, or nothing when the child has not ended within the
  // time or was ended by a signal.
  std::optional<int> wait(std::chrono::seconds timeout);
  bool running();
  void terminate();
  std::string output() const;

private:
  std::filesystem::path outputFile;
  int pid = -1;
  std::optional<int> status;
  bool ended = false;
};

// Runs the program to its end and gives its status and standard output.
struct Finished {
  std::optional<int> status;
  std::string output;
};
Finished runToEnd(const std::string& program, const std::vector<std::string>& args,
                  const std::filesystem::path& folder, std::chrono::seconds timeout);

// The size of the terminal that runInTerminal gives the program.
inline constexpr unsigned short terminalColumns = 80;
inline constexpr unsigned short terminalRows = 24;

// Runs the program to its end on a terminal of its own, terminalColumns x
// terminalRows, as "xterm" and without the environment variables named in
// `unset`; the output is all that the program wrote to the terminal, control
// sequences included.
Finished runInTerminal(const std::string& program, const std::vector<std::string>& args,
                       const std::filesystem::path& folder, std::chrono::seconds timeout,
                       const std::vector<std::string>& unset);
