#pragma once
// A compact byte form for the records the history and the trace keep: small numbers in
// one byte, any 64-bit number in at most ten (zigzag, then 7 bits a byte), a text as its
// length and its bytes.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace emu {

class RecordWriter {
 public:
  void put_byte(std::uint8_t b) {
    make_room(1);
    buffer_[size_++] = b;
  }
  void put_number(std::int64_t value) {
    make_room(kMaxNumberBytes);
    put_number_in_room(value);
  }
  void put_text(std::string_view text) {
    make_room(kMaxNumberBytes + text.size());
    put_number_in_room(static_cast<std::int64_t>(text.size()));
    if (!text.empty()) std::memcpy(buffer_.data() + size_, text.data(), text.size());
    size_ += text.size();
  }
  void put_bytes(std::span<const std::uint8_t> bytes) {
    make_room(bytes.size());
    if (!bytes.empty()) std::memcpy(buffer_.data() + size_, bytes.data(), bytes.size());
    size_ += bytes.size();
  }
  // Writes over a byte already written.
  void set_byte(std::size_t at, std::uint8_t b) { buffer_[at] = b; }

  std::span<const std::uint8_t> bytes() const { return {buffer_.data(), size_}; }
  std::size_t size() const { return size_; }
  void clear() { size_ = 0; }
  std::size_t capacity() const { return buffer_.size(); }

 private:
  static constexpr std::size_t kMaxNumberBytes = 10;

  // The buffer is kept at its full length and written in place, so a put checks the room
  // once and writes without a check a byte.
  void make_room(std::size_t n) {
    if (buffer_.size() - size_ < n) buffer_.resize(std::max(2 * buffer_.size(), size_ + n + 64));
  }
  void put_number_in_room(std::int64_t value) {
    auto v = (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
    while (v >= 0x80) {
      buffer_[size_++] = static_cast<std::uint8_t>(v | 0x80);
      v >>= 7;
    }
    buffer_[size_++] = static_cast<std::uint8_t>(v);
  }

  std::vector<std::uint8_t> buffer_;
  std::size_t size_ = 0;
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
