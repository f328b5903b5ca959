#pragma once

// A small non-validating XML scanner. It holds the whole document in one buffer and hands it to the
// caller one part at a time (XML declaration, comment, processing instruction, document type
// declaration, start/empty/end tag, text, CDATA section); part boundaries are positions into the
// text being scanned. It builds no tree. Everything it delivers (names, texts, attribute values) is
// valid UTF-8: a UTF-8 document is validated (malformed sequences become "¿"), a document declared
// in an 8-bit encoding (ISO-8859-1, windows-1252, ...) is converted through the Windows-1252 table.
//
// Malformed input never raises, never makes the scanner read outside its texts and never makes it
// loop: a missing terminator makes the part run to the end of the text, and a NUL byte ends the
// document. Entity expansion is bounded (see kMaxEntityDepth and kMaxEntityExpansion); a reference
// beyond the bounds expands to nothing and sets EntityLimitReached().
//
// External entities and external DTD subsets name files on disk. They are loaded only after
// SetAllowExternalEntities(true); by default they behave as empty texts, so a document from
// someone else cannot pull local files into what the program publishes.
//
// Calling order: OpenDocument or LoadFromBuffer, Rewind, then NextPart until it returns false,
// reading the current-part state after each call. CollapseWhitespace may be changed between two
// calls of NextPart. The current-part fields are overwritten selectively: a tag leaves PartText as
// it was, text leaves PartName and PartAttrs, a comment changes none of them; a reader that needs
// an element's text collects the text and CDATA parts between its start and end tag itself.
//
// One scanner is used by one thread at a time; scanners share no state.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/xml_lists.h"

namespace lumivo {

enum class XmlPartKind : std::uint8_t {
  None = 0,
  Declaration = 1,
  Comment = 2,
  Processing = 3,
  Doctype = 4,
  StartTag = 5,
  EmptyTag = 6,
  EndTag = 7,
  Text = 8,
  CData = 9,
};

// "", "XML Prolog", "Comment", "PI", "DTD Declaration", "Start Tag", "Empty Tag", "End Tag",
// "Text", "CDATA"; "" for values out of range.
const char* XmlPartKindName(XmlPartKind kind);

using EntityList = NvpListOf<EntityDefinition>;
using NotationList = NvpListOf<NotationDefinition>;

// What OnDeclaration reports from inside a document type declaration.
enum class DeclKind : std::uint8_t {
  Element = 0,
  AttList = 1,
  Entity = 2,
  Notation = 3,
  Processing = 4,
  Comment = 5,
  Error = 6,
};

// One declaration, processing instruction, comment or error found in a document type declaration.
// Pointers refer to the scanner's own objects and texts and are valid only during the call.
struct Declaration {
  const char* Start = nullptr;  // first character
  const char* End = nullptr;    // last character
  DeclKind Kind = DeclKind::Error;
  const ElementDefinition* ElemDef =
      nullptr;  // DeclKind::Element, and DeclKind::AttList (the element's definition)
  const EntityDefinition* EntityDef = nullptr;
  const NotationDefinition* NotationDef = nullptr;
  std::string PiTarget;  // DeclKind::Processing
  std::string PiText;
  const AttributeList* PiAttrs = nullptr;
  const char* ErrorPos = nullptr;  // DeclKind::Error
};

// An external identifier: SYSTEM "sys" or PUBLIC "pub" "sys".
struct ExternalId {
  std::string PublicId;
  std::string SystemId;
  const char* End = nullptr;  // closing quote of the last identifier, or where the search stopped
};

class XmlParser;

// An entity being scanned: the scanner that holds an external entity's text (none for an internal
// entity, whose replacement text stays in its declaration), the encoding active when it was
// entered, and where scanning resumes.
struct EntityStackNode {
  std::unique_ptr<XmlParser> Scanner;
  std::string Encoding;
  const char* Resume = nullptr;
};

class EntityStack {
 public:
  explicit EntityStack(XmlParser& owner);
  ~EntityStack();
  EntityStack(const EntityStack&) = delete;
  EntityStack& operator=(const EntityStack&) = delete;

  void Push(EntityStackNode node);
  // Closes the innermost entity: restores the owner's active encoding and returns the position at
  // which scanning resumes. An external entity's scanner stays alive until ReleaseClosed, so
  // positions into its text that the current part reports remain valid. Must not be called on an
  // empty stack.
  const char* Pop();
  // Closes every entity (restoring the encoding active before the outermost one).
  void Clear();
  // Frees the scanners of closed external entities.
  void ReleaseClosed() { closed_.clear(); }
  std::size_t Count() const { return nodes_.size(); }
  bool Empty() const { return nodes_.empty(); }

