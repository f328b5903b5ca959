/*
 * Checks that Base64Encode and Base64Decode agree on fixed pairs, that encoding wraps output into
 * 76-character lines joined by CRLF, that arbitrary bytes round-trip at lengths around the line
 * and padding limits, and that decoding is lenient: characters outside the alphabet are skipped
 * and a short final group still yields its whole bytes.
 */
#include "foundation/base64.h"

#include <gtest/gtest.h>

namespace lumivo {
namespace {

TEST(Base64, KnownVectors) {
  struct Case {
    const char* bytes;
    const char* text;
  };
  const Case cases[] = {{"", ""},
                        {"f", "Zg=="},
                        {"fo", "Zm8="},
                        {"foo", "Zm9v"},
                        {"foob", "Zm9vYg=="},
                        {"fooba", "Zm9vYmE="},
                        {"foobar", "Zm9vYmFy"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Base64Encode(c.bytes), c.text);
    EXPECT_EQ(Base64Decode(c.text), c.bytes);
  }
}

TEST(Base64, LineBreaksEvery76CharactersButNotAtTheEnd) {
  // 57 bytes are 19 groups of three, which encode to exactly 19 × 4 = 76 characters: one full line
  // with no break after it.
  const std::string line57(57, '\x55');
  const std::string one_line = Base64Encode(line57);
  EXPECT_EQ(one_line.size(), 76u);
  EXPECT_EQ(one_line.find('\r'), std::string::npos);

  const std::string two_lines = Base64Encode(line57 + "x");
  ASSERT_EQ(two_lines.size(), 76u + 2 + 4);
  EXPECT_EQ(two_lines.substr(76, 2), "\r\n");
  EXPECT_EQ(two_lines.substr(78), "eA==");

  // 114 bytes fill two lines of 76, so there is one CRLF between them and none after the last: 2 ×
  // 76 + 2 characters.
  const std::string exact = Base64Encode(std::string(114, 'a'));
  EXPECT_EQ(exact.size(), 2 * 76u + 2);
}

TEST(Base64, RoundTripOfEveryByteAndLength) {
  std::string bytes;
  // Since 37 is odd, the first 256 values of i give each byte value once.
  for (int i = 0; i < 600; ++i) bytes += static_cast<char>((i * 37 + 11) & 0xFF);
  for (size_t length : {0u, 1u, 2u, 3u, 56u, 57u, 58u, 113u, 114u, 115u, 600u}) {
    const std::string part = bytes.substr(0, length);
    EXPECT_EQ(Base64Decode(Base64Encode(part)), part) << length;
  }
}

TEST(Base64, DecodeSkipsForeignCharactersAndTakesShortFinalGroups) {
  EXPECT_EQ(Base64Decode("Zm9v\r\n  Ym\tFy"), "foobar");
  EXPECT_EQ(Base64Decode("Zm8"), "fo");     // 3 characters, no padding
  EXPECT_EQ(Base64Decode("Zg"), "f");       // 2 characters
  EXPECT_EQ(Base64Decode("Zm9vY"), "foo");  // a lone final character carries no whole byte
  EXPECT_EQ(Base64Decode("!!**\xff\x00"), "");
  // Whole groups are decoded four characters at a time; a foreign one at any place breaks in.
  const std::string text = "Zm9vYmFyIGJheiBxdXV4";
  for (std::size_t at = 0; at <= text.size(); ++at) {
    std::string spoiled = text;
    spoiled.insert(at, "\r\n");
    EXPECT_EQ(Base64Decode(spoiled), "foobar baz quux") << at;
  }
}

}  // namespace
}  // namespace lumivo
