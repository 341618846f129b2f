/*
 * Checks the strict base64 decoder and the step that takes embedded buffers out of glTF text. Lift
 * decodes each base64 buffer address it accepts, keeps the bytes and puts a short numbered name in
 * the returned text. A reader that later meets such a name asks Has whether it belongs here and
 * fetches the bytes with Take, which works once per name.
 */
#include "render/InlineBuffers.h"

#include <string>
#include <vector>

#include <cstring>

#include <gtest/gtest.h>

namespace {

using kyrcore::CInlineBuffers;
using kyrcore::DecodeBase64;

std::vector<unsigned char> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Every byte value, 255 down to 0, as a standard encoder writes them.
constexpr const char* kEveryByte =
    "//79/Pv6+fj39vX08/Lx8O/u7ezr6uno5+bl5OPi4eDf3t3c29rZ2NfW1dTT0tHQz87NzMvKycjHxsXEw8LBwL++vby7urm4t7a1tLOysbCv"
    "rq2sq6qpqKempaSjoqGgn56dnJuamZiXlpWUk5KRkI+OjYyLiomIh4aFhIOCgYB/fn18e3p5eHd2dXRzcnFwb25tbGtqaWhnZmVkY2JhYF9e"
    "XVxbWllYV1ZVVFNSUVBPTk1MS0pJSEdGRURDQkFAPz49PDs6OTg3NjU0MzIxMC8uLSwrKikoJyYlJCMiISAfHh0cGxoZGBcWFRQTEhEQDw4N"
    "DAsKCQgHBgUEAwIBAA==";

// The short cases cover each padding: one byte gives "TQ==", two give "TWE=", three give "TWFu".
// The long one has 256 bytes, 85 groups of three and one left over, so it ends in "==".
TEST(InlineBuffers, Base64DecodesEveryByteAndEveryPadding) {
  std::vector<unsigned char> everyByte;
  for (int i = 255; i >= 0; --i) everyByte.push_back(static_cast<unsigned char>(i));
  const struct {
    const char* text;
    std::vector<unsigned char> bytes;
  } cases[] = {{"", {}},
               {"TQ==", Bytes("M")},
               {"TWE=", Bytes("Ma")},
               {"TWFu", Bytes("Man")},
               {"TWFuTQ==", Bytes("ManM")},
               {kEveryByte, everyByte}};
  for (const auto& c : cases) {
    std::vector<unsigned char> decoded;
    EXPECT_TRUE(DecodeBase64(c.text, std::strlen(c.text), decoded)) << c.text;
    EXPECT_EQ(decoded, c.bytes) << c.text;
  }
}

TEST(InlineBuffers, TextThatIsNotPaddedBase64IsRefused) {
  // In order: a length that is no multiple of four, a character after padding, a lone character
  // whose six bits make no byte, padding before the last group, then a quote, a space and a line
  // break, which are outside the alphabet.
  for (const char* text : {"TWF", "TQ=a", "T===", "TQ==TWFu", "TW\"u", "TW u", "TWFu\n"}) {
    std::vector<unsigned char> decoded;
    EXPECT_FALSE(DecodeBase64(text, std::strlen(text), decoded)) << text;
  }
}

// Both buffer types are lifted, wherever the JSON puts its spaces; an image's data address and an
// address that does not decode are left for the reader.
TEST(InlineBuffers, BufferAddressesAreLiftedAndReadOnceByName) {
  const std::string first = "dmVydGljZXM=";   // "vertices"
  const std::string second = "aW5kaWNlcyE=";  // "indices!"
  const std::string text = R"({"buffers":[{"byteLength":8,"uri":"data:application/octet-stream;base64,)" + first +
                           R"("},{"uri" : "data:application/gltf-buffer;base64,)" + second +
                           R"("},{"uri":"data:application/octet-stream;base64,@@@@"}],)" +
                           R"("images":[{"uri":"data:image/png;base64,)" + first + R"("}],"name":"uri"})";
  CInlineBuffers buffers;
  // Only the addresses change: the spaces around the second colon stay, and so does "uri" where it
  // is a value.
  EXPECT_EQ(buffers.Lift(text),
            R"({"buffers":[{"byteLength":8,"uri":"inline-buffer-0"},{"uri" : "inline-buffer-1"},)"
            R"({"uri":"data:application/octet-stream;base64,@@@@"}],"images":[{"uri":"data:image/png;base64,)" +
                first + R"("}],"name":"uri"})");
  // Names match as a whole, without path prefix or suffix. "inline-buffer-2" is unknown because
  // the third address did not decode and so got no entry.
  for (const char* stranger : {"inline-buffer-2", "./inline-buffer-0", "inline-buffer-0x", "vertices.bin"})
    EXPECT_FALSE(buffers.Has(stranger)) << stranger;
  std::vector<unsigned char> out;
  ASSERT_TRUE(buffers.Has("inline-buffer-1"));
  EXPECT_TRUE(buffers.Take("inline-buffer-1", out));
  EXPECT_EQ(out, Bytes("indices!"));
  // The first Take used the entry up. Buffer 0 can still be taken afterwards, so the order of
  // taking is free.
  EXPECT_FALSE(buffers.Take("inline-buffer-1", out));
  EXPECT_TRUE(buffers.Take("inline-buffer-0", out));
  EXPECT_EQ(out, Bytes("vertices"));
}

}  // namespace
