/*
 * Maps the XML declaration enums to display names and fills an AttributeList from tag text.
 * ScanAttributes walks raw name="value" pairs into a vector in tag order. The two ReadAttributes
 * forms scan first, then clear the list, merge the result in sorted by name and return where the
 * walk stopped.
 */
#include "foundation/xml_lists.h"

#include "foundation/xml_text.h"

namespace lumivo {
namespace {

// Indexes the names by the enum's numeric value; a negative or too large value gives "".
const char* NameIn(int value, std::initializer_list<const char*> names) {
  return value >= 0 && value < int(names.size()) ? names.begin()[value] : "";
}

}  // namespace

const char* AttrValueKindName(AttributeValueKind kind) {
  return NameIn(static_cast<int>(kind), {"Normal", "Implied", "Fixed", "Default"});
}

const char* AttrTypeName(AttributeType type) {
  return NameIn(static_cast<int>(type),
                {"Unknown", "CDATA", "ID", "IDREF", "IDREFS", "ENTITY", "ENTITIES", "NMTOKEN",
                 "NMTOKENS", "Notation", "Enumeration"});
}

const char* DefaultDeclName(DefaultDeclaration decl) {
  return NameIn(static_cast<int>(decl), {"Default", "Required", "Implied", "Fixed"});
}

const char* ElemContentKindName(ElementContentKind kind) {
  return NameIn(static_cast<int>(kind), {"Empty", "Any", "Childs only", "Mixed"});
}

std::size_t AttributeList::ReadAttributes(std::string_view text, std::size_t pos) {
  // A position past the end is clamped, so nothing is found but the list is still cleared.
  if (pos > text.size()) pos = text.size();
  std::vector<std::unique_ptr<Attribute>> attrs;
  const char* stop = ScanAttributes(text.data() + pos, text.data() + text.size(), attrs);
  Clear();
  AddAllSorted(std::move(attrs));
  return std::size_t(stop - text.data());
}

const char* AttributeList::ReadAttributes(const char* pos) {
  std::vector<std::unique_ptr<Attribute>> attrs;
  const char* stop = ScanAttributes(pos, nullptr, attrs);
  Clear();
  AddAllSorted(std::move(attrs));
  return stop;
}

const char* AttributeList::ScanAttributes(const char* p, const char* end,
                                          std::vector<std::unique_ptr<Attribute>>& out) {
  // With end == nullptr only the NUL ends the text, since no scanned pointer equals nullptr.
  const auto at_end = [end](const char* q) { return q == end || *q == '\0'; };
  // Blanks are skipped in every state. kEquals skips any character up to "=", and kValue skips any
  // character up to an opening quote; a name with no value adds nothing.
  enum { kName, kEquals, kValue } state = kName;
  const char* name_begin = nullptr;
  const char* name_end = nullptr;
  while (!at_end(p) && *p != '>') {
    const char c = *p;
    if (IsXmlBlank(c)) {
      ++p;
      continue;
    }
    switch (state) {
      case kName:
        // A non-name character where a name is due ends the walk there: ` x="1" y='2'/>` yields
        // x=1 and y=2 and stops at the "/".
        if (!IsXmlNameStart(c)) return p;
        name_begin = p;
        while (!at_end(p) && *p != '>' && !IsXmlBlank(*p) && *p != '/' && *p != '=') ++p;
        name_end = p;
        state = kEquals;
        break;
      case kEquals:
        if (c == '=') state = kValue;
        ++p;
        break;
      case kValue: {
        ++p;
        if (c != '"' && c != '\'') break;
        const char* value = p;
        while (!at_end(p) && *p != c) ++p;
        out.push_back(
            std::make_unique<Attribute>(std::string(name_begin, name_end), std::string(value, p)));
        if (!at_end(p)) ++p;
        state = kName;
        break;
      }
    }
  }
  return p;
}

std::string AttributeList::AttrValue(std::string_view name) const {
  const Attribute* a = FindByName(name);
  return a ? a->Value : std::string();
}

std::string AttributeList::NameAt(std::size_t index) const {
  const Attribute* a = At(index);
  return a ? a->Name : std::string();
}

std::string AttributeList::ValueAt(std::size_t index) const {
  const Attribute* a = At(index);
  return a ? a->Value : std::string();
}

}  // namespace lumivo
