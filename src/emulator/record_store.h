#pragma once
// Byte records kept newest last in 256 KiB chunks, for the history and the trace: a record
// is added at the new end and taken from either end, with no copy of the others and no
// allocation per record. A record may carry a mark, one bit beside its length, and a weight
// (how many calls it stands for: one, or a whole instruction run in one go).

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <span>

namespace emu {

class RecordStore {
 public:
  using Record = std::span<const std::uint8_t>;

  std::size_t size() const { return lengths_.size(); }
  bool empty() const { return lengths_.empty(); }
  void clear();
  // The memory the records hold.
  std::size_t memory_bytes() const {
    return chunk_bytes_ + lengths_.size() * sizeof(std::uint32_t);
  }

  // The longest instruction a record may stand for.
  static constexpr std::uint32_t kMaxWeight = 2048;

  void push(Record record, bool mark = false, std::uint32_t weight = 1) {
    assert(record.size() <= kLength && weight >= 1 && weight <= kMaxWeight);
    if (chunks_.empty() || chunks_.back().capacity - chunks_.back().used < record.size())
      add_chunk(record.size());
    Chunk& chunk = chunks_.back();
    if (!record.empty()) std::memcpy(chunk.data.get() + chunk.used, record.data(), record.size());
    chunk.used += record.size();
    lengths_.push_back(static_cast<std::uint32_t>(record.size()) | ((weight - 1) << kWeightShift) |
                       (mark ? kMark : 0));
  }
  Record newest() const;
  // The mark and the weight of record `i`, counted from the oldest.
  bool marked(std::size_t i) const { return (lengths_[i] & kMark) != 0; }
  std::uint32_t weight(std::size_t i) const { return weight_of(lengths_[i]); }
  std::uint32_t newest_weight() const { return weight_of(lengths_.back()); }
  std::uint32_t oldest_weight() const { return weight_of(lengths_.front()); }
  void pop_newest();
  void pop_oldest();

  // Calls `visit(record)` for each record, oldest first.
  template <class Visit>
  void for_each(Visit&& visit) const {
    std::size_t chunk = 0;
    std::size_t offset = front_offset_;
    for (const std::uint32_t entry : lengths_) {
      const std::uint32_t length = entry & kLength;
      if (offset == chunks_[chunk].used) {
        ++chunk;
        offset = 0;
      }
      visit(Record(chunks_[chunk].data.get() + offset, length));
      offset += length;
    }
  }

  // Calls `visit(record, weight)` for each record, newest first, until it returns false.
  template <class Visit>
  void for_each_newest_first(Visit&& visit) const {
    if (lengths_.empty()) return;
    std::size_t chunk = chunks_.size() - 1;
    std::size_t end = chunks_[chunk].used;
    for (auto it = lengths_.rbegin(); it != lengths_.rend(); ++it) {
      const std::uint32_t length = *it & kLength;
      if (end == 0) end = chunks_[--chunk].used;
      end -= length;
      if (!visit(Record(chunks_[chunk].data.get() + end, length), weight_of(*it))) return;
    }
  }

 private:
  // An entry: the mark in bit 31, the weight less one in bits 20-30, the length below.
  static constexpr std::uint32_t kMark = 0x80000000u;
  static constexpr unsigned kWeightShift = 20;
  static constexpr std::uint32_t kLength = (1u << kWeightShift) - 1;
  static std::uint32_t length(std::uint32_t entry) { return entry & kLength; }
  static std::uint32_t weight_of(std::uint32_t entry) {
    return ((entry & ~kMark) >> kWeightShift) + 1;
  }

  // Records, never split between chunks; a chunk is filled from its start and never grows.
  struct Chunk {
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t used = 0;
    std::size_t capacity = 0;
  };
  void add_chunk(std::size_t at_least);
  void drop_chunk(Chunk& chunk);

  std::deque<Chunk> chunks_;
  std::size_t front_offset_ = 0;       // the oldest record in chunks_.front()
  std::deque<std::uint32_t> lengths_;  // each record's length and mark, oldest first
  std::size_t chunk_bytes_ = 0;  // spare_'s included
  // A chunk the oldest records left, kept for the next one: a full history that keeps
  // dropping its oldest calls does not give its memory back and take it again each time.
  Chunk spare_;
};

}  // namespace emu
