#include "emulator/record_store.h"

#include <algorithm>
#include <cassert>

namespace emu {

namespace {

constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

}  // namespace

void RecordStore::clear() {
  chunks_.clear();
  lengths_.clear();
  front_offset_ = 0;
  chunk_bytes_ = 0;
}

std::size_t RecordStore::memory_bytes() const {
  return chunk_bytes_ + lengths_.size() * sizeof(std::uint32_t);
}

void RecordStore::push(Record record, bool mark, std::uint32_t weight) {
  assert(record.size() <= kLength && weight >= 1 && weight <= kMaxWeight);
  if (chunks_.empty() || chunks_.back().size() + record.size() > chunks_.back().capacity()) {
    chunks_.emplace_back();
    chunks_.back().reserve(std::max(kChunkBytes, record.size()));
    chunk_bytes_ += chunks_.back().capacity();
  }
  chunks_.back().insert(chunks_.back().end(), record.begin(), record.end());
  lengths_.push_back(static_cast<std::uint32_t>(record.size()) | ((weight - 1) << kWeightShift) |
                     (mark ? kMark : 0));
}

RecordStore::Record RecordStore::newest() const {
  const std::vector<std::uint8_t>& chunk = chunks_.back();
  const std::uint32_t n = length(lengths_.back());
  return Record(chunk.data() + chunk.size() - n, n);
}

void RecordStore::pop_newest() {
  std::vector<std::uint8_t>& chunk = chunks_.back();
  chunk.resize(chunk.size() - length(lengths_.back()));
  lengths_.pop_back();
  if (chunk.size() == (chunks_.size() == 1 ? front_offset_ : 0)) {
    chunk_bytes_ -= chunk.capacity();
    chunks_.pop_back();
    if (chunks_.empty()) front_offset_ = 0;
  }
}

void RecordStore::pop_oldest() {
  front_offset_ += length(lengths_.front());
  lengths_.pop_front();
  if (front_offset_ == chunks_.front().size()) {
    chunk_bytes_ -= chunks_.front().capacity();
    chunks_.pop_front();
    front_offset_ = 0;
  }
}

}  // namespace emu
