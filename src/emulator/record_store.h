#pragma once
// Byte records kept newest last in 1 MiB chunks, for the history and the trace: a record
// is added at the new end and taken from either end, with no copy of the others and no
// allocation per record. A record may carry a mark, one bit beside its length.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

namespace emu {

class RecordStore {
 public:
  using Record = std::span<const std::uint8_t>;

  std::size_t size() const { return lengths_.size(); }
  bool empty() const { return lengths_.empty(); }
  void clear();
  // The memory the records hold.
  std::size_t memory_bytes() const;

  void push(Record record, bool mark = false);
  Record newest() const;
  // The mark of record `i`, counted from the oldest.
  bool marked(std::size_t i) const { return (lengths_[i] & kMark) != 0; }
  void pop_newest();
  void pop_oldest();

  // Calls `visit(record)` for each record, oldest first.
  template <class Visit>
  void for_each(Visit&& visit) const {
    std::size_t chunk = 0;
    std::size_t offset = front_offset_;
    for (const std::uint32_t entry : lengths_) {
      const std::uint32_t length = entry & ~kMark;
      if (offset == chunks_[chunk].size()) {
        ++chunk;
        offset = 0;
      }
      visit(Record(chunks_[chunk].data() + offset, length));
      offset += length;
    }
  }

  // Calls `visit(record)` for each record, newest first, until it returns false.
  template <class Visit>
  void for_each_newest_first(Visit&& visit) const {
    if (lengths_.empty()) return;
    std::size_t chunk = chunks_.size() - 1;
    std::size_t end = chunks_[chunk].size();
    for (auto it = lengths_.rbegin(); it != lengths_.rend(); ++it) {
      const std::uint32_t length = *it & ~kMark;
      if (end == 0) end = chunks_[--chunk].size();
      end -= length;
      if (!visit(Record(chunks_[chunk].data() + end, length))) return;
    }
  }

 private:
  static constexpr std::uint32_t kMark = 0x80000000u;
  std::uint32_t length(std::uint32_t entry) const { return entry & ~kMark; }

  std::deque<std::vector<std::uint8_t>> chunks_;  // records, never split between chunks
  std::size_t front_offset_ = 0;                  // the oldest record in chunks_.front()
  std::deque<std::uint32_t> lengths_;             // each record's length and mark, oldest first
  std::size_t chunk_bytes_ = 0;
};

}  // namespace emu
