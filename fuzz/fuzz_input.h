#pragma once
// What both harnesses share: the code under test reads files, so each input is written to
// a temporary file of this process, reused across runs, before it is read.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace gallows::fuzz {

inline std::filesystem::path write_input(const char* kind, const uint8_t* data, size_t size) {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("gallows-fuzz-" + std::string(kind) + "-" + std::to_string(getpid()) + ".json");
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return file;
}

}  // namespace gallows::fuzz