 private:
  XmlParser& owner_;
  std::vector<EntityStackNode> nodes_;
  std::vector<std::unique_ptr<XmlParser>> closed_;
};

class XmlParser {
 public:
  // Entities nested deeper than this are not expanded.
  static constexpr std::size_t kMaxEntityDepth = 32;
  // Entity text that references may bring in during one pass (the first pass includes the
  // document type declaration): this much plus kEntityExpansionRatio times the document's size.
  static constexpr std::size_t kMaxEntityExpansion = std::size_t{1} << 20;
  static constexpr std::size_t kEntityExpansionRatio = 4;
  // Declarations beyond this many (elements, attributes, entities, notations) are reported as
  // errors and ignored.
  static constexpr std::size_t kMaxDeclarations = 10000;
  // Larger files are not loaded (OpenDocument returns false).
  static constexpr std::size_t kMaxDocumentSize = std::size_t{512} << 20;

  XmlParser();
  virtual ~XmlParser();
  XmlParser(const XmlParser&) = delete;
  XmlParser& operator=(const XmlParser&) = delete;

  // Frees the document and forgets everything learned from it: DocumentName, DeclVersion and
  // DoctypeName become empty, DeclEncoding and ActiveEncoding "UTF-8", DeclStandalone false,
  // DoctypeEnd unset, CollapseWhitespace true, the declaration lists, PartAttrs and the entity
  // stack are cleared. PartKind, PartName and PartText stay; the part position is unset, so the
  // next NextPart starts at the beginning.
  void ResetDocument();

  // ResetDocument, then reads the whole regular file `file_name` (read-only, without locking it).
  // Returns false, with the state as after ResetDocument, when it is not a readable regular file or
  // is larger than kMaxDocumentSize. A NUL byte in the file ends the document there.
  bool OpenDocument(const std::string& file_name);

  // ResetDocument, then takes a copy of `text` as the document (up to its first NUL).
  // `document_name` stands in for the file name: relative external identifiers are resolved against
  // its folder unless it starts with "<".
  void LoadFromBuffer(std::string_view text, std::string document_name = "<buffer>");

  // The document up to its terminating NUL; empty when no document is loaded.
  std::string_view DocumentText() const { return doc_; }
  // True when a NUL byte in the file or buffer ended the document before its last byte, so that
  // DocumentText is shorter than what was loaded.
  bool StoppedAtNul() const { return stopped_at_nul_; }

  // Starts a new pass: PartKind XmlPartKind::None, PartName and PartText empty, PartFirst and
  // PartLast unset, PartAttrs and the entity stack cleared. Declarations and DoctypeEnd survive, so
  // a second pass reports the document type declaration as one part and sees the same declarations.
  void Rewind();

  // Moves to the next part and fills the current-part state; false when the document is exhausted.
  bool NextPart();

  // Loads the file named by an external identifier and returns a scanner holding its text, even
  // when the file cannot be read (its text is then empty). Relative identifiers are taken relative
  // to the folder of DocumentName; "\" is read as "/". Called only when external entities are
  // allowed.
  virtual std::unique_ptr<XmlParser> OpenExternalEntity(const std::string& system_id,
                                                        const std::string& public_id,
                                                        const std::string& notation);
  // Converts a run of raw document text to UTF-8 as ActiveEncoding says: exactly "UTF-8" is
  // validated, anything else is read as Windows-1252.
  virtual std::string DecodeRun(std::string_view raw);
  // The UTF-8 character for a code point from a character reference; `fallback` when it is not a
  // Unicode scalar value or is 0.
  virtual std::string CodePointToChar(std::uint32_t code_point, std::string_view fallback);

  // Document state.
  const std::string& DocumentName() const { return document_name_; }
  const std::string& DeclVersion() const { return decl_version_; }
  const std::string& DeclEncoding() const { return decl_encoding_; }
  bool DeclStandalone() const { return decl_standalone_; }
  const std::string& ActiveEncoding() const { return active_encoding_; }
  const std::string& DoctypeName() const { return doctype_name_; }
  // Last character of the processed document type declaration; nullptr until processed.
  const char* DoctypeEnd() const { return doctype_end_; }
  bool CollapseWhitespace() const { return collapse_whitespace_; }
  void SetCollapseWhitespace(bool on) { collapse_whitespace_ = on; }
  // Off by default; survives ResetDocument and is passed on to scanners of external entities.
  void SetAllowExternalEntities(bool on) { allow_external_ = on; }
  // Replaces kMaxEntityExpansion for this scanner (the bound stays relative to the document size);
  // takes effect for the loaded document at once and survives ResetDocument.
  void SetMaxEntityExpansion(std::size_t bytes);
  // True when a reference was left unexpanded in this pass because of the depth or size bound.
  bool EntityLimitReached() const { return limit_reached_; }

