/*
 * Turns a tile layer's saved cells into a flat list of 32-bit gids, or reports the problem on the
 * layer and gives null. The compression is ruled out first, then the encoding picks between a JSON
 * array and base64 text. Both paths hold the result to exactly the count the caller asks for and
 * leave the flag bits in the gids.
 */
#include "engine/assets/tiled/read_tile_data.h"

#include "engine/assets/tiled/base64.h"

namespace engine::tiled::detail {
namespace {

std::string count_message(std::size_t expected, std::size_t found) {
  return "expected width × height = " + std::to_string(expected) + " gids, found " +
         std::to_string(found);
}

std::optional<std::vector<std::uint32_t>> from_array(Fields& layer, const Json& data,
                                                     std::size_t count) {
  if (!data.is_array()) {
    layer.reject("data", "an array of gids");
    return std::nullopt;
  }
  if (data.size() != count) {
    layer.fail("data", count_message(count, data.size()));
    return std::nullopt;
  }
  std::vector<std::uint32_t> gids(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Json& v = data[i];
    // The type test has to come first, as it keeps get() away from strings, fractions and negative
    // numbers. Reading 64 bits lets 4294967296 be seen as too large instead of wrapping to 0.
    bool ok = v.is_number_unsigned() && v.get<std::uint64_t>() <= 0xFFFFFFFFu;
    if (!ok) {
      layer.fail("data", "entry " + std::to_string(i) + " is " + describe(v) +
                             "; expected a gid, an integer from 0 to 4294967295");
      return std::nullopt;
    }
    gids[i] = static_cast<std::uint32_t>(v.get<std::uint64_t>());
  }
  return gids;
}

std::optional<std::vector<std::uint32_t>> from_base64(Fields& layer, const Json& data,
                                                      std::size_t count) {
  if (!data.is_string()) {
    layer.reject("data", "a base64 string");
    return std::nullopt;
  }
  auto bytes = decode_base64(data.get<std::string>());
  if (!bytes) {
    layer.fail("data", "not valid base64");
    return std::nullopt;
  }
  // Bytes that do not divide by 4 fail here too. With count 4, 18 bytes would read "expected 4,
  // found 4", so the message adds the byte count.
  if (bytes->size() != count * 4) {
    layer.fail("data", count_message(count, bytes->size() / 4) + " (" +
                           std::to_string(bytes->size()) + " bytes, 4 per gid)");
    return std::nullopt;
  }
  std::vector<std::uint32_t> gids(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* b = bytes->data() + i * 4;
    // Built byte by byte so the host's byte order does not matter: 01 00 00 80 gives 0x80000001.
    // Widening before the shift keeps the top byte out of a signed int's sign bit.
    gids[i] = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
              std::uint32_t(b[3]) << 24;
  }
  return gids;
}

}  // namespace

std::optional<std::vector<std::uint32_t>> read_tile_data(Fields& layer, std::size_t count) {
  std::string compression = layer.string("compression", "");
  if (compression == "zlib" || compression == "gzip" || compression == "zstd") {
    layer.fail("compression",
               "compressed tile data (" + compression +
                   ") is not supported; in Tiled's Map Properties set Tile Layer Format to "
                   "CSV or Base64 (uncompressed)");
    return std::nullopt;
  }
  if (!compression.empty()) {
    layer.reject("compression", "no compression");
    return std::nullopt;
  }
  std::string encoding = layer.string("encoding", "csv");
  const Json* data = layer.find("data");
  if (!data) {
    layer.fail("data", "missing; expected the layer's gids");
    return std::nullopt;
  }
  if (encoding == "csv") return from_array(layer, *data, count);
  if (encoding == "base64") return from_base64(layer, *data, count);
  layer.reject("encoding", "\"csv\" or \"base64\"");
  return std::nullopt;
}

}  // namespace engine::tiled::detail
