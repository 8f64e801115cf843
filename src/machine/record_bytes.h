#pragma once
// A compact byte form for the records the history and the trace keep: small numbers in
// one byte, any 64-bit number in at most ten (zigzag, then 7 bits a byte), a text as its
// length and its bytes.

#include <cstdint>
#include <string_view>
#include <vector>

namespace emu {

class RecordWriter {
 public:
  void put_byte(std::uint8_t b) { bytes_.push_back(b); }
  void put_number(std::int64_t value) {
    auto v = (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
    while (v >= 0x80) {
      bytes_.push_back(static_cast<std::uint8_t>(v | 0x80));
      v >>= 7;
    }
    bytes_.push_back(static_cast<std::uint8_t>(v));
  }
  void put_text(std::string_view text) {
    put_number(static_cast<std::int64_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
  }

  std::vector<std::uint8_t>& bytes() { return bytes_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::size_t capacity() const { return bytes_.capacity(); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Reads what a RecordWriter wrote, in the same order.
class RecordReader {
 public:
  RecordReader(const std::uint8_t* p, const std::uint8_t* end) : p_(p), end_(end) {}
  bool done() const { return p_ >= end_; }
  const std::uint8_t* where() const { return p_; }
  std::uint8_t byte() { return *p_++; }
  std::int64_t number() {
    std::uint64_t v = 0;
    for (unsigned shift = 0;; shift += 7) {
      const std::uint8_t b = *p_++;
      v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
      if (b < 0x80) break;
    }
    return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
  }
  std::string_view text() {
    const auto n = static_cast<std::size_t>(number());
    const std::string_view t(reinterpret_cast<const char*>(p_), n);
    p_ += n;
    return t;
  }
  std::uint32_t word32() {
    std::uint32_t v = 0;
    for (unsigned i = 0; i < 4; ++i) v |= std::uint32_t{byte()} << (8 * i);
    return v;
  }
  void skip(std::size_t n) { p_ += n; }

 private:
  const std::uint8_t* p_;
  const std::uint8_t* end_;
};

}  // namespace emu
