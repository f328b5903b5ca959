// The document type declaration: element, attribute-list, entity and notation declarations,
// parameter entities and the external subset.

#include <cstring>

#include "foundation/xml_scan_util.h"
#include "foundation/xml_scanner.h"
#include "foundation/xml_text.h"

namespace lumivo {

using namespace xml_detail;

// Walks declaration text that parameter-entity references may interrupt: each reference pushes a
// copy of the entity's text, and its end returns to where the reference was. The base text is raw
// document text (decoded on reading); pushed texts are held decoded already.
struct XmlParser::DtdCursor {
  explicit DtdCursor(const char* start) : p(start) {}

  // Owns a pushed entity text through unique_ptr, so the pointer `p` into it stays valid when
  // `frames` reallocates and moves its elements.
  struct Frame {
    std::unique_ptr<std::string> text;
    // Position in the enclosing text just after the reference's ';', where Pop continues.
    const char* resume;
  };

  // Copies the entity's value. A declaration read from this text may then replace that entity
  // without invalidating `p`.
  void Push(const std::string& text) {
    frames.push_back({std::make_unique<std::string>(text), p});
    p = frames.back().text->c_str();
  }
  // Called when `p` reaches the NUL that ends the innermost pushed text.
  void Pop() {
    p = frames.back().resume;
    frames.pop_back();
  }
  // `from` and `to` must lie in the text `p` currently walks. Whether `frames` is empty tells
  // whether that text is the document or a pushed copy.
  std::string Read(XmlParser& x, const char* from, const char* to) const {
    const std::string_view raw(from, std::size_t(to - from));
    return frames.empty() ? x.DecodeRun(raw) : std::string(raw);
  }

