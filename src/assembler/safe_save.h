#pragma once
// Writing a file so that it is never half written and never written through a name
// someone else planted: the bytes go to a fresh temporary file beside the target,
// created exclusively, which then replaces the target in one step.

#include <filesystem>
#include <functional>
#include <string_view>

namespace emu {

enum class SaveResult {
  saved,
  not_permitted,  // the file is there and the user may not write it
  failed,         // anything else: a folder, a missing folder, a full disk, ...
};

// Replaces the contents of `path` with `bytes`. A symbolic link stays a link and the file
// it points to gets the bytes; an existing file keeps its permission bits and its owner.
// A file the user may not write is refused, as the system would refuse writing it in
// place. Where the replacement could not keep the owner (another user's file the user may
// write) or no temporary file can be made beside it, the file is written in place. On
// failure the old file is whole, except when a write in place fails half way.
SaveResult save_file_safely(const std::filesystem::path& path, std::string_view bytes);

// The same, for a file written as it is made: `produce` hands its bytes to the writer
// piece by piece (the writer says false once a write failed) and says false on failure.
using ByteWriter = std::function<bool(std::string_view)>;
using BytesProducer = std::function<bool(const ByteWriter&)>;
SaveResult save_file_safely(const std::filesystem::path& path, const BytesProducer& produce);

// Paths from the dialogs and scripts are UTF-8 on every platform.
inline std::filesystem::path path_from_utf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace emu
