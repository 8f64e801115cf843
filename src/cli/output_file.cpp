/*
 * A buffered streambuf over a file descriptor. overflow and sync both drain the buffer through
 * write_buffer, which keeps the first write error it meets. output_lost then reads that error to
 * explain why a stream went bad.
 */
#include "cli/output_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace emu::cli {

bool OutputFile::write_buffer() {
  const char* next = pbase();
  // Writes until the buffer is drained. EINTR is retried, and a write of zero bytes counts as a
  // failure. Once error_ is set, no further write is tried.
  while (next < pptr() && error_.empty()) {
    const ssize_t n = ::write(fd_, next, static_cast<std::size_t>(pptr() - next));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      error_ = n < 0 ? std::strerror(errno) : "nothing was written";
    else
      next += n;
  }
  // What failed is dropped: the replay ends on the error anyway.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return error_.empty();
}

OutputFile::int_type OutputFile::overflow(int_type c) {
  // Returning eof makes the ostream mark itself bad, which output_lost then sees.
  if (!write_buffer()) return traits_type::eof();
  // An eof argument only asks for a flush, so nothing is stored.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int OutputFile::sync() { return write_buffer() ? 0 : -1; }

bool output_lost(const std::ostream& out, std::ostream& err) {
  if (out) return false;
  const auto* file = dynamic_cast<const OutputFile*>(out.rdbuf());
  err << "emu8088-cli: cannot write output: "
      << (file && !file->error().empty() ? file->error() : std::string("write failed")) << '\n';
  return true;
}

}  // namespace emu::cli
