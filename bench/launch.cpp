// kelvora-launch PROGRAM: starts PROGRAM and waits for the first line it prints, a steady
// clock reading in nanoseconds, then for its end. Prints "SECONDS PEAK_RSS_KB": the time from
// just before the process was made to that reading, and the process's peak resident memory.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: kelvora-launch PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  int out[2];
  if (pipe(out) != 0) return 1;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid < 0) return 1;
  if (pid == 0) {
    dup2(out[1], 1);
    close(out[0]);
    close(out[1]);
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  close(out[1]);
  std::string line;
  char c;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  // Drain the rest so that the program never blocks on a full pipe.
  char buffer[4096];
  while (read(out[0], buffer, sizeof buffer) > 0) {
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return 1;
  if (line.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "kelvora-launch: %s printed no time of its first frame or failed (status %d)\n",
                 argv[1], status);
    return 1;
  }
  const long long shown = std::atoll(line.c_str());
  const long long begun =
      std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
  std::printf("%.6f %ld\n", (shown - begun) / 1e9, usage.ru_maxrss);
  return 0;
}
