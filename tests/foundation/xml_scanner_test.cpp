/*
 * Checks XmlParser, which scans a loaded document one part at a time. After LoadFromBuffer or
 * OpenDocument and Rewind, each NextPart call fills in the part's kind, name, text, attributes and
 * inclusive byte range, until it returns false. The cases cover whitespace collapsing, character
 * and entity references, encodings delivered as UTF-8, and a document type declaration that
 * defines entities, attribute defaults and element models. They also cover bounds on entity
 * expansion and on the number of declarations, NUL bytes, external entities and malformed input.
 * RecordingParser overrides OnDeclaration to capture each declaration the scanner reports.
 */
#include "foundation/xml_scanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/utf8.h"

namespace lumivo {
namespace {

// One line per part: the kind's display name, then the name (tags, PI) or the text (text, CDATA).
std::string Describe(const XmlParser& x) {
  // Kinds the switch does not list, such as comments, the prolog and document type declarations,
  // are described by their display name alone.
  std::string out = XmlPartKindName(x.PartKind());
  switch (x.PartKind()) {
    case XmlPartKind::StartTag:
    case XmlPartKind::EmptyTag:
    case XmlPartKind::EndTag:
      return out + ":" + x.PartName();
    case XmlPartKind::Text:
    case XmlPartKind::CData:
      return out + ":" + x.PartText();
    case XmlPartKind::Processing:
      return out + ":" + x.PartName() + "|" + x.PartText();
    default:
      return out;
  }
}

// Rewinds first, so a parser that was scanned before is scanned again from the start; limit bounds
// the result for documents that might not end.
std::vector<std::string> Parts(XmlParser& x, std::size_t limit = 1000) {
  std::vector<std::string> parts;
  x.Rewind();
  while (x.NextPart() && parts.size() < limit) parts.push_back(Describe(x));
  return parts;
}

std::vector<std::string> Parts(const std::string& doc, bool collapse = true) {
  XmlParser x;
  x.LoadFromBuffer(doc);
  // The collapse setting is applied after loading and before the first part is read.
  x.SetCollapseWhitespace(collapse);
  return Parts(x);
}

using V = std::vector<std::string>;

struct PartCase {
  const char* what;
  std::string doc;
  bool collapse;
  V parts;
};

TEST(XmlScanner, PartSequences) {
  // Collapsing folds runs of blanks, trims them and drops text that is only blanks. An undeclared
  // entity leaves its name, and a lone "&" vanishes. An unreadable character reference leaves one
  // blank, while a code point beyond Unicode, or zero, becomes the inverted question mark. "<?xml"
  // needs a blank after it to count as the prolog. An entity's markup is scanned as parts. A
  // document type declaration inside an entity is reported but defines nothing, so the second &e;
  // still expands to the original text.
  const PartCase cases[] = {
      {"collapsed text", "<a>  x   y  </a>", true, {"Start Tag:a", "Text:x y", "End Tag:a"}},
      {"uncollapsed text",
       "<a>  x   y  </a>",
       false,
       {"Start Tag:a", "Text:  x   y  ", "End Tag:a"}},
      {"blank text skipped",
       "<a>\r\n  <b/>\r\n</a>",
       true,
       {"Start Tag:a", "Empty Tag:b", "End Tag:a"}},
      {"blank text kept",
       "<a>\r\n<b/></a>",
       false,
       {"Start Tag:a", "Text:\r\n", "Empty Tag:b", "End Tag:a"}},
      {"references in text",
       "<a>&lt;&#65;&#x42;&foo;</a>",
       true,
       {"Start Tag:a", "Text:<ABfoo", "End Tag:a"}},
      {"predefined entities", "&gt;&amp;&apos;&quot;", true, {"Text:>&'\""}},
      {"lone ampersand dropped", "a & b", false, {"Text:a  b"}},
      {"lone ampersand keeps the markup after it",
       "<t>Tom & Jerry</t><u>x;</u>",
       true,
       {"Start Tag:t", "Text:Tom Jerry", "End Tag:t", "Start Tag:u", "Text:x;", "End Tag:u"}},
      {"bad character reference in text",
       "<a>x&#zz;y</a>",
       false,
       {"Start Tag:a", "Text:x y", "End Tag:a"}},
      {"character reference beyond Unicode", "&#x110000;&#0;", true, {"Text:\xC2\xBF\xC2\xBF"}},
      {"CDATA",
       "<a><![CDATA[ <b>&amp; ]]></a>",
       true,
       {"Start Tag:a", "CDATA: <b>&amp; ", "End Tag:a"}},
      {"CDATA without end", "<a><![CDATA[x<y", true, {"Start Tag:a", "CDATA:x<y"}},
      {"comment and PI",
       "<!-- c --><?php echo 'x' ?><a/>",
       true,
       {"Comment", "PI:php| echo 'x' ", "Empty Tag:a"}},
      {"comment without end", "<a/><!-- open", true, {"Empty Tag:a", "Comment"}},
      {"end tag with blank", "<a></a >", true, {"Start Tag:a", "End Tag:a"}},
      {"unterminated tag", "<a b='x", true, {"Start Tag:a"}},
      {"NUL ends the document", std::string("<a>x\0<b/>", 9), true, {"Start Tag:a", "Text:x"}},
      {"xml declaration needs a blank", "<?xml?><a/>", true, {"PI:xml|", "Empty Tag:a"}},
      {"declaration", "<?xml version=\"1.0\"?>\n<a/>", true, {"XML Prolog", "Empty Tag:a"}},
      {"two document type declarations",
       "<!DOCTYPE a><!DOCTYPE b [ <!ENTITY x 'y'> ]><a/>",
       true,
       {"DTD Declaration", "DTD Declaration", "Empty Tag:a"}},
      {"entity with markup",
       "<!DOCTYPE a [<!ENTITY e '<b>in</b>'>]><a>&e;</a>",
       true,
       {"DTD Declaration", "Start Tag:a", "Start Tag:b", "Text:in", "End Tag:b", "End Tag:a"}},
      {"text runs through an entity",
       "<!DOCTYPE a [<!ENTITY e 'mid'>]><a>pre &e; post</a>",
       true,
       {"DTD Declaration", "Start Tag:a", "Text:pre mid post", "End Tag:a"}},
      {"nested entities",
       "<!DOCTYPE a [<!ENTITY i 'I'><!ENTITY o '[&i;&i;]'>]><a>&o;</a>",
       true,
       {"DTD Declaration", "Start Tag:a", "Text:[II]", "End Tag:a"}},
      {"parameter entity in the internal subset",
       "<!DOCTYPE a [<!ENTITY % d '<!ENTITY g \"G\">'> %d;]><a>&g;</a>",
       true,
       {"DTD Declaration", "Start Tag:a", "Text:G", "End Tag:a"}},
      {"document type declaration inside an entity is not applied",
       "<!DOCTYPE a [<!ENTITY e '<!DOCTYPE z [<!ENTITY e \"boom\">]>'>]><a>&e;&e;</a>",
       true,
       {"DTD Declaration", "Start Tag:a", "DTD Declaration", "DTD Declaration", "End Tag:a"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Parts(c.doc, c.collapse), c.parts) << c.what;
  }
}

// Without a loaded document there are no parts; a missing path and a directory both fail to open
// and leave DocumentName empty.
TEST(XmlScanner, EmptyAndMissingDocumentsHaveNoParts) {
  XmlParser x;
  EXPECT_FALSE(x.NextPart());
  EXPECT_EQ(x.DocumentText(), "");
  EXPECT_FALSE(x.OpenDocument("/nonexistent/lumivo.gdf"));
  EXPECT_FALSE(x.NextPart());
  EXPECT_FALSE(x.OpenDocument(std::filesystem::temp_directory_path().string()));
  EXPECT_EQ(x.DocumentName(), "");
}

TEST(XmlScanner, PositionsMarkEachPart) {
  XmlParser x;
  const std::string doc = "<a x='1'>text<!--c--></a>";
  x.LoadFromBuffer(doc);
  x.Rewind();
  std::string rebuilt;
  while (x.NextPart()) rebuilt.append(x.PartFirst(), x.PartLast() + 1);
  EXPECT_EQ(rebuilt, doc);
  // Once NextPart has returned false, PartFirst points one past the document's last byte.
  EXPECT_EQ(x.PartFirst(), x.DocumentText().data() + doc.size());
}

// Each part overwrites only the fields its kind carries. Text keeps the previous tag's name and
// attributes, a comment keeps the previous text, and an empty tag replaces the attributes but
// keeps the text. Callers must therefore check PartKind before trusting a field.
TEST(XmlScanner, FieldsAreOverwrittenSelectively) {
  XmlParser x;
  x.LoadFromBuffer("<a k='v'>one<!-- c -->two<b/></a>");
  x.Rewind();
  ASSERT_TRUE(x.NextPart());  // <a>
  ASSERT_TRUE(x.NextPart());  // one
  EXPECT_EQ(x.PartText(), "one");
  EXPECT_EQ(x.PartName(), "a");
  EXPECT_EQ(x.PartAttrs().AttrValue("k"), "v");
  ASSERT_TRUE(x.NextPart());  // comment
  EXPECT_EQ(x.PartKind(), XmlPartKind::Comment);
  EXPECT_EQ(x.PartText(), "one");
  ASSERT_TRUE(x.NextPart());  // two
  ASSERT_TRUE(x.NextPart());  // <b/>
  EXPECT_EQ(x.PartKind(), XmlPartKind::EmptyTag);
  EXPECT_EQ(x.PartText(), "two");
  EXPECT_EQ(x.PartAttrs().Count(), 0u);
}

// The collapse setting is read when a part is scanned, so changing it after a start tag governs
// the text that follows that tag.
TEST(XmlScanner, CollapseCanChangeBetweenParts) {
  XmlParser x;
  x.LoadFromBuffer("<a> x  y </a><p xml:space='preserve'> x  y </p><a> x  y </a>");
  x.Rewind();
  std::vector<std::string> texts;
  while (x.NextPart()) {
    if (x.PartKind() == XmlPartKind::StartTag) {
      x.SetCollapseWhitespace(x.PartAttrs().AttrValue("xml:space") != "preserve");
    }
    if (x.PartKind() == XmlPartKind::Text) texts.push_back(x.PartText());
  }
  EXPECT_EQ(texts, (V{"x y", " x  y ", "x y"}));
}

// Attributes come out sorted by name with the later duplicate first, so "a" sits at index 0 and
// the two "d" values at indexes 1 and 2.
TEST(XmlScanner, AttributesAreOrderedByNameAndNormalized) {
  XmlParser x;
  x.LoadFromBuffer(
      "<img src='a.jpg' alt=\"b\" />"
      "<p t='line\r\nbreak\ttab' r='x&#zz;y' e='&lt;&#x41;&undeclared;&;' a='a & b' d='1' "
      "d='2'>");
  x.Rewind();
  ASSERT_TRUE(x.NextPart());
  EXPECT_EQ(x.PartKind(), XmlPartKind::EmptyTag);
  ASSERT_EQ(x.PartAttrs().Count(), 2u);
  EXPECT_EQ(x.PartAttrs().NameAt(0), "alt");
  EXPECT_EQ(x.PartAttrs().NameAt(1), "src");
  EXPECT_EQ(x.PartAttrs().ValueAt(1), "a.jpg");
  ASSERT_TRUE(x.NextPart());
  const AttributeList& a = x.PartAttrs();
  // Normalization turns CR and LF each into a blank, giving two blanks for one line break, and
  // turns a tab into one blank.
  EXPECT_EQ(a.AttrValue("t"), "line  break tab");
  EXPECT_EQ(a.AttrValue("r"), "x\xC2\xBFy");
  // Inside an attribute an undeclared reference keeps both its name and its semicolon, unlike in
  // text, and "&;" yields nothing.
  EXPECT_EQ(a.AttrValue("e"), "<Aundeclared;");
  EXPECT_EQ(a.AttrValue("a"), "a  b");
  // A later duplicate comes first.
  EXPECT_EQ(a.NameAt(1), "d");
  EXPECT_EQ(a.ValueAt(1), "2");
  EXPECT_EQ(a.ValueAt(2), "1");
  // Normal marks a value written in the tag itself, as opposed to one supplied from a declaration.
  EXPECT_EQ(a.At(0)->ValueKind, AttributeValueKind::Normal);
}

struct EncodingCase {
  const char* what;
  std::string doc;
  std::string text;
  std::string active_encoding;
  std::string decl_encoding;
};

// Whatever the source encoding, the text comes out as UTF-8. The declared encoding chooses the
// decoder and is reported upper-cased, and each malformed sequence becomes one inverted question
// mark. A byte-order mark is skipped. A declaration without an encoding leaves DeclEncoding empty
// while UTF-8 stays active.
TEST(XmlScanner, EncodingsDeliverUtf8) {
  const EncodingCase cases[] = {
      {"UTF-8 without declaration", "<a>\xC3\xA9\xE2\x82\xAC</a>", "\xC3\xA9\xE2\x82\xAC", "UTF-8",
       "UTF-8"},
      {"characters outside Windows-1252 are kept", "<a>\xF0\x9F\x98\x80\xE2\x88\x9E</a>",
       "\xF0\x9F\x98\x80\xE2\x88\x9E", "UTF-8", "UTF-8"},
      {"malformed UTF-8 becomes an inverted question mark", "<a>\xC3(\xE2\x82 \xFF</a>",
       "\xC2\xBF(\xC2\xBF \xC2\xBF", "UTF-8", "UTF-8"},
      {"byte-order mark", "\xEF\xBB\xBF<a>\xC3\xA9</a>", "\xC3\xA9", "UTF-8", "UTF-8"},
      {"lower-case utf-8", "<?xml version='1.0' encoding='utf-8'?><a>\xC3\xA9</a>", "\xC3\xA9",
       "UTF-8", "UTF-8"},
      {"ISO-8859-1", "<?xml version='1.0' encoding='ISO-8859-1'?><a>\xE9\x80</a>",
       "\xC3\xA9\xE2\x82\xAC", "ISO-8859-1", "ISO-8859-1"},
      {"windows-1252", "<?xml version='1.0' encoding='windows-1252'?><a>caf\xE9</a>", "caf\xC3\xA9",
       "WINDOWS-1252", "WINDOWS-1252"},
      {"declaration without encoding", "<?xml version='1.0'?><a>\xC3\xA9</a>", "\xC3\xA9", "UTF-8",
       ""},
      {"character reference gives its character", "<a>&#8364;&#x1F600;</a>",
       "\xE2\x82\xAC\xF0\x9F\x98\x80", "UTF-8", "UTF-8"},
  };
  for (const auto& c : cases) {
    XmlParser x;
    x.LoadFromBuffer(c.doc);
    x.Rewind();
    std::string text;
    while (x.NextPart()) {
      if (x.PartKind() == XmlPartKind::Text) text += x.PartText();
    }
    EXPECT_EQ(text, c.text) << c.what;
    EXPECT_EQ(x.ActiveEncoding(), c.active_encoding) << c.what;
    EXPECT_EQ(x.DeclEncoding(), c.decl_encoding) << c.what;
  }
}

TEST(XmlScanner, EightBitNamesAndValuesAreConverted) {
  XmlParser x;
  // The declared 8-bit encoding also applies to tag names and attribute values, not only to text.
  x.LoadFromBuffer(
      "<?xml version='1.0' encoding='ISO-8859-1' standalone='yes'?><gr\xFC\xDF t='\xE4'/>");
  x.Rewind();
  ASSERT_TRUE(x.NextPart());
  EXPECT_EQ(x.DeclVersion(), "1.0");
  EXPECT_TRUE(x.DeclStandalone());
  // The prolog is a part of its own, and its pseudo-attributes can be read through PartAttrs.
  EXPECT_EQ(x.PartAttrs().AttrValue("encoding"), "ISO-8859-1");
  ASSERT_TRUE(x.NextPart());
  EXPECT_EQ(x.PartName(), "gr\xC3\xBC\xC3\x9F");
  EXPECT_EQ(x.PartAttrs().AttrValue("t"), "\xC3\xA4");
}

// Records what the document type declaration reports.
class RecordingParser : public XmlParser {
 public:
  // The kinds of the declarations, in the order they were reported.
  std::vector<DeclKind> kinds;
  std::vector<std::string> texts;  // each declaration's text, from its start to its end
  std::string pi;                  // target, text and attributes of processing instructions

 protected:
  // Start and End bound the declaration inclusively, like PartFirst and PartLast.
  void OnDeclaration(const Declaration& decl) override {
    kinds.push_back(decl.Kind);
    texts.emplace_back(decl.Start, decl.End + 1);
    if (decl.Kind == DeclKind::Processing) {
      // PiAttrs is read here only for processing instructions.
      pi += decl.PiTarget + "|" + decl.PiText + "|" + decl.PiAttrs->AttrValue("x");
    }
  }
};

// The literal of "co" holds a character reference whose expansion is itself a reference. The
// stored value therefore keeps one reference, which is resolved when the entity is used in text.
// The parameter entities supply an attribute type and part of an enumeration, and the four
// characters after "]" are junk.
const char kDtdDoc[] =
    "<?xml version='1.0'?>\n"
    "<!DOCTYPE gallery [\n"
    "  <!ENTITY co \"Lumivo &#38;#38; Co\">\n"
    "  <!ENTITY % text \"CDATA\">\n"
    "  <!ENTITY % sizes \"small|large\">\n"
    "  <!ATTLIST pic kind %text; \"photo\"\n"
    "                rot CDATA #FIXED \"0\"\n"
    "                id ID #IMPLIED\n"
    "                tags NMTOKENS \"  a   b \"\n"
    "                size ( %sizes; | huge ) 'small'\n"
    "                ref CDATA '&co;'>\n"
    "  <!ELEMENT pic EMPTY>\n"
    "  <!ELEMENT gallery (#PCDATA|pic)*>\n"
    "  <!ELEMENT list (pic+)>\n"
    "  <!NOTATION jpeg PUBLIC 'JPEG' 'viewer'>\n"
    "  <?note x='1'?>\n"
    "  <!-- comment -->\n"
    "] junk>\n"
    "<gallery><pic id='  p1 ' rot='90'/>&co;</gallery>";

TEST(XmlScanner, DocumentTypeDeclarationDefinesDefaultsAndEntities) {
  RecordingParser x;
  x.LoadFromBuffer(kDtdDoc);
  EXPECT_EQ(Parts(x), (V{"XML Prolog", "DTD Declaration", "Start Tag:gallery", "Empty Tag:pic",
                         "Text:Lumivo & Co", "End Tag:gallery"}));
  EXPECT_EQ(x.DoctypeName(), "gallery");
  EXPECT_FALSE(x.EntityLimitReached());

  const ElementDefinition* pic = x.ElementDecls().FindByName("pic");
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->ContentKind, ElementContentKind::Empty);
  EXPECT_EQ(pic->Count(), 6u) << "attribute lists declared before the element stay with it";
  EXPECT_EQ(x.ElementDecls().FindByName("gallery")->ContentKind, ElementContentKind::Mixed);
  EXPECT_EQ(x.ElementDecls().FindByName("list")->ContentKind, ElementContentKind::Children);
  EXPECT_EQ(x.ElementDecls().FindByName("list")->ContentModel, "(pic+)");
  // The enumeration's text is taken after the parameter entity is expanded and the blanks around
  // the separators are dropped.
  const AttributeDefinition* size = pic->FindByName("size");
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(size->AttrType, AttributeType::Enumeration);
  EXPECT_EQ(size->TypeDef, "small|large|huge");
  EXPECT_EQ(pic->FindByName("kind")->AttrType, AttributeType::CData);
  EXPECT_EQ(pic->FindByName("rot")->DefaultDecl, DefaultDeclaration::Fixed);
  EXPECT_EQ(pic->FindByName("id")->DefaultDecl, DefaultDeclaration::Implied);
  const NotationDefinition* jpeg = x.NotationDecls().FindByName("jpeg");
  ASSERT_NE(jpeg, nullptr);
  EXPECT_EQ(jpeg->Value, "viewer");
  EXPECT_EQ(jpeg->PublicId, "JPEG");
  EXPECT_EQ(x.GeneralEntities().FindByName("co")->Value, "Lumivo &#38; Co");

  // The tag, scanned again to read its attributes.
  x.Rewind();
  // Scans forward to the pic tag; the loop body is empty because NextPart does the work.
  while (x.NextPart() && x.PartKind() != XmlPartKind::EmptyTag) {
  }
  const AttributeList& a = x.PartAttrs();
  // Attributes missing from the tag gain their declared defaults, and the fixed rot replaces the
  // tag's 90 with 0. ID and NMTOKENS values are trimmed and their inner blanks folded. ValueKind
  // follows the declaration's default kind, even for the id that the tag does give.
  const struct {
    const char* name;
    const char* value;
    AttributeValueKind kind;
    AttributeType type;
  } expected[] = {
      {"id", "p1", AttributeValueKind::Implied, AttributeType::Id},
      {"kind", "photo", AttributeValueKind::Default, AttributeType::CData},
      {"ref", "Lumivo & Co", AttributeValueKind::Default, AttributeType::CData},
      {"rot", "0", AttributeValueKind::Fixed, AttributeType::CData},
      {"size", "small", AttributeValueKind::Default, AttributeType::Enumeration},
      {"tags", "a b", AttributeValueKind::Default, AttributeType::NmTokens},
  };
  ASSERT_EQ(a.Count(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(a.At(i)->Name, expected[i].name);
    EXPECT_EQ(a.At(i)->Value, expected[i].value) << expected[i].name;
    EXPECT_EQ(a.At(i)->ValueKind, expected[i].kind) << expected[i].name;
    EXPECT_EQ(a.At(i)->AttrType, expected[i].type) << expected[i].name;
  }

  // Three entities, one attribute list, three elements, a notation, a PI and a comment make ten
  // reports. Each of the four junk characters is reported as its own Error whose text is that
  // character, giving 14 reports with "j" at index 10.
  ASSERT_EQ(x.texts.size(), 14u);
  EXPECT_EQ(x.texts[4], "<!ELEMENT pic EMPTY>");
  EXPECT_EQ(x.texts[7], "<!NOTATION jpeg PUBLIC 'JPEG' 'viewer'>");
  EXPECT_EQ(x.texts[10], "j");
  EXPECT_EQ(x.pi, "note| x='1'|1");
  EXPECT_EQ(x.kinds, (std::vector<DeclKind>{
                         DeclKind::Entity, DeclKind::Entity, DeclKind::Entity, DeclKind::AttList,
                         DeclKind::Element, DeclKind::Element, DeclKind::Element,
                         DeclKind::Notation, DeclKind::Processing, DeclKind::Comment,
                         DeclKind::Error, DeclKind::Error, DeclKind::Error, DeclKind::Error}));
}

// Rewind scans again without reporting or applying the internal subset a second time, so
// DoctypeEnd keeps pointing into the same buffer.
TEST(XmlScanner, SecondPassAfterRewindSeesTheSameDocument) {
  RecordingParser x;
  x.LoadFromBuffer(kDtdDoc);
  const V first = Parts(x);
  const std::size_t reported = x.kinds.size();
  const char* doctype_end = x.DoctypeEnd();
  ASSERT_NE(doctype_end, nullptr);
  EXPECT_EQ(Parts(x), first);
  EXPECT_EQ(x.kinds.size(), reported) << "the declarations are not processed twice";
  EXPECT_EQ(x.DoctypeEnd(), doctype_end);
  // Only "co" counts; the parameter entities are not among the general entities.
  EXPECT_EQ(x.GeneralEntities().Count(), 1u);
}

// ResetDocument drops the text, the declarations and the end of the document type declaration, and
// puts the collapse setting and DeclEncoding back to their defaults.
TEST(XmlScanner, ResetDocumentForgetsTheDocument) {
  XmlParser x;
  x.LoadFromBuffer(kDtdDoc);
  Parts(x);
  x.SetCollapseWhitespace(false);
  x.ResetDocument();
  EXPECT_EQ(x.DocumentText(), "");
  EXPECT_EQ(x.ElementDecls().Count(), 0u);
  EXPECT_EQ(x.GeneralEntities().Count(), 0u);
  EXPECT_EQ(x.DoctypeEnd(), nullptr);
  EXPECT_TRUE(x.CollapseWhitespace());
  EXPECT_EQ(x.DeclEncoding(), "UTF-8");
  EXPECT_FALSE(x.NextPart());
}

TEST(XmlScanner, RecursiveAndExplodingEntitiesAreRefused) {
  // Twelve levels of ten references over the two-byte "ha" would expand to 2·10^12 bytes, far
  // beyond the limit.
  std::string laughs = "<!DOCTYPE l [<!ENTITY l0 'ha'>";
  for (int i = 1; i <= 12; ++i) {
    laughs += "<!ENTITY l" + std::to_string(i) + " '";
    for (int k = 0; k < 10; ++k) laughs += "&l" + std::to_string(i - 1) + ";";
    laughs += "'>";
  }
  laughs += "]><a t='&l12;'>&l12;</a>";
  // The other cases are an entity that refers to itself, two entities that refer to each other,
  // and a parameter entity that refers to itself twice.
  const std::string cases[] = {
      laughs,
      "<!DOCTYPE a [<!ENTITY a 'x&a;'>]><a>&a;</a><b c='&a;'/>",
      "<!DOCTYPE a [<!ENTITY a '&b;'><!ENTITY b '&a;&a;'>]><a>&a;</a>",
      "<!DOCTYPE a [<!ENTITY % p '%p;%p;'><!ENTITY x '%p;'> %p;]><a/>",
  };
  // 64 << 10 is 65536 bytes.
  const std::size_t limit = 64 << 10;
  for (const auto& doc : cases) {
    XmlParser x;
    x.SetMaxEntityExpansion(limit);
    x.LoadFromBuffer(doc);
    x.Rewind();
    // ValueAt(0) on a tag without attributes gives an empty string, so only the first attribute's
    // value adds to the total.
    std::size_t total = 0;
    while (x.NextPart()) total += x.PartText().size() + x.PartAttrs().ValueAt(0).size();
    EXPECT_TRUE(x.EntityLimitReached()) << doc.substr(0, 60);
    // The output may exceed the limit by at most kEntityExpansionRatio times the document's size.
    EXPECT_LE(total, limit + XmlParser::kEntityExpansionRatio * doc.size());
  }
}

TEST(XmlScanner, DeclarationsBeyondTheBoundAreReportedAndIgnored) {
  std::string doc = "<!DOCTYPE a [";
  // Goes three entities past kMaxDeclarations: the first kMaxDeclarations are kept, and each later
  // one is reported as an Error and ignored.
  for (std::size_t i = 0; i < XmlParser::kMaxDeclarations + 3; ++i) {
    doc += "<!ENTITY e" + std::to_string(i) + " 'v'>";
  }
  doc += "]><a/>";
  RecordingParser x;
  x.LoadFromBuffer(doc);
  EXPECT_EQ(Parts(x), (V{"DTD Declaration", "Empty Tag:a"}));
  EXPECT_EQ(x.GeneralEntities().Count(), XmlParser::kMaxDeclarations);
  EXPECT_EQ(std::count(x.kinds.begin(), x.kinds.end(), DeclKind::Error), 3);
}

class TempDir {
 public:
  TempDir() {
    // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable array.
    char pattern[] = "/tmp/lumivo-xml-XXXXXX";
    path_ = mkdtemp(pattern);
  }
  // Removes the folder together with everything written into it.
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::string Write(const std::string& name, const std::string& content) const {
    const std::string file = path_ + "/" + name;
    // Binary mode writes NUL bytes and line breaks exactly as given.
    std::ofstream(file, std::ios::binary) << content;
    return file;
  }

 private:
  std::string path_;
};

TEST(XmlScanner, OpensFilesUpToTheirFirstNul) {
  TempDir dir;
  XmlParser x;
  // The length 13 makes the NUL and the tag after it reach the file; reading stops at the NUL.
  ASSERT_TRUE(x.OpenDocument(dir.Write("a.xml", std::string("<a>1</a>\0<b/>", 13))));
  EXPECT_EQ(x.DocumentText(), "<a>1</a>");
  EXPECT_TRUE(x.StoppedAtNul());
  EXPECT_NE(x.DocumentName().find("a.xml"), std::string::npos);
  EXPECT_EQ(Parts(x), (V{"Start Tag:a", "Text:1", "End Tag:a"}));
}

TEST(XmlScanner, TellsWhetherANulEndedTheDocument) {
  const struct {
    std::string bytes;
    std::string_view text;
    bool stopped_at_nul;
  } cases[] = {
      {"<a>1</a>", "<a>1</a>", false},
      {"", "", false},
      {std::string("\0", 1), "", true},
      {std::string("<a>1</a>\0", 9), "<a>1</a>", true},
      {std::string("<a>\0\0</a>", 9), "<a>", true},
  };
  // Each case is read from a file and from a buffer, and both must agree. An empty input opens
  // with no NUL, a leading NUL gives empty text with the flag set, and only the bytes before the
  // first NUL remain.
  TempDir dir;
  for (const auto& c : cases) {
    XmlParser from_file;
    ASSERT_TRUE(from_file.OpenDocument(dir.Write("n.xml", c.bytes)));
    XmlParser from_buffer;
    from_buffer.LoadFromBuffer(c.bytes);
    for (const XmlParser* x : {&from_file, &from_buffer}) {
      EXPECT_EQ(x->DocumentText(), c.text) << c.text;
      EXPECT_EQ(x->StoppedAtNul(), c.stopped_at_nul) << c.text;
    }
  }
  XmlParser x;
  x.LoadFromBuffer(std::string("<a>\0", 4));
  // ResetDocument clears the NUL flag too.
  x.ResetDocument();
  EXPECT_FALSE(x.StoppedAtNul());
}

// With external entities off, neither the SYSTEM subset nor the SYSTEM entity is read, so the
// brackets stay empty and the subset's default attribute is missing. When they are allowed, both
// relative names are found in the document's own folder.
TEST(XmlScanner, ExternalEntitiesLoadOnlyWhenAllowed) {
  TempDir dir;
  dir.Write("secret.txt", "TOP SECRET");
  dir.Write("sub.dtd", "<!ATTLIST a from-subset CDATA 'yes'>");
  const std::string doc = dir.Write(
      "g.xml",
      "<!DOCTYPE a SYSTEM 'sub.dtd' [<!ENTITY s SYSTEM 'secret.txt'>]><a t='[&s;]'>[&s;]</a>");
  for (bool allow : {false, true}) {
    XmlParser x;
    x.SetAllowExternalEntities(allow);
    ASSERT_TRUE(x.OpenDocument(doc));
    x.Rewind();
    std::string text, attr, subset;
    while (x.NextPart()) {
      if (x.PartKind() == XmlPartKind::Text) text += x.PartText();
      if (x.PartKind() == XmlPartKind::StartTag) {
        attr = x.PartAttrs().AttrValue("t");
        subset = x.PartAttrs().AttrValue("from-subset");
      }
    }
    const std::string loaded = allow ? "TOP SECRET" : "";
    EXPECT_EQ(text, "[" + loaded + "]") << allow;
    EXPECT_EQ(attr, "[" + loaded + "]") << allow;
    EXPECT_EQ(subset, allow ? "yes" : "") << allow;
  }
}

// A document that includes itself must still end; the bounds only say that it expanded at least
// once and then stopped.
TEST(XmlScanner, SelfIncludingExternalEntityEnds) {
  TempDir dir;
  const std::string doc =
      dir.Write("loop.xml", "<!DOCTYPE a [<!ENTITY me SYSTEM 'loop.xml'>]><a>&me;</a>");
  XmlParser x;
  x.SetAllowExternalEntities(true);
  ASSERT_TRUE(x.OpenDocument(doc));
  x.Rewind();
  std::size_t parts = 0;
  while (x.NextPart()) ++parts;
  EXPECT_GT(parts, 3u);
  EXPECT_LT(parts, 1000u);
}

// Every prefix must end within 100 parts and produce valid UTF-8 names and texts. Each part's
// range must stay ordered, and the parser must stay finished once NextPart has returned false.
TEST(XmlScanner, MalformedInputEndsAndStaysValidUtf8) {
  const std::string cases[] = {
      "<",
      "<!",
      "<!-",
      "<![CDATA",
      "<?",
      "<?xml ",
      "<?xml encoding='",
      "&",
      "&#",
      "&#x;",
      "</",
      "<a/",
      "<a b=",
      "<a b='>",
      "<!DOCTYPE",
      "<!DOCTYPE a [",
      "<!DOCTYPE a [<!ENTITY",
      "<!DOCTYPE a [<!ENTITY % p '<!ELEMENT'>%p;",
      "<!DOCTYPE a [<!ATTLIST a b (x",
      "<!DOCTYPE a [<!ATTLIST",
      "<!DOCTYPE a [<!ATTLIST a b NOTATION (",
      "<!DOCTYPE a [<!ATTLIST a b CDATA #FIXED '",
      "<!DOCTYPE a PUBLIC 'x",
      "<!DOCTYPE a SYSTEM>",
      "<!DOCTYPE a [<!NOTATION n PUBLIC",
      "<!DOCTYPE a [<!ENTITY % p '>'> %p; ]><a/>",
      "<!DOCTYPE a [<!ENTITY e SYSTEM 'x' NDATA",
      "<!DOCTYPE a [<?pi",
      "<!DOCTYPE a [<!--",
      "<!DOCTYPE a [<x",
      "\xFF\xFE<\xC3",
  };
  for (const auto& doc : cases) {
    RecordingParser x;
    x.LoadFromBuffer(doc);
    x.Rewind();
    std::size_t parts = 0;
    while (x.NextPart()) {
      ASSERT_LT(++parts, 100u) << doc;
      EXPECT_TRUE(IsValidUtf8(x.PartName())) << doc;
      EXPECT_TRUE(IsValidUtf8(x.PartText())) << doc;
      // PartFirst may equal PartLast+1, which is an empty part.
      EXPECT_LE(x.PartFirst(), x.PartLast() + 1) << doc;
    }
    EXPECT_FALSE(x.NextPart()) << doc;
  }
}

TEST(XmlScanner, PartKindNames) {
  const char* names[] = {"",          "XML Prolog", "Comment", "PI",   "DTD Declaration",
                         "Start Tag", "Empty Tag",  "End Tag", "Text", "CDATA"};
  // Index 0 has an empty name, kinds 1 to 9 have display names, and 10 is out of range.
  for (int i = 0; i < 10; ++i) EXPECT_STREQ(XmlPartKindName(static_cast<XmlPartKind>(i)), names[i]);
  EXPECT_STREQ(XmlPartKindName(static_cast<XmlPartKind>(10)), "");
}

}  // namespace
}  // namespace lumivo