  // Position in the innermost text. A NUL ends a pushed text or the document.
  const char* p;
  std::vector<Frame> frames;
};

namespace {

// Characters up to (not including) the first one in `stops`, a NUL or ">".
const char* NameEnd(const char* p, const char* stops) {
  while (*p && *p != '>' && !std::strchr(stops, *p)) ++p;
  // Returns `p` itself when it already stands on a stop character, which gives an empty name.
  return p;
}

constexpr const char kBlanks[] = " \t\r\n";
// A quote or '#' ends a name, so a default such as #REQUIRED or "x" after an attribute type is not
// absorbed into it.
constexpr const char kAttlistStops[] = " \t\r\n\"#'";
constexpr const char kEntityStops[] = " \t\r\n\"'";

// Start and End are inclusive: End is the declaration's last character, for example its '>'. Only
// error declarations get an ErrorPos.
Declaration Decl(const char* start, const char* end, DeclKind kind) {
  Declaration d;
  d.Start = start;
  d.End = end;
  d.Kind = kind;
  if (kind == DeclKind::Error) d.ErrorPos = start;
  return d;
}

// Where scanning goes on after an external identifier: past its closing quote, or at the character
// that ended the search for one (a ">" or "[" that still has to be seen).
const char* AfterId(const ExternalId& id) {
  // Example: for SYSTEM "a.dtd", End is the closing quote and scanning resumes after it. For
  // SYSTEM followed directly by '>', End is that '>', which the caller's loop must still see.
  return *id.End == '"' || *id.End == '\'' ? id.End + 1 : id.End;
}

// The end of a quoted text starting at the quote `p`: its closing quote, or the NUL ending the
// text.
const char* QuoteEnd(const char* p) {
  const char* close = std::strchr(p + 1, *p);
  // With no closing quote, the result is the NUL, so callers test *close before stepping past it.
  return close ? close : p + 1 + std::strlen(p + 1);
}

}  // namespace

// `p` points at "<!DOCTYPE", which is 9 characters, hence p + 9. Declarations are applied as they
// are read, including the external subset as soon as its identifier is seen. A later internal
// declaration of the same name then replaces the external one.
void XmlParser::ScanDoctype(const char* p) {
  part_kind_ = XmlPartKind::Doctype;
  // Meeting the same declaration again returns its known end without applying its declarations a
  // second time.
  if (doctype_end_ && p == doctype_start_) {
    SetEnd(doctype_end_);
    return;
  }
  if (doctype_end_ || !open_entities_.Empty()) {
    // A second declaration, or one brought in by an entity: reported, but not applied, since
    // applying it could redefine the entity whose text is being scanned.
    SetEnd(SkipDoctype(p));
    return;
  }
  DtdCursor cur(p + 9);
  // State 0 waits for the root name, 1 follows it, 2 is the internal subset and 3 follows it.
  // Characters that fit no state are skipped.
  int state = 0;  // 0 before the root name, 1 after it, 2 in the internal subset, 3 after it
  for (;;) {
    const char c = *cur.p;
    // The end of a pushed text returns to the reference; only the end of the document stops the
    // loop.
    if (c == '\0') {
      if (cur.frames.empty()) break;
      cur.Pop();
      continue;
    }
    if (c == '%') {
      ParameterEntityRef(cur);
      continue;
    }
    if (c == '>') break;
    // ProcessDeclarations returns at ']' or '>' without consuming it, so the loop here sees that
    // character next.
    if (c == '[') {
      state = 2;
      ++cur.p;
      ProcessDeclarations(cur);
      continue;
    }
    if (c == ']') {
      state = 3;
      ++cur.p;
      continue;
    }
    if (IsXmlBlank(c)) {
      ++cur.p;
      continue;
    }
    if (state == 0 && IsXmlNameStart(c)) {
      // Example: "<!DOCTYPE gallery[" gives "gallery", because '[' also ends the name.
      const char* end = NameEnd(cur.p, " \t\r\n[");
      doctype_name_ = cur.Read(*this, cur.p, end);
      cur.p = end;
      state = 1;
    } else if (state == 1 && (StartsWith(cur.p, "SYSTEM") || StartsWith(cur.p, "PUBLIC"))) {
      const ExternalId id = ReadExternalID(cur, cur.p);
      cur.p = AfterId(id);
      // Loaded before the internal subset is read, so declarations in the internal subset replace
      // external ones of the same name.
      ExternalSubset(id);
    } else {
      // Stray characters are reported only from the internal subset on; before it they are skipped
      // silently.
      if (state >= 2) Report(Decl(cur.p, cur.p, DeclKind::Error));
      ++cur.p;
    }
  }
  const char* end;
  if (!cur.frames.empty()) {
    // Stopped inside a parameter entity's text: the declaration ends at the reference that led
    // there, so the scan goes on in the document.
    Report(Decl(cur.p, cur.p, DeclKind::Error));
    // `resume` of the outermost frame is just past the ';' of the reference in the document, so
    // resume - 1 is that ';'.
    end = cur.frames.front().resume - 1;
  } else {
    // At a '>' the declaration ends there. At the document's NUL it ends at the last character
    // before it.
    end = *cur.p ? cur.p : cur.p - 1;
  }
  part_name_.clear();
  part_text_.clear();
  // Remembered so a second DOCTYPE is skipped, and a rescan of this one takes the shortcut above.
  doctype_start_ = p;
  doctype_end_ = end;
  SetEnd(end);
}

// Finds the '>' that closes the declaration at bracket depth 0. Quoted text is jumped over, so a
// '>' or ']' inside a literal does not count, and a ']' without a matching '[' is ignored.
// Example: <!DOCTYPE a [<!ENTITY x "]>">] > skips the literal, meets '>' of ENTITY at depth 1,
// drops to depth 0 at ']' and returns the final '>'.
const char* XmlParser::SkipDoctype(const char* p) {
  int depth = 0;
  for (const char* q = p + 9; *q; ++q) {
    if (*q == '"' || *q == '\'') {
      q = QuoteEnd(q);
      if (!*q) break;
    } else if (*q == '[') {
      ++depth;
    } else if (*q == ']') {
      if (depth > 0) --depth;
    } else if (*q == '>' && depth == 0) {
      return q;
    }
  }
  return LastOf(p);
}

// Returns at the document's end or at ']' or '>' without consuming them, so callers decide what
// these mean. The same return happens at a ']' met inside a pushed entity text.
void XmlParser::ProcessDeclarations(DtdCursor& cur) {
  for (;;) {
    const char c = *cur.p;
    if (c == '\0') {
      if (cur.frames.empty()) return;
      cur.Pop();
      continue;
    }
    if (c == '%') {
      ParameterEntityRef(cur);
      continue;
    }
    if (c == ']' || c == '>') return;
    // Blanks and other text between declarations are passed over without a report; only an unknown
    // '<' construct is reported.
    if (c != '<') {
      ++cur.p;
      continue;
    }
    if (StartsWith(cur.p, "<!ELEMENT")) {
      ElementDeclaration(cur);
    } else if (StartsWith(cur.p, "<!ATTLIST")) {
      AttlistDeclaration(cur);
    } else if (StartsWith(cur.p, "<!ENTITY")) {
      EntityDeclaration(cur);
    } else if (StartsWith(cur.p, "<!NOTATION")) {
      NotationDeclaration(cur);
    } else if (StartsWith(cur.p, "<?")) {
      DtdProcessing(cur);
    } else if (StartsWith(cur.p, "<!--")) {
      // close + 2 is the '>' of "-->", so the comment's End is inclusive and scanning resumes
      // after it.
      const char* close = std::strstr(cur.p + 4, "-->");
      const char* end = close ? close + 2 : LastOf(cur.p);
      Report(Decl(cur.p, end, DeclKind::Comment));
      cur.p = end + 1;
    } else {
      Report(Decl(cur.p, cur.p, DeclKind::Error));
      ++cur.p;
    }
  }
}

// Replaces "%name;" by the entity's text. The reference is consumed in any case, so an unknown,
// external or refused entity is simply dropped. A '%' without a terminating ';' is passed over as
// one character.
void XmlParser::ParameterEntityRef(DtdCursor& cur) {
  const char* semi = ReferenceEnd(cur.p + 1, nullptr);
  if (!semi) {
    ++cur.p;
    return;
  }
  const std::string name = cur.Read(*this, cur.p + 1, semi);
  cur.p = semi + 1;
  const EntityDefinition* def = parameter_entities_.FindByName(name);
  // The nesting depth passed to Charge is the number of frames after this push.
  if (def && !def->External && Charge(def->Value.size(), cur.frames.size() + 1)) {
    cur.Push(def->Value);
  }
}

// Counts only new definitions. Callers skip it when replacing an existing one, so redeclaring a
// name never uses up the limit.
bool XmlParser::RoomForDeclaration(const char* at) {
  if (decl_count_ < kMaxDeclarations) {
    ++decl_count_;
    return true;
  }
  Report(Decl(at, at, DeclKind::Error));
  return false;
}

// The name is the first name after "<!ELEMENT" (9 characters). The content model is everything
// from the name up to '>', with parameter references expanded and blanks removed: "( a | b )*"
// becomes "(a|b)*".
void XmlParser::ElementDeclaration(DtdCursor& cur) {
  const char* start = cur.p;
  const char* name = start + 9;
  while (*name && *name != '>' && !IsXmlNameStart(*name)) ++name;
  const char* name_end = NameEnd(name, kBlanks);
  const char* close = name_end + std::strcspn(name_end, ">");
  const char* end = *close ? close : close - 1;
  cur.p = After(end);

  auto def = std::make_unique<ElementDefinition>();
  def->Name = cur.Read(*this, name, name_end);
  def->ContentModel = RemoveBlanks(ExpandParameterRefs(cur.Read(*this, name_end, close), 0));
  const std::string& model = def->ContentModel;
  // A model that is none of the recognised forms is treated as ANY.
  if (model == "EMPTY") {
    def->ContentKind = ElementContentKind::Empty;
  } else if (model == "ANY") {
    def->ContentKind = ElementContentKind::Any;
  } else if (model.starts_with("(#PCDATA")) {
    def->ContentKind = ElementContentKind::Mixed;
  } else if (model.starts_with("(")) {
    def->ContentKind = ElementContentKind::Children;
  } else {
    def->ContentKind = ElementContentKind::Any;
  }
  // Moves the attribute-list base part out of the old definition before removing it, so ATTLIST
  // declarations read earlier survive the redeclaration.
  if (ElementDefinition* old = element_decls_.FindByName(def->Name)) {
    // Attribute lists may come before the element declaration; they stay with the element.
    static_cast<NvpListOf<AttributeDefinition>&>(*def) =
        std::move(static_cast<NvpListOf<AttributeDefinition>&>(*old));
    element_decls_.Remove(old);
  } else if (!RoomForDeclaration(start)) {
    return;
  }
  const ElementDefinition* added = element_decls_.AddSorted(std::move(def));
  Declaration decl = Decl(start, end, DeclKind::Element);
  decl.ElemDef = added;
  Report(decl);
}

// A state machine over the declaration: 0 element name, 1 attribute name, 2 type, 3 notation list,
// 4 default. A completed default returns to 1, so one list may declare several attributes.
// Example: <!ATTLIST img src CDATA #REQUIRED alt CDATA "x"> reads "img", "src", CDATA, #REQUIRED,
// then "alt", CDATA and "x", and stops at '>'.
void XmlParser::AttlistDeclaration(DtdCursor& cur) {
  const char* start = cur.p;
  cur.p += 9;
  int state = 0;
  ElementDefinition* elem = nullptr;
  // Lets every state write through `attr` without checking whether the attribute could be stored.
  AttributeDefinition scratch;  // receives what is read for an attribute that could not be stored
  AttributeDefinition* attr = &scratch;
  for (;;) {
    const char c = *cur.p;
    if (c == '\0') {
      if (cur.frames.empty()) break;
      cur.Pop();
      continue;
    }
    if (IsXmlBlank(c)) {
      ++cur.p;
      continue;
    }
    if (c == '%') {
      ParameterEntityRef(cur);
      continue;
    }
    if (c == '>') break;
    switch (state) {
      case 0:
      case 1: {
        const char* end = NameEnd(cur.p, kAttlistStops);
        // An empty name, for example a stray quote, is passed over one character at a time.
        if (end == cur.p) {
          ++cur.p;
          break;
        }
        const std::string name = cur.Read(*this, cur.p, end);
        cur.p = end;
        if (state == 0) {
          elem = element_decls_.FindByName(name);
          // An ATTLIST for an undeclared element creates an ANY placeholder. A later ELEMENT
          // declaration takes over its attributes.
          if (!elem && RoomForDeclaration(start)) {
            auto def = std::make_unique<ElementDefinition>();
            def->Name = name;
            def->ContentModel = "ANY";
            def->ContentKind = ElementContentKind::Any;
            elem = element_decls_.AddSorted(std::move(def));
          }
          state = 1;
        } else {
          attr = &scratch;
          scratch = AttributeDefinition();
          if (elem) {
            // A redeclared attribute is replaced by a fresh definition, without counting against
            // the limit.
            if (AttributeDefinition* old = elem->FindByName(name)) {
              elem->Remove(old);
              attr = elem->AddSorted(std::make_unique<AttributeDefinition>(name, ""));
            } else if (RoomForDeclaration(start)) {
              attr = elem->AddSorted(std::make_unique<AttributeDefinition>(name, ""));
            }
          }
          state = 2;
        }
        break;
      }
      case 2:
        if (c == '(') {
          // Reads up to the next ')', excluding both parentheses. Example: "( jpg | png )" gives
          // "jpg|png" after expansion and blank removal.
          const char* close = cur.p + 1 + std::strcspn(cur.p + 1, ")");
          attr->TypeDef = RemoveBlanks(
              ExpandCharRefs(ExpandParameterRefs(cur.Read(*this, cur.p + 1, close), 0)));
          attr->AttrType = AttributeType::Enumeration;
          cur.p = After(close);
          state = 4;
        } else if (StartsWith(cur.p, "NOTATION")) {
          attr->AttrType = AttributeType::Notation;
          cur.p += 8;
          // State 3 reads from the character after the current one up to the next ')'.
          state = 3;
        } else {
          const char* end = NameEnd(cur.p, kAttlistStops);
          if (end == cur.p) {
            ++cur.p;
            break;
          }
          // A word that is not one of the known types gives AttributeType::Unknown.
          attr->AttrType = AttrTypeFromWord(cur.Read(*this, cur.p, end));
          cur.p = end;
          state = 4;
        }
        break;
      case 3: {
        const char* close = cur.p + 1 + std::strcspn(cur.p + 1, ")");
        attr->Notation = RemoveBlanks(ExpandParameterRefs(cur.Read(*this, cur.p + 1, close), 0));
        cur.p = After(close);
        state = 4;
        break;
      }
      case 4:
        // '#' is not a stop character here, so the whole keyword such as "#REQUIRED" is read.
        // #FIXED, and any unrecognised keyword, stays in state 4, so the quoted value that follows
        // is still taken as the default.
        if (c == '#') {
          const char* end = NameEnd(cur.p, kEntityStops);
          const std::string keyword = ExpandParameterRefs(cur.Read(*this, cur.p, end), 0);
          cur.p = end;
          if (keyword == "#REQUIRED") {
            attr->DefaultDecl = DefaultDeclaration::Required;
            state = 1;
          } else if (keyword == "#IMPLIED") {
            attr->DefaultDecl = DefaultDeclaration::Implied;
            state = 1;
          } else if (keyword == "#FIXED") {
            attr->DefaultDecl = DefaultDeclaration::Fixed;
          }
        } else if (c == '"' || c == '\'') {
          const char* close = QuoteEnd(cur.p);
          attr->Value = ExpandCharRefs(ExpandParameterRefs(cur.Read(*this, cur.p + 1, close), 0));
          cur.p = After(close);
          state = 1;
        } else {
          ++cur.p;
        }
        break;
    }
  }
  // End is the '>' or, at the document's end, the last character before the NUL.
  const char* end = *cur.p ? cur.p : cur.p - 1;
  cur.p = After(cur.p);
  Declaration decl = Decl(start, end, DeclKind::AttList);
  // Null when the element could not be created because the limit was reached.
  decl.ElemDef = elem;
  Report(decl);
}

AttributeType XmlParser::AttrTypeFromWord(std::string_view word) {
  // Matched exactly and case-sensitively: "cdata" gives Unknown.
  static const std::pair<std::string_view, AttributeType> kTypes[] = {
      {"CDATA", AttributeType::CData},     {"ID", AttributeType::Id},
      {"IDREF", AttributeType::IdRef},     {"IDREFS", AttributeType::IdRefs},
      {"ENTITY", AttributeType::Entity},   {"ENTITIES", AttributeType::Entities},
      {"NMTOKEN", AttributeType::NmToken}, {"NMTOKENS", AttributeType::NmTokens}};
  for (const auto& [name, type] : kTypes) {
    if (word == name) return type;
  }
  return AttributeType::Unknown;
}

// Walks the declaration with its own pointer, which starts after "<!ENTITY" (8 characters), not
// with the cursor. A parameter reference inside the declaration is therefore not followed while
// scanning. States: 0 name, 1 value or external identifier, 2 optional NDATA, 3 notation name, 4
// done, with the rest ignored up to '>'.
void XmlParser::EntityDeclaration(DtdCursor& cur) {
  const char* start = cur.p;
  const char* q = start + 8;
  while (IsXmlBlank(*q)) ++q;
  const bool parameter = *q == '%';
  if (parameter) ++q;
  auto def = std::make_unique<EntityDefinition>();
  int state = 0;
  while (*q && *q != '>') {
    const char c = *q;
    if (IsXmlBlank(c)) {
      ++q;
      continue;
    }
    if (state == 0 && IsXmlNameStart(c)) {
      const char* end = NameEnd(q, kEntityStops);
      def->Name = cur.Read(*this, q, end);
      q = end;
      state = 1;
    } else if (state == 1 && (c == '"' || c == '\'')) {
      // A '>' inside the quoted value does not end the declaration, because QuoteEnd jumps to the
      // closing quote.
      const char* close = QuoteEnd(q);
      def->Value = cur.Read(*this, q + 1, close);
      q = After(close);
      state = 4;
    } else if (state == 1 && (StartsWith(q, "SYSTEM") || StartsWith(q, "PUBLIC"))) {
      const ExternalId id = ReadExternalID(cur, q);
      def->SystemId = id.SystemId;
      def->PublicId = id.PublicId;
      def->External = true;
      q = AfterId(id);
      state = 2;
    } else if (state == 2 && StartsWith(q, "NDATA")) {
      q += 5;
      state = 3;
    } else if (state == 3 && IsXmlNameStart(c)) {
      const char* end = NameEnd(q, kBlanks);
      def->NotationName = cur.Read(*this, q, end);
      q = end;
      state = 4;
    } else {
      ++q;
    }
  }
  const char* end = *q ? q : q - 1;
  cur.p = After(q);
  EntityList& list = parameter ? parameter_entities_ : general_entities_;
  // A general entity's value has parameter references expanded now. A parameter entity keeps them
  // until the value is used, since ParameterEntityRef pushes the value and the cursor meets them
  // there. Both get character references expanded.
  if (!parameter) def->Value = ExpandParameterRefs(def->Value, 0);
  def->Value = ExpandCharRefs(def->Value);
  // A redeclaration replaces the earlier definition.
  if (EntityDefinition* old = list.FindByName(def->Name)) {
    list.Remove(old);
  } else if (!RoomForDeclaration(start)) {
    return;
  }
  const EntityDefinition* added = list.AddSorted(std::move(def));
  Declaration decl = Decl(start, end, DeclKind::Entity);
  decl.EntityDef = added;
  Report(decl);
}

// "<!NOTATION" is 10 characters. The system identifier is stored as the notation's Value. A
// repeated name is not looked up, so it is added again.
void XmlParser::NotationDeclaration(DtdCursor& cur) {
  const char* start = cur.p;
  const char* q = start + 10;
  while (IsXmlBlank(*q)) ++q;
  const char* name_end = NameEnd(q, kBlanks);
  auto def = std::make_unique<NotationDefinition>(cur.Read(*this, q, name_end), "");
  q = name_end;
  while (*q && *q != '>' && !StartsWith(q, "SYSTEM") && !StartsWith(q, "PUBLIC")) ++q;
  if (*q && *q != '>') {
    const ExternalId id = ReadExternalID(cur, q);
    def->Value = id.SystemId;
    def->PublicId = id.PublicId;
    q = AfterId(id);
  }
  // Anything after the identifier up to '>' is ignored.
  q += std::strcspn(q, ">");
  const char* end = *q ? q : q - 1;
  cur.p = After(q);
  if (!RoomForDeclaration(start)) return;
  const NotationDefinition* added = notation_decls_.AddSorted(std::move(def));
  Declaration decl = Decl(start, end, DeclKind::Notation);
  decl.NotationDef = added;
  Report(decl);
}

void XmlParser::DtdProcessing(DtdCursor& cur) {
  const char* start = cur.p;
  const char* target = start + 2;
  const char* target_end = target;
  while (*target_end && *target_end != '>' && *target_end != '?' && !IsXmlBlank(*target_end)) {
    ++target_end;
  }
  const char* close = std::strstr(target_end, "?>");
  const char* text_end = close ? close : target_end + std::strlen(target_end);
  std::vector<std::unique_ptr<Attribute>> raw;
  // Pseudo-attributes are scanned from the raw text; each name and value is then rebuilt through
  // Read, so document text is decoded.
  AttributeList::ScanAttributes(target_end, nullptr, raw);
  for (auto& a : raw) {
    a->Name = cur.Read(*this, a->Name.data(), a->Name.data() + a->Name.size());
    a->Value = cur.Read(*this, a->Value.data(), a->Value.data() + a->Value.size());
  }
  AttributeList attrs;
  attrs.AddAllSorted(std::move(raw));
  const char* end = close ? close + 1 : text_end - 1;
  cur.p = end + 1;
  Declaration decl = Decl(start, end, DeclKind::Processing);
  decl.PiTarget = cur.Read(*this, target, target_end);
  decl.PiText = cur.Read(*this, target_end, text_end);
  // Points to the local list, which is valid only during the Report call below.
  decl.PiAttrs = &attrs;
  Report(decl);
}

// The child text is charged at depth 1. Everything before its first "<!", such as an XML
// declaration, is skipped. `child` holds that text until this method returns, which keeps the
// cursor valid throughout.
void XmlParser::ExternalSubset(const ExternalId& id) {
  auto child = OpenChild(id.SystemId, id.PublicId, "", 1);
  if (!child || !Charge(child->doc_.size(), 1)) return;
  const char* first = std::strstr(child->doc_.c_str(), "<!");
  if (!first) return;
  DtdCursor sub(first);
  ProcessDeclarations(sub);
}

// PUBLIC takes two quoted literals and SYSTEM one, 6 characters each. `skip` stops at the next
// quote, '>' or '['. A missing literal leaves End at that stop character, so the caller resumes
// there. Example: PUBLIC "p" "s" gives PublicId "p" and SystemId "s", with End at the last quote.
ExternalId XmlParser::ReadExternalID(DtdCursor& cur, const char* p) {
  ExternalId id;
  const bool is_public = StartsWith(p, "PUBLIC");
  const char* q = p + 6;
  const auto skip = [](const char* s) { return s + std::strcspn(s, "\"'>["); };
  const auto quoted = [&](std::string& out) {
    const char* close = QuoteEnd(q);
    out = cur.Read(*this, q + 1, close);
    id.End = *close ? close : close - 1;
    q = After(close);
  };
  if (is_public) {
    q = skip(q);
    if (*q != '"' && *q != '\'') {
      id.End = q;
      return id;
    }
    quoted(id.PublicId);
  }
  q = skip(q);
  if (*q != '"' && *q != '\'') {
    id.End = q;
    return id;
  }
  quoted(id.SystemId);
  return id;
}

// Recursive expansion of "%name;" references in a text. A reference to an unknown name stays as
// literal text. A known but external entity, or one that Charge refuses, is dropped. The depth
// passed on bounds the nesting.
std::string XmlParser::ExpandParameterRefs(std::string_view text, std::size_t depth) {
  // Without any '%' the text is returned as it is, with no scan.
  if (text.find('%') == std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '%') {
      const char* semi = ReferenceEnd(text.data() + i + 1, text.data() + text.size());
      if (semi) {
        const std::size_t semi_at = std::size_t(semi - text.data());
        const EntityDefinition* def =
            parameter_entities_.FindByName(text.substr(i + 1, semi_at - i - 1));
        if (def) {
          if (!def->External && Charge(def->Value.size(), depth + 1)) {
            out += ExpandParameterRefs(def->Value, depth + 1);
          }
          i = semi_at + 1;
          continue;
        }
      }
    }
    out += text[i++];
  }
  return out;
}

// Replaces character references such as "&#65;" by their character. A reference that ParseCharRef
// rejects becomes code point 32, a space. A reference without a terminating ';' stays as text.
std::string XmlParser::ExpandCharRefs(std::string_view text) {
  if (text.find("&#") == std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text.compare(i, 2, "&#") == 0) {
      const char* semi = ReferenceEnd(text.data() + i + 1, text.data() + text.size());
      if (semi) {
        const std::size_t semi_at = std::size_t(semi - text.data());
        // The substring runs from '#' up to just before ';', for example "#65".
        const auto code = ParseCharRef(text.substr(i + 1, semi_at - i - 1));
        out += CodePointToChar(code.value_or(32), kInvertedQuestion);
        i = semi_at + 1;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

}  // namespace lumivo
