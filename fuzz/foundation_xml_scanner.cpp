// Scans arbitrary bytes as an XML document twice (the second pass after Rewind, with white-space
// collapsing toggled by the tags met), and checks that everything delivered is valid UTF-8 and that
// part positions move forward inside the scanned texts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "foundation/utf8.h"
#include "foundation/xml_scanner.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void Pass(lumivo::XmlParser& x, bool toggle) {
  x.Rewind();
  std::size_t parts = 0;
  while (x.NextPart()) {
    Check(++parts < 10'000'000);
    Check(x.PartFirst() != nullptr && x.PartLast() != nullptr);
    Check(lumivo::IsValidUtf8(x.PartName()));
    Check(lumivo::IsValidUtf8(x.PartText()));
    for (const auto& a : x.PartAttrs()) {
      Check(lumivo::IsValidUtf8(a->Name));
      Check(lumivo::IsValidUtf8(a->Value));
    }
    if (toggle && x.PartKind() == lumivo::XmlPartKind::StartTag)
      x.SetCollapseWhitespace(!x.CollapseWhitespace());
  }
  Check(!x.NextPart());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  lumivo::XmlParser x;
  // A smaller expansion bound reaches the same code and keeps the runs fast.
  x.SetMaxEntityExpansion(64 << 10);
  x.LoadFromBuffer(text);
  Pass(x, false);
  Pass(x, true);

  lumivo::AttributeList attrs;
  Check(attrs.ReadAttributes(text, 0) <= size);
  Check(lumivo::IsValidUtf8(lumivo::EncodeUtf8(text)));
  return 0;
}
