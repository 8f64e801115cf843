#pragma once
// Assembles one line with NASM (`nasm -f bin`, 16 bits, at an origin) and gives its bytes as
// upper-case two-digit texts: an encoder independent of ours to compare the forms against.

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace emu::test {

inline bool nasm_available() { return std::system("nasm -v >/dev/null 2>&1") == 0; }

// A scratch folder of its own for the test's files, removed with it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "emu8088-nasm-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The bytes NASM gives for `line` at `origin`, or nothing when it refuses the line.
inline std::optional<std::vector<std::string>> nasm_bytes(const ScratchFolder& folder,
                                                         const std::string& line,
                                                         unsigned origin = 0x100) {
  const auto source = folder.path() / "line.asm";
  const auto output = folder.path() / "line.bin";
  std::filesystem::remove(output);
  {
    std::ofstream out(source);
    out << "bits 16\norg " << origin << "\n" << line << "\n";
  }
  const std::string command = "nasm -f bin -o '" + output.string() + "' '" + source.string() +
                              "' 2>'" + (folder.path() / "errors.txt").string() + "'";
  if (std::system(command.c_str()) != 0) return std::nullopt;
  std::ifstream in(output, std::ios::binary);
  std::vector<std::string> bytes;
  for (auto it = std::istreambuf_iterator<char>(in); it != std::istreambuf_iterator<char>(); ++it) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const auto b = static_cast<unsigned char>(*it);
    bytes.push_back({kDigits[b >> 4], kDigits[b & 15]});
  }
  return bytes;
}

}  // namespace emu::test
