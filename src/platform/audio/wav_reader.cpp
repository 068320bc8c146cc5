/*
 * Turns the bytes of a RIFF/WAVE file into 16-bit samples. read_wav_file checks the size, loads
 * the whole file and hands the bytes to decode_wav, which walks the chunks once, noting the format
 * and where the samples lie. Conversion waits until the walk is over, so the format and data
 * chunks may come in either order. Rejected input leaves as an AssetFormatError whose text starts
 * with the file's name.
 */
#include "platform/audio/wav_reader.h"

#include <cstring>
#include <fstream>

#include "platform/render/asset_reader.h"

namespace gallows {
namespace {

// Sound effects are short; anything bigger is a mistake in the assets folder.
constexpr size_t kLargestFile = 32u * 1024u * 1024u;

// Built from shifts, so the result depends neither on the machine's byte order nor on how p is
// aligned. The caller makes sure that four bytes can be read.
uint32_t read_u32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t read_u16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

[[noreturn]] void reject(const std::string& origin, const std::string& why) {
  throw AssetFormatError(origin + ": " + why);
}

}  // namespace

SampleBuffer decode_wav(const std::vector<uint8_t>& bytes, const std::string& origin) {
  auto fail = [&](const std::string& why) { reject(origin, why); };
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    fail("not a WAV file");
  SampleBuffer out;
  int bits = 0;
  bool have_format = false;
  const uint8_t* data = nullptr;
  size_t data_size = 0;
  size_t at = 12;
  // A chunk header is a four-byte name and a four-byte size. Fewer than eight bytes left at the
  // end are ignored.
  while (at + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + at;
    const size_t size = read_u32(chunk + 4);
    const size_t body = at + 8;
    // The loop condition keeps body within the file, so this subtraction cannot wrap.
    if (size > bytes.size() - body) fail("a chunk runs past the end of the file");
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      // The last field read below ends 24 bytes into the chunk: the 8 of the header and 16 of
      // body.
      if (size < 16) fail("the format chunk is too short");
      const uint16_t format = read_u16(chunk + 8);
      out.channels = read_u16(chunk + 10);
      out.sample_rate = static_cast<int>(read_u32(chunk + 12));
      bits = read_u16(chunk + 22);
      if (format != 1)
        fail("only uncompressed PCM is supported (format " + std::to_string(format) + ")");
      if (out.channels < 1 || out.channels > 2) fail("only mono and stereo are supported");
      if (out.sample_rate < 4000 || out.sample_rate > 192000)
        fail("sample rate " + std::to_string(out.sample_rate) + " is out of range");
      if (bits != 8 && bits != 16) fail("only 8- and 16-bit samples are supported");
      have_format = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // Points into `bytes`, with no copy made; a later data chunk replaces an earlier one.
      data = chunk + 8;
      data_size = size;
    }
    // A body of 5 bytes moves on by 6. If the pad byte is missing at the end of the file, the loop
    // just stops.
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  if (!have_format) fail("the format chunk is missing");
  if (!data) fail("the data chunk is missing");
  const size_t bytes_per_sample = static_cast<size_t>(bits / 8);
  const size_t frame_bytes = bytes_per_sample * static_cast<size_t>(out.channels);
  // Only whole frames count: 10 bytes of 16-bit stereo, at 4 bytes a frame, give 2 frames and so 4
  // samples. The format checks above keep frame_bytes from being zero.
  const size_t count = (data_size / frame_bytes) * static_cast<size_t>(out.channels);
  out.samples.resize(count);
  for (size_t i = 0; i < count; ++i) {
    if (bits == 16) {
      out.samples[i] = static_cast<int16_t>(read_u16(data + i * 2));
    } else {
      // 8-bit samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and 255
      // becomes 32512.
      out.samples[i] = static_cast<int16_t>((static_cast<int>(data[i]) - 128) * 256);
    }
  }
  return out;
}

SampleBuffer read_wav_file(const std::string& file) {
  // Opened at its end, so that tellg gives the size; hence the seek back to 0 before reading.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) throw AssetFormatError(file + ": the file cannot be read");
  const std::streamoff size = in.tellg();
  if (size < 0 || static_cast<size_t>(size) > kLargestFile)
    throw AssetFormatError(file + ": the file is too large for a sound effect");
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), size);
  if (!in) throw AssetFormatError(file + ": the file cannot be read");
  return decode_wav(bytes, file);
}

}  // namespace gallows
