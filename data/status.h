#pragma once
// What a lower layer reports upward: success, or a failure with the sentence a user reads
// (it names the file or the thing and what went wrong), the system's error code when one
// caused it, and the file it concerns when there is one. The layer above decides how to
// show it; nothing here shows anything.

#include <filesystem>
#include <string>
#include <utility>

class [[nodiscard]] TStatus {
 public:
  TStatus() = default;  // success
  static TStatus success() { return {}; }
  // REQUIRES: `message` is not empty.
  static TStatus failure(std::string message, int code = 0, std::filesystem::path file = {}) {
    TStatus s;
    s.Message = std::move(message);
    s.Code = code;
    s.File = std::move(file);
    s.Failed = true;
    return s;
  }

  bool ok() const { return !Failed; }
  explicit operator bool() const { return !Failed; }
  // "" on success.
  const std::string& message() const { return Message; }
  // The errno value behind a failure; 0 when none (or on success).
  int code() const { return Code; }
  // The file the failure concerns, as it was named to the call; empty when none.
  const std::filesystem::path& file() const { return File; }
  // The same result, naming `file` where a failure names none yet.
  TStatus concerning(const std::filesystem::path& file) const {
    TStatus s = *this;
    if (s.Failed && s.File.empty()) s.File = file;
    return s;
  }

 private:
  std::string Message;
  int Code = 0;
  std::filesystem::path File;
  bool Failed = false;
};
