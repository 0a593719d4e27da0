// Base64 as Tiled writes layer data, and the malformed text a hand edit can leave.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/tiled/base64.h"

namespace engine::tiled {
namespace {

TEST(TiledBase64, DecodesPaddedUnpaddedAndWrappedText) {
  using Bytes = std::vector<std::uint8_t>;
  EXPECT_EQ(decode_base64("AQAAAA=="), (Bytes{1, 0, 0, 0}));
  EXPECT_EQ(decode_base64("AQAAAA"), (Bytes{1, 0, 0, 0}));
  EXPECT_EQ(decode_base64(" AQAA\n AAIA\r\nAAA= "), (Bytes{1, 0, 0, 0, 2, 0, 0, 0}));
  EXPECT_EQ(decode_base64("//79"), (Bytes{0xFF, 0xFE, 0xFD}));
  EXPECT_EQ(decode_base64(""), Bytes{});
}

TEST(TiledBase64, RejectsMalformedText) {
  for (std::string bad : {"AQ=A", "A", "AQAAA", "AQ*A", "AQ===", "AQA=="})
    EXPECT_EQ(decode_base64(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace engine::tiled
