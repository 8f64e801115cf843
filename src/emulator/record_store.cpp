/*
 * Chunk bookkeeping for RecordStore: a new chunk is taken from the spare when it is big enough,
 * else allocated at 256 KiB or more; a chunk emptied from either end becomes the spare or has its
 * bytes taken off chunk_bytes_.
 */
#include "emulator/record_store.h"

#include <algorithm>

namespace emu {

namespace {

constexpr std::size_t kChunkBytes = std::size_t{256} << 10;

}  // namespace

void RecordStore::clear() {
  chunks_.clear();
  spare_ = Chunk{};
  lengths_.clear();
  front_offset_ = 0;
  chunk_bytes_ = 0;
}

void RecordStore::add_chunk(std::size_t at_least) {
  // The spare only ever has kChunkBytes and is already counted in chunk_bytes_, so reusing it
  // leaves the total as it is.
  if (spare_.capacity >= at_least) {
    spare_.used = 0;
    chunks_.push_back(std::move(spare_));
    spare_ = Chunk{};
    return;
  }
  const std::size_t capacity = std::max(kChunkBytes, at_least);
  // Left unset, as make_unique_for_overwrite would (the browser build's library lacks it):
  // records are written before they are read.
  chunks_.push_back({std::unique_ptr<std::uint8_t[]>(new std::uint8_t[capacity]), 0, capacity});
  chunk_bytes_ += capacity;
}

void RecordStore::drop_chunk(Chunk& chunk) {
  // Only one standard-size chunk is kept; any other is freed, with its bytes taken off the total.
  if (spare_.capacity == 0 && chunk.capacity == kChunkBytes) {
    spare_ = std::move(chunk);
  } else {
    chunk_bytes_ -= chunk.capacity;
  }
}

RecordStore::Record RecordStore::newest() const {
  const Chunk& chunk = chunks_.back();
  const std::uint32_t n = length(lengths_.back());
  return Record(chunk.data.get() + chunk.used - n, n);
}

void RecordStore::pop_newest() {
  Chunk& chunk = chunks_.back();
  chunk.used -= length(lengths_.back());
  lengths_.pop_back();
  // A sole chunk is empty once used falls back to front_offset_, where its oldest record starts;
  // for example, offset 40 and used 40.
  if (chunk.used == (chunks_.size() == 1 ? front_offset_ : 0)) {
    drop_chunk(chunk);
    chunks_.pop_back();
    if (chunks_.empty()) front_offset_ = 0;
  }
}

void RecordStore::pop_oldest() {
  front_offset_ += length(lengths_.front());
  lengths_.pop_front();
  if (front_offset_ == chunks_.front().used) {
    drop_chunk(chunks_.front());
    chunks_.pop_front();
    front_offset_ = 0;
  }
}

}  // namespace emu
