/*
 * Stores a packed navigation mesh as a fixed 48-byte header followed by Detour's bytes, and reads
 * it back only if the header fits the request. The fingerprint names the file and is also kept
 * inside it, next to the walker's shape, so a renamed file or a changed walker is noticed. Each
 * mismatch or read error gives an empty result, which tells the caller to build the mesh anew.
 * What is read goes to `NavMesh::from_packed`.
 */
#include "platform/packages/navigation/nav_bake.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

namespace gallows::nav {
namespace {

// Eight characters with no terminator, so it is copied and compared by size, not as a string.
constexpr char kMagic[8] = {'G', 'N', 'A', 'V', 'M', 'E', 'S', 'H'};
// Raise this when `Header` or the meaning of the data changes; files with another number are then
// passed over.
constexpr uint32_t kVersion = 1;
// Far beyond a day's mesh (a few hundred kilobytes): a size past it is a damaged file.
constexpr uint32_t kMostData = 64u << 20;

// The two 32-bit fields after the magic put `fingerprint` at offset 16, so no padding is needed: 8
// + 4 + 4 + 8 + 16 + 4 + 4 = 48 bytes. Keep that in mind when adding or moving a field.
struct Header {
  char magic[8];
  uint32_t version;
  uint32_t data_size;
  uint64_t fingerprint;
  float agent[4];
  int32_t polygons;
  float cell_size;
};
static_assert(sizeof(Header) == 48, "the header is written as it lies in memory");

// Compares bit for bit, with no tolerance: a radius changed from 0.4 to 0.41 rejects the file. The
// order of the four values must match `shape` in `write_baked_mesh`.
bool same_agent(const float stored[4], const AgentShape& agent) {
  const float now[4] = {agent.radius, agent.height, agent.max_climb, agent.max_slope};
  return std::memcmp(stored, now, sizeof now) == 0;
}

}  // namespace

std::filesystem::path baked_mesh_path(const std::filesystem::path& assets_dir,
                                      uint64_t fingerprint) {
  char name[32];
  // Padded to 16 digits: 0x1f gives "000000000000001f.nav", 20 characters and a terminator.
  std::snprintf(name, sizeof name, "%016llx.nav", static_cast<unsigned long long>(fingerprint));
  return assets_dir / "navigation" / name;
}

bool write_baked_mesh(const std::filesystem::path& file, uint64_t fingerprint,
                      const AgentShape& agent, const PackedNavMesh& packed) {
  std::error_code error;
  // The error is not looked at here: without the folder the file cannot be opened, the writes do
  // nothing and the function returns false.
  std::filesystem::create_directories(file.parent_path(), error);
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.version = kVersion;
  header.data_size = static_cast<uint32_t>(packed.data.size());
  header.fingerprint = fingerprint;
  const float shape[4] = {agent.radius, agent.height, agent.max_climb, agent.max_slope};
  std::memcpy(header.agent, shape, sizeof shape);
  header.polygons = packed.polygons;
  header.cell_size = packed.cell_size;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(reinterpret_cast<const char*>(packed.data.data()),
            static_cast<std::streamsize>(packed.data.size()));
  return static_cast<bool>(out);
}

std::optional<PackedNavMesh> read_baked_mesh(const std::filesystem::path& file,
                                             uint64_t fingerprint, const AgentShape& agent) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  Header header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  // The size is checked before the buffer is resized to it, so a damaged header cannot ask for
  // gigabytes.
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.version != kVersion ||
      header.fingerprint != fingerprint || !same_agent(header.agent, agent) ||
      header.data_size == 0 || header.data_size > kMostData || header.polygons <= 0)
    return std::nullopt;
  PackedNavMesh packed;
  packed.polygons = header.polygons;
  packed.cell_size = header.cell_size;
  packed.data.resize(header.data_size);
  if (!in.read(reinterpret_cast<char*>(packed.data.data()), header.data_size)) return std::nullopt;
  // Nothing may follow: a longer file is not one this game wrote.
  if (in.peek() != std::char_traits<char>::eof()) return std::nullopt;
  return packed;
}

}  // namespace gallows::nav
