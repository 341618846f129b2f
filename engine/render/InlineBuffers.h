#pragma once
// The buffers a model file carries inside its JSON as base64 data addresses
// ("uri":"data:application/octet-stream;base64,..."), lifted out before the JSON is read: each one
// decoded here and its address replaced by a short name that the glTF reader then asks for. The
// reader would decode them itself, but at a fraction of the speed, and its JSON parser would copy
// every address first: together half of what reading a model cost.
#include <string>
#include <vector>

namespace kyrcore {

class CInlineBuffers {
public:
  // text with every buffer address that decodes cleanly replaced by a name; an address that does not
  // decode stays as it is, for the reader to judge.
  std::string Lift(const std::string& text);
  // True for the name of a buffer lifted and not yet taken.
  bool Has(const std::string& name) const;
  // Moves the named buffer's bytes into out; false for any other name.
  bool Take(const std::string& name, std::vector<unsigned char>& out);

private:
  int IndexOf(const std::string& name) const;

  std::vector<std::vector<unsigned char>> mBuffers;
  std::vector<bool> mTaken;
};

// The bytes of standard base64 text (padded, no line breaks); false when text is not that.
bool DecodeBase64(const char* text, std::size_t length, std::vector<unsigned char>& out);

}  // namespace kyrcore
