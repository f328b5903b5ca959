/*
 * Pull scanner over one XML document held in a buffer cut at its first NUL: OpenDocument or
 * LoadFromBuffer loads it, then each NextPart call classifies the text at next_, fills the current
 * part (kind, name, text, sorted attributes, first and last character) and moves next_ past it.
 * Entity references in text are followed in place by pushing a resume point on the EntityStack and
 * scanning the replacement text or a child parser's buffer, popping back at its NUL. Every
 * expansion is charged against budget_ and kMaxEntityDepth; a refused charge sets limit_reached_
 * and the reference yields nothing.
 */
#include "foundation/xml_scanner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <new>

#include "foundation/utf8.h"
#include "foundation/windows1252.h"
#include "foundation/xml_scan_util.h"
#include "foundation/xml_text.h"

namespace lumivo {

using namespace xml_detail;

const char* XmlPartKindName(XmlPartKind kind) {
  static const char* const kNames[] = {
      "",          "XML Prolog", "Comment", "PI",   "DTD Declaration",
      "Start Tag", "Empty Tag",  "End Tag", "Text", "CDATA"};
  const auto index = static_cast<std::size_t>(kind);
  return index < std::size(kNames) ? kNames[index] : "";
}

EntityStack::EntityStack(XmlParser& owner) : owner_(owner) {}
EntityStack::~EntityStack() = default;

void EntityStack::Push(EntityStackNode node) { nodes_.push_back(std::move(node)); }

// Callers pop only a non-empty stack. The child parser is parked in closed_ rather than freed, so
// part positions inside its buffer stay valid until the next NextPart releases it.
const char* EntityStack::Pop() {
  EntityStackNode node = std::move(nodes_.back());
  nodes_.pop_back();
  owner_.active_encoding_ = node.Encoding;
  if (node.Scanner) closed_.push_back(std::move(node.Scanner));
  return node.Resume;
}

void EntityStack::Clear() {
  // The bottom node holds the encoding active before the first entity was opened.
  if (!nodes_.empty()) owner_.active_encoding_ = nodes_.front().Encoding;
  for (auto& node : nodes_) {
    if (node.Scanner) closed_.push_back(std::move(node.Scanner));
  }
  nodes_.clear();
}

XmlParser::XmlParser() : open_entities_(*this) { ResetDocument(); }

XmlParser::~XmlParser() = default;

void XmlParser::ResetDocument() {
  open_entities_.Clear();
  open_entities_.ReleaseClosed();
  doc_.clear();
  doc_.shrink_to_fit();
  stopped_at_nul_ = false;
  document_name_.clear();
  decl_version_.clear();
  decl_encoding_ = "UTF-8";
  active_encoding_ = "UTF-8";
  decl_standalone_ = false;
  doctype_name_.clear();
  doctype_start_ = nullptr;
  doctype_end_ = nullptr;
  collapse_whitespace_ = true;
  element_decls_.Clear();
  general_entities_.Clear();
  parameter_entities_.Clear();
  notation_decls_.Clear();
  decl_count_ = 0;
  part_attrs_.Clear();
  // The old positions would point into the freed buffer.
  part_first_ = nullptr;
  part_last_ = nullptr;
  next_ = nullptr;
  expanded_ = 0;
  budget_ = expansion_floor_;
  limit_reached_ = false;
}

// expanded_ is kept, so a bound lowered below what was already spent makes every later Charge
// fail.
void XmlParser::SetMaxEntityExpansion(std::size_t bytes) {
  expansion_floor_ = bytes;
  budget_ = expansion_floor_ + kEntityExpansionRatio * doc_.size();
}

// Any failure returns false with the parser already reset to an empty document. Only regular files
// up to kMaxDocumentSize are read; a read error or failed allocation also fails.
bool XmlParser::OpenDocument(const std::string& file_name) {
  ResetDocument();
  // Non-blocking, so that naming a FIFO cannot make the open wait for a writer.
  const int fd = ::open(file_name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  std::string buffer;
  bool ok = false;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && std::size_t(st.st_size) <= kMaxDocumentSize) {
    try {
      buffer.resize(std::size_t(st.st_size));
      std::size_t got = 0;
      ok = true;
      while (got < buffer.size()) {
        const ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
        if (n < 0) {
          ok = false;
          break;
        }
        if (n == 0) break;  // the file shrank while being read
        got += std::size_t(n);
      }
      buffer.resize(got);
    } catch (const std::bad_alloc&) {
      ok = false;
    }
  }
  ::close(fd);
  if (!ok) return false;
  // The document ends at its first NUL: "ab\0cd" keeps "ab" and sets stopped_at_nul_.
  const std::size_t length = std::strlen(buffer.c_str());
  stopped_at_nul_ = length < buffer.size();
  buffer.resize(length);
  doc_ = std::move(buffer);
  document_name_ = file_name;
  budget_ = expansion_floor_ + kEntityExpansionRatio * doc_.size();
  return true;
}

void XmlParser::LoadFromBuffer(std::string_view text, std::string document_name) {
  ResetDocument();
  const std::size_t nul = text.find('\0');
  stopped_at_nul_ = nul != std::string_view::npos;
  doc_.assign(text.substr(0, nul));
  document_name_ = std::move(document_name);
  budget_ = expansion_floor_ + kEntityExpansionRatio * doc_.size();
}

// Restarts at the top, BOM check included, keeping the text, the collected declarations and the
// budget; only the spent expansion is zeroed.
void XmlParser::Rewind() {
  part_kind_ = XmlPartKind::None;
  part_name_.clear();
  part_text_.clear();
  part_first_ = nullptr;
  part_last_ = nullptr;
  part_attrs_.Clear();
  open_entities_.Clear();
  open_entities_.ReleaseClosed();
  next_ = nullptr;
  expanded_ = 0;
  limit_reached_ = false;
}

// Loops only when ScanText drops an all-blank text part. At the end it returns false and leaves
// next_ on the final NUL, so later calls return false too.
bool XmlParser::NextPart() {
  open_entities_.ReleaseClosed();
  for (;;) {
    const char* p = next_;
    if (!p) {
      p = doc_.c_str();
      if (StartsWith(p, "\xEF\xBB\xBF")) {
        p += 3;
        decl_encoding_ = "UTF-8";
      }
    }
    while (*p == '\0' && !open_entities_.Empty()) p = open_entities_.Pop();
    if (*p == '\0') {
      const char* end = doc_.c_str() + doc_.size();
      part_first_ = end;
      part_last_ = doc_.empty() ? end : end - 1;
      open_entities_.Clear();
      next_ = end;
      return false;
    }
    part_first_ = part_last_ = p;
    // The blank after "<?xml" keeps targets such as "<?xml-stylesheet" with processing
    // instructions; any other text starting with "<" is taken as a tag.
    if (StartsWith(p, "<?xml") && IsXmlBlank(p[5])) {
      ScanDeclaration(p);
    } else if (StartsWith(p, "<?")) {
      ScanProcessing(p);
    } else if (StartsWith(p, "<!--")) {
      ScanComment(p);
    } else if (StartsWith(p, "<!DOCTYPE")) {
      ScanDoctype(p);
    } else if (StartsWith(p, "<![CDATA[")) {
      ScanCData(p);
    } else if (*p != '<') {
      if (!ScanText(p)) continue;
    } else {
      ScanTag(p);
    }
    return true;
  }
}

void XmlParser::SetEnd(const char* last) {
  part_last_ = last;
  next_ = last + 1;
}

void XmlParser::DecodeAttributes(std::vector<std::unique_ptr<Attribute>>& attrs) {
  for (auto& a : attrs) {
    a->Name = DecodeRun(a->Name);
    a->Value = DecodeRun(a->Value);
  }
}

void XmlParser::ScanDeclaration(const char* p) {
  std::vector<std::unique_ptr<Attribute>> attrs;
  // Skips "<?xml"; the pseudo-attributes are decoded with the encoding active before this
  // declaration takes effect.
  const char* stop = AttributeList::ScanAttributes(p + 5, nullptr, attrs);
  DecodeAttributes(attrs);
  part_attrs_.Clear();
  part_attrs_.AddAllSorted(std::move(attrs));
  // The encoding is one text: upper case in the attribute as much as in the state.
  Attribute* encoding = part_attrs_.FindByName("encoding");
  if (encoding) encoding->Value = AsciiUpper(encoding->Value);
  // A declaration met inside an entity's text changes only the active encoding, not the document's
  // version, encoding or standalone.
  if (open_entities_.Empty()) {
    decl_version_ = part_attrs_.AttrValue("version");
    decl_encoding_ = encoding ? encoding->Value : std::string();
    decl_standalone_ = part_attrs_.AttrValue("standalone") == "yes";
  }
  const char* close = std::strstr(stop, "?>");
  // The part ends at the ">" of "?>", or at the last character of the text when there is none.
  SetEnd(close ? close + 1 : LastOf(stop));
  // encoding="iso-8859-1" becomes "ISO-8859-1" and takes the Windows-1252 path of DecodeRun;
  // "utf-8" becomes "UTF-8" and stays on the UTF-8 path.
  active_encoding_ = encoding && !encoding->Value.empty() ? encoding->Value : "UTF-8";
  part_kind_ = XmlPartKind::Declaration;
  part_name_.clear();
  part_text_.clear();
}

void XmlParser::ScanProcessing(const char* p) {
  part_kind_ = XmlPartKind::Processing;
  const char* target = p + 2;
  const char* target_end = target;
  while (*target_end && *target_end != '>' && *target_end != '?' && !IsXmlBlank(*target_end)) {
    ++target_end;
  }
  const char* close = std::strstr(target_end, "?>");
  const char* text_end = close ? close : target_end + std::strlen(target_end);
  part_name_ = DecodeRun(std::string_view(target, std::size_t(target_end - target)));
  // The text keeps its leading blank and ends before "?>"; the same span is read as
  // pseudo-attributes, whose walk stops at the "?".
  part_text_ = DecodeRun(std::string_view(target_end, std::size_t(text_end - target_end)));
  std::vector<std::unique_ptr<Attribute>> attrs;
  AttributeList::ScanAttributes(target_end, nullptr, attrs);
  DecodeAttributes(attrs);
  part_attrs_.Clear();
  part_attrs_.AddAllSorted(std::move(attrs));
  SetEnd(close ? close + 1 : text_end - 1);
}

void XmlParser::ScanComment(const char* p) {
  part_kind_ = XmlPartKind::Comment;
  // The body is not stored; close + 2 is the final ">", and an unclosed comment runs to the end of
  // the text.
  const char* close = std::strstr(p + 4, "-->");
  SetEnd(close ? close + 2 : LastOf(p + 4));
}

void XmlParser::ScanCData(const char* p) {
  part_kind_ = XmlPartKind::CData;
  const char* body = p + 9;
  const char* close = std::strstr(body, "]]>");
  const char* body_end = close ? close : body + std::strlen(body);
  // Decoded only: no references are resolved and no whitespace is folded.
  part_text_ = DecodeRun(std::string_view(body, std::size_t(body_end - body)));
  SetEnd(close ? close + 2 : body_end - 1);
}

bool XmlParser::ScanText(const char* p) {
  part_kind_ = XmlPartKind::Text;
  part_text_.clear();
  const char* last = p;  // the last character that belongs to the part
  for (;;) {
    const char* run = p;
    // Takes the run up to the next "<" or "&"; because replacement texts are scanned in place, one
    // text part can run into entity text and back.
    p += std::strcspn(p, "<&");
    if (p != run) {
      part_text_ += DecodeRun(std::string_view(run, std::size_t(p - run)));
      last = p - 1;
    }
    if (*p == '&') {
      const char* semi = ReferenceEnd(p + 1, nullptr);
      if (!semi) {
        // A "&" with no ";" before a blank, "<" or "&" is left out: "a & b" keeps "a " and " b".
        last = p++;
        continue;
      }
      const std::string_view ref(p + 1, std::size_t(semi - p - 1));
      last = semi;
      p = semi + 1;
      if (const char* inner = EnterEntity(ref, p)) p = inner;
      continue;
    }
    if (*p == '\0' && !open_entities_.Empty()) {
      p = open_entities_.Pop();
      last = p - 1;  // the ";" of the reference, a position that stays valid
      continue;
    }
    break;
  }
  part_last_ = last;
  next_ = p;
  // The text is trimmed and folded; if nothing is left, NextPart skips the part.
  if (collapse_whitespace_) {
    part_text_ = FoldWhitespace(TrimXmlSpace(part_text_), true);
    if (part_text_.empty()) return false;
  }
  return true;
}

// Resolves a reference met in text. Character references, the predefined entities and undeclared
// names are appended to PartText (nullptr is returned); a declared entity is opened and the start
// of its text is returned, with `resume` recorded as where scanning goes on after it.
const char* XmlParser::EnterEntity(std::string_view ref, const char* resume) {
  if (!ref.empty() && ref[0] == '#') {
    // Digits that do not parse give a space, as in "&#1a;"; "&#0;" gives "¿".
    part_text_ += CodePointToChar(ParseCharRef(ref).value_or(32), kInvertedQuestion);
    return nullptr;
  }
  if (const char* predefined = PredefinedEntity(ref)) {
    part_text_ += predefined;
    return nullptr;
  }
  // The name is decoded like text before lookup; an undeclared one goes in bare, "&foo;" giving
  // "foo".
  const std::string name = DecodeRun(ref);
  const EntityDefinition* def = general_entities_.FindByName(name);
  if (!def) {
    part_text_ += name;
    return nullptr;
  }
  const std::size_t depth = open_entities_.Count() + 1;
  EntityStackNode node;
  node.Encoding = active_encoding_;
  node.Resume = resume;
  if (!def->External) {
    // When the charge is refused the reference yields nothing and limit_reached_ is set.
    if (!Charge(def->Value.size(), depth)) return nullptr;
    // Declarations change only while a document type declaration is processed, and that never
    // happens inside an entity, so the text can be scanned where it is.
    const char* start = def->Value.c_str();
    open_entities_.Push(std::move(node));
    active_encoding_ = "UTF-8";  // replacement texts are held decoded
    return start;
  }
  // A child parser reads the external entity and its whole buffer is charged; the stack node owns
  // it. The active encoding stays until a declaration inside the entity changes it.
  node.Scanner = OpenChild(def->SystemId, def->PublicId, def->NotationName, depth);
  if (!node.Scanner || !Charge(node.Scanner->doc_.size(), depth)) return nullptr;
  const char* start = node.Scanner->doc_.c_str();
  if (StartsWith(start, "\xEF\xBB\xBF")) start += 3;
  open_entities_.Push(std::move(node));
  return start;
}

void XmlParser::ScanTag(const char* p) {
  const char* name = p + 1;
  part_kind_ = XmlPartKind::StartTag;
  if (*name == '/') {
    part_kind_ = XmlPartKind::EndTag;
    ++name;
  }
  const char* name_end = name;
  while (*name_end && *name_end != '>' && *name_end != '/' && !IsXmlBlank(*name_end)) ++name_end;
  part_name_ = DecodeRun(std::string_view(name, std::size_t(name_end - name)));
  std::vector<std::unique_ptr<Attribute>> attrs;
  const char* stop = AttributeList::ScanAttributes(name_end, nullptr, attrs);
  // ScanAttributes stops at the "/" of "/>", which is how <br/> becomes an empty-element tag.
  if (*stop == '/' && part_kind_ == XmlPartKind::StartTag) part_kind_ = XmlPartKind::EmptyTag;
  const char* close = std::strchr(stop, '>');
  SetEnd(close ? close : LastOf(stop));

  part_attrs_.Clear();
  // End-tag attributes are only decoded; start and empty tags get references resolved, declared
  // defaults and types, and space packing.
  if (part_kind_ == XmlPartKind::EndTag) {
    DecodeAttributes(attrs);
    part_attrs_.AddAllSorted(std::move(attrs));
    return;
  }
  for (auto& a : attrs) {
    a->Name = DecodeRun(a->Name);
    a->Value = NormalizeAttrValue(a->Value, true, 0);
  }
  part_attrs_.AddAllSorted(std::move(attrs));
  ApplyAttributeDecls();
  // Only attributes given a declared type other than CDATA by ApplyAttributeDecls go through
  // PackSpaces.
  for (const auto& a : part_attrs_) {
    if (a->AttrType != AttributeType::Unknown && a->AttrType != AttributeType::CData)
      a->Value = PackSpaces(a->Value);
  }
}

void XmlParser::ApplyAttributeDecls() {
  const ElementDefinition* elem = element_decls_.FindByName(part_name_);
  if (!elem || elem->Empty()) return;
  // Looking at the declarations costs work per tag, and added defaults cost memory: both count
  // against the expansion bound so a small file cannot make the scanner do unbounded work.
  if (!Charge(elem->Count() * kDeclCost, 1)) return;
  std::vector<std::unique_ptr<Attribute>> defaults;
  // Defaults are gathered first and merged once, so these lookups see only the tag's own
  // attributes; a declaration with an empty value adds none.
  for (const auto& def : *elem) {
    if (!def->Value.empty() && !part_attrs_.FindByName(def->Name)) {
      auto a = std::make_unique<Attribute>(def->Name, NormalizeAttrValue(def->Value, false, 0));
      a->ValueKind = AttributeValueKind::Default;
      defaults.push_back(std::move(a));
    }
  }
  part_attrs_.AddAllSorted(std::move(defaults));
  // For each declared attribute now present: #IMPLIED marks it Implied, #FIXED overwrites any
  // given value with the declared one, and each gets the declared type.
  for (const auto& def : *elem) {
    Attribute* a = part_attrs_.FindByName(def->Name);
    if (!a) continue;
    if (def->DefaultDecl == DefaultDeclaration::Implied) {
      a->ValueKind = AttributeValueKind::Implied;
    } else if (def->DefaultDecl == DefaultDeclaration::Fixed) {
      a->ValueKind = AttributeValueKind::Fixed;
      a->Value = NormalizeAttrValue(def->Value, false, 0);
    }
    a->AttrType = def->AttrType;
  }
}

// Each tab, newline or carriage return becomes one space without folding, and references are
// resolved: "a&b;c" with b declared as "x\ty" gives "ax yc". Replacement texts recurse with decode
// off and depth + 1, which Charge and OpenChild bound.
std::string XmlParser::NormalizeAttrValue(std::string_view raw, bool decode, std::size_t depth) {
  std::string out;
  out.reserve(raw.size());
  std::size_t run = 0;
  const auto flush = [&](std::size_t end) {
    if (end > run) out += Decode(raw.substr(run, end - run), decode);
  };
  std::size_t i = 0;
  while (i < raw.size()) {
    const char c = raw[i];
    if (c == '\t' || c == '\n' || c == '\r') {
      flush(i);
      out += ' ';
      run = ++i;
      continue;
    }
    if (c != '&') {
      ++i;
      continue;
    }
    flush(i);
    // "&;" is no reference either: the "&" goes and the ";" stays.
    const char* semi = ReferenceEnd(raw.data() + i + 1, raw.data() + raw.size());
    // A lone "&" is dropped, and the characters after it, including the ";" of "&;", are kept.
    if (!semi || semi == raw.data() + i + 1) {
      run = ++i;
      continue;
    }
    const std::size_t semi_at = std::size_t(semi - raw.data());
    const std::string_view ref = raw.substr(i + 1, semi_at - i - 1);
    run = i = semi_at + 1;
    if (!ref.empty() && ref[0] == '#') {
      // Unparsable digits give U+00BF here, the same "¿" as the fallback, where text content gets
      // a space instead.
      out += CodePointToChar(ParseCharRef(ref).value_or(0xBF), kInvertedQuestion);
    } else if (const char* predefined = PredefinedEntity(ref)) {
      out += predefined;
    } else {
      const std::string name = Decode(ref, decode);
      const EntityDefinition* def = general_entities_.FindByName(name);
      if (!def) {
        out += name;
      } else if (!def->External) {
        if (Charge(def->Value.size(), depth + 1)) {
          out += NormalizeAttrValue(def->Value, false, depth + 1);
        }
      } else {
        const std::string text = ExternalEntityText(*def, depth + 1);
        out += NormalizeAttrValue(text, false, depth + 1);
      }
    }
  }
  flush(raw.size());
  return out;
}

// Keeps only the text and CDATA parts of an external entity, dropping markup. Rewind leaves the
// budget OpenChild gave the child, so it can spend no more than the parent has left.
std::string XmlParser::ExternalEntityText(const EntityDefinition& def, std::size_t depth) {
  std::string text;
  auto child = OpenChild(def.SystemId, def.PublicId, def.NotationName, depth);
  if (!child) return text;
  child->SetCollapseWhitespace(collapse_whitespace_);
  child->Rewind();
  while (child->NextPart()) {
    if (child->PartKind() == XmlPartKind::Text || child->PartKind() == XmlPartKind::CData)
      text += child->PartText();
  }
  if (child->EntityLimitReached()) limit_reached_ = true;
  // The child's own expansions count too: a reference that expands to nothing must not be free.
  if (!Charge(child->doc_.size() + child->expanded_ + text.size(), depth)) text.clear();
  return text;
}

std::unique_ptr<XmlParser> XmlParser::OpenChild(const std::string& system_id,
                                                const std::string& public_id,
                                                const std::string& notation, std::size_t depth) {
  // Refused without a flag when external entities are not allowed; too deep a nesting sets
  // limit_reached_.
  if (!allow_external_) return nullptr;
  if (nesting_ + depth > kMaxEntityDepth) {
    limit_reached_ = true;
    return nullptr;
  }
  std::unique_ptr<XmlParser> child = OpenExternalEntity(system_id, public_id, notation);
  if (!child) return nullptr;
  child->allow_external_ = true;
  child->expansion_floor_ = expansion_floor_;
  child->nesting_ = nesting_ + depth;
  // The child gets what the parent has left, zero when already overspent, so nested expansions
  // share one bound.
  child->budget_ = budget_ > expanded_ ? budget_ - expanded_ : 0;
  return child;
}

bool XmlParser::Charge(std::size_t bytes, std::size_t depth) {
  // expanded_ > budget_ is tested first so budget_ - expanded_ cannot wrap. With budget 100 and 90
  // spent, a 10-byte charge succeeds and a later 1-byte charge fails.
  if (nesting_ + depth > kMaxEntityDepth || expanded_ > budget_ || bytes > budget_ - expanded_) {
    limit_reached_ = true;
    return false;
  }
  expanded_ += bytes;
  return true;
}

std::unique_ptr<XmlParser> XmlParser::OpenExternalEntity(const std::string& system_id,
                                                         const std::string& /*public_id*/,
                                                         const std::string& /*notation*/) {
  // A relative id is taken from the document's directory unless the name is empty or starts with
  // "<": "sub\e.ent" in "dir/a.xml" gives "dir/sub/e.ent". The public id and notation are unused.
  std::string path = system_id;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  if (!path.empty() && path[0] != '/' && !document_name_.empty() && document_name_[0] != '<') {
    const std::size_t slash = document_name_.rfind('/');
    if (slash != std::string::npos) path.insert(0, document_name_, 0, slash + 1);
  }
  auto child = std::make_unique<XmlParser>();
  // The open result is not checked: an unreadable file gives a child with an empty document, so
  // the entity expands to nothing.
  child->OpenDocument(path);
  return child;
}

// Only the exact name "UTF-8" takes the UTF-8 path, with "¿" as fallback; any other encoding is
// read as Windows-1252.
std::string XmlParser::DecodeRun(std::string_view raw) {
  if (active_encoding_ == "UTF-8") return DecodeUtf8(raw, kInvertedQuestion);
  return Windows1252ToUtf8(raw);
}

std::string XmlParser::CodePointToChar(std::uint32_t code_point, std::string_view fallback) {
  std::string out;
  if (code_point == 0 || !AppendUtf8(out, code_point)) return std::string(fallback);
  return out;
}

void XmlParser::OnDeclaration(const Declaration& /*decl*/) {}

}  // namespace lumivo
