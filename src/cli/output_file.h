#pragma once
// The driver's standard output: written in large pieces straight to the file descriptor,
// and a write the system refuses (a full disk) is kept with its reason, so the replay
// stops on it instead of losing lines without a sign.

#include <array>
#include <ostream>
#include <streambuf>
#include <string>

namespace emu::cli {

class OutputFile : public std::streambuf {
 public:
  explicit OutputFile(int fd) : fd_(fd) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
  ~OutputFile() override { sync(); }
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Why the first write failed; empty while every write succeeded.
  const std::string& error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool write_buffer();

  int fd_;
  std::array<char, 65536> buffer_{};
  std::string error_;
};

// True when `out` could not be written; then `emu8088-cli: cannot write output: REASON`
// goes to `err` (the OutputFile's reason, or a plain one for any other stream).
bool output_lost(const std::ostream& out, std::ostream& err);

}  // namespace emu::cli
