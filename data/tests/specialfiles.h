#pragma once
// Things other than a regular file, made where a test wants one of the program's files.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

inline void makefifo(const std::filesystem::path& p) {
  ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0) << p;
}

// A Unix socket bound at `p`, which stays after its process is gone. Bound by a child that
// moves into p's folder, since a socket's address holds at most 107 bytes and a test
// folder's path may be longer.
inline void makesocket(const std::filesystem::path& p) {
  const std::string name = p.filename().string();
  ASSERT_LT(name.size(), sizeof(sockaddr_un{}.sun_path));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = s >= 0 && ::chdir(p.parent_path().c_str()) == 0 &&
                       ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::_exit(bound ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The socket itself is the proof, not the child's exit code: under valgrind a child
  // inherits the parent's error count and exits with valgrind's code.
  ASSERT_TRUE(std::filesystem::is_socket(p)) << "could not bind " << p;
}