  // Declarations collected from the document type declaration.
  const ElementList& ElementDecls() const { return element_decls_; }
  const EntityList& GeneralEntities() const { return general_entities_; }
  const EntityList& ParameterEntities() const { return parameter_entities_; }
  const NotationList& NotationDecls() const { return notation_decls_; }

  // Current part. PartFirst and PartLast point to its first and last character in the text being
  // scanned (the document, or an entity's text) and stay valid until the next NextPart, Rewind,
  // ResetDocument or load; nullptr before the first part.
  XmlPartKind PartKind() const { return part_kind_; }
  const std::string& PartName() const { return part_name_; }
  const std::string& PartText() const { return part_text_; }
  const char* PartFirst() const { return part_first_; }
  const char* PartLast() const { return part_last_; }
  const AttributeList& PartAttrs() const { return part_attrs_; }

 protected:
  // Called for every declaration, processing instruction, comment and error in a document type
  // declaration. Does nothing here.
  virtual void OnDeclaration(const Declaration& decl);

 private:
  friend class EntityStack;
  struct DtdCursor;

  // Parts.
  void ScanDeclaration(const char* p);
  void ScanProcessing(const char* p);
  void ScanComment(const char* p);
  void ScanCData(const char* p);
  bool ScanText(const char* p);  // false when the text is empty after collapsing
  void ScanTag(const char* p);
  void ScanDoctype(const char* p);
  void SetEnd(const char* last);  // PartLast := last (or the end of the text); next part after it

  // References and attribute values.
  void DecodeAttributes(std::vector<std::unique_ptr<Attribute>>& attrs);
  const char* EnterEntity(std::string_view ref, const char* resume);
  void ApplyAttributeDecls();
  std::string NormalizeAttrValue(std::string_view raw, bool decode, std::size_t depth);
  std::string ExternalEntityText(const EntityDefinition& def, std::size_t depth);
  std::unique_ptr<XmlParser> OpenChild(const std::string& system_id, const std::string& public_id,
                                       const std::string& notation, std::size_t depth);
  // Accounts for `bytes` of entity text entered at nesting `depth`; false (and EntityLimitReached)
  // when that would pass a bound.
  bool Charge(std::size_t bytes, std::size_t depth);
  std::string Decode(std::string_view raw, bool decode) {
    return decode ? DecodeRun(raw) : std::string(raw);
  }

  // Document type declaration (xml_dtd.cpp).
  const char* SkipDoctype(const char* p);
  void ProcessDeclarations(DtdCursor& cur);
  void ParameterEntityRef(DtdCursor& cur);
  bool RoomForDeclaration(const char* at);
  void ElementDeclaration(DtdCursor& cur);
  void AttlistDeclaration(DtdCursor& cur);
  void EntityDeclaration(DtdCursor& cur);
  void NotationDeclaration(DtdCursor& cur);
  void DtdProcessing(DtdCursor& cur);
  void ExternalSubset(const ExternalId& id);
  ExternalId ReadExternalID(DtdCursor& cur, const char* p);
  std::string ExpandParameterRefs(std::string_view text, std::size_t depth);
  std::string ExpandCharRefs(std::string_view text);
  static AttributeType AttrTypeFromWord(std::string_view word);
  void Report(const Declaration& decl) { OnDeclaration(decl); }

  std::string doc_;
  bool stopped_at_nul_ = false;
  std::string document_name_;
  std::string decl_version_;
  std::string decl_encoding_ = "UTF-8";
  bool decl_standalone_ = false;
  std::string active_encoding_ = "UTF-8";
  std::string doctype_name_;
  const char* doctype_start_ = nullptr;
  const char* doctype_end_ = nullptr;
  bool collapse_whitespace_ = true;
  bool allow_external_ = false;

  ElementList element_decls_;
  EntityList general_entities_;
  EntityList parameter_entities_;
  NotationList notation_decls_;

  XmlPartKind part_kind_ = XmlPartKind::None;
  std::string part_name_;
  std::string part_text_;
  const char* part_first_ = nullptr;
  const char* part_last_ = nullptr;
  AttributeList part_attrs_;

  EntityStack open_entities_;
  const char* next_ = nullptr;  // where the next part starts; nullptr: at the document's start
  std::size_t expanded_ = 0;    // entity text brought in during this pass
  std::size_t expansion_floor_ = kMaxEntityExpansion;
  std::size_t budget_ = kMaxEntityExpansion;  // for expanded_
  std::size_t nesting_ = 0;                   // how deep this scanner sits inside external entities
  bool limit_reached_ = false;
  std::size_t decl_count_ = 0;
};

}  // namespace lumivo
