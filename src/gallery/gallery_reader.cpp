/*
 * Reads a gallery file, XML with the root "lumivo", into a Gallery. Gallery::Read checks the XML
 * declaration, then walks the parts. Before the root element it only looks for that root. Once the
 * root is found, it refuses any document whose root end tag is missing from the bytes: Incomplete
 * throws DamagedGalleryError before a single picture is added. Head element texts are dispatched
 * through HeadTable. An "image" start tag hands the parser to Picture::ReadXml until "</image>". A
 * "mini-thumbnail" element goes to the picture at its index attribute, so that picture must come
 * earlier in the file. An xml:space="preserve" start tag stops whitespace collapsing, and the next
 * end tag turns it back on.
 */
#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>

#include "foundation/base64.h"
#include "foundation/text_helpers.h"
#include "foundation/translation.h"
#include "foundation/xml_scanner.h"
#include "foundation/xml_text.h"
#include "gallery/gallery.h"
#include "gallery/gallery_text.h"
#include "imaging/bmp_codec.h"

namespace lumivo {

namespace {

// Trims the text and gives Int32Or 0 as its fallback, so " 12 " gives 12.
int IntegerOf(std::string_view text) { return gallery_text::Int32Or(gallery_text::Trim(text), 0); }

// Only a number other than 0 counts as true: "2" is true, while "0" and empty text are false.
bool BooleanOf(std::string_view text) { return IntegerOf(text) != 0; }

// Accepts the whole int64 range and gives 0 when DecimalNumber returns nothing.
std::int64_t Integer64Of(std::string_view text) {
  return gallery_text::DecimalNumber(gallery_text::Trim(text),
                                     std::numeric_limits<std::int64_t>::min(),
                                     std::numeric_limits<std::int64_t>::max())
      .value_or(0);
}

// Appends '/' unless the path already ends in one, so an empty path becomes "/".
std::string WithTrailingDelimiter(std::string_view path) {
  std::string result(path);
  if (result.empty() || result.back() != '/') result += '/';
  return result;
}

// Only the exact value "preserve" switches collapsing off.
bool WantsPreservedSpace(const XmlParser& parser) {
  return parser.PartAttrs().AttrValue("xml:space") == "preserve";
}

// The line (from 1) of a position in the document; 1 for a position outside it (an entity's
// text).
int LineAt(std::string_view document, const char* at) {
  if (at < document.data() || at > document.data() + document.size()) return 1;
  const auto before = document.substr(0, static_cast<std::size_t>(at - document.data()));
  return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

// The document ended before its root element closed. It stopped at a NUL byte or at the end of
// the file; a cut-off file is said to end in the line of its last character.
DamagedGalleryError Incomplete(const XmlParser& parser) {
  const std::string_view document = parser.DocumentText();
  if (document.empty() && !parser.StoppedAtNul()) {
    return {
        WithArgs(Tr("GalleryFile", "Die Galerie-Datei \"%1\" ist leer."), {parser.DocumentName()}),
        1};
  }
  if (parser.StoppedAtNul()) {
    const int line = LineAt(document, document.data() + document.size());
    return {WithArgs(Tr("GalleryFile",
                        "Die Galerie-Datei \"%1\" ist beschädigt oder unvollständig (endet mit "
                        "einem Null-Byte in Zeile %2)."),
                     {parser.DocumentName(), std::to_string(line)}),
            line};
  }
  const std::size_t last = document.find_last_not_of("\r\n");
  const int line = LineAt(document, document.data() + (last == std::string_view::npos ? 0 : last));
  return {WithArgs(Tr("GalleryFile",
                      "Die Galerie-Datei \"%1\" ist beschädigt oder unvollständig (endet in "
                      "Zeile %2)."),
                   {parser.DocumentName(), std::to_string(line)}),
          line};
}

// Whether an end tag of the root element follows `from` in the document, complete up to its
// ">". The writer escapes "<" in every value, so in a file it wrote "</lumivo" is markup; the
// check looks at the bytes, so that a document that cannot be read whole is refused before
// anything of it is read.
bool RootEndTagFollows(std::string_view document, std::size_t from) {
  // Looks backward from the last "</lumivo". Only matches at or after `from` count, so a match
  // inside the root start tag or before it does not.
  constexpr std::string_view kEndTag = "</lumivo";
  for (std::size_t at = document.rfind(kEndTag); at != std::string_view::npos && at >= from;
       at = at == 0 ? std::string_view::npos : document.rfind(kEndTag, at - 1)) {
    const std::size_t after = at + kEndTag.size();
    // "</lumivo" at the very end has nothing after it and cannot be a whole tag, so the search
    // moves on to an earlier match.
    if (after == document.size()) continue;
    // "</lumivoX>" does not count: 'X' is neither '>', a blank nor '/'.
    const char next = document[after];
    if (next == '>') return true;
    // The scanner ends a name at a blank or "/" and the tag at the next ">".
    if ((IsXmlBlank(next) || next == '/') && document.find('>', after) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

// Whether the tag the scanner stands on ran to the end of the document without its ">".
bool TagIsCutOff(const XmlParser& parser) {
  const std::string_view document = parser.DocumentText();
  // If the current part ends on the document's last byte and that byte is not '>', the tag was cut
  // off. An empty document never counts.
  return !document.empty() && parser.PartLast() == &document.back() && document.back() != '>';
}

using HeadSetter = std::function<void(Gallery&, const std::string&)>;

// Each factory turns a pointer to a Gallery member into a setter that converts the element's text.
// The member pointer is captured by value, so table entries stay valid for as long as the program
// runs.
template <class Field>
HeadSetter Text(Field field) {
  return [field](Gallery& g, const std::string& text) { g.*field = text; };
}
template <class Field>
HeadSetter Integer(Field field) {
  return [field](Gallery& g, const std::string& text) { g.*field = IntegerOf(text); };
}
template <class Field>
HeadSetter Boolean(Field field) {
  return [field](Gallery& g, const std::string& text) { g.*field = BooleanOf(text); };
}
// Any text at all switches these on; the writer puts "DavEV" there.
template <class Field>
HeadSetter AnyText(Field field) {
  return [field](Gallery& g, const std::string&) { g.*field = true; };
}
template <class Field>
HeadSetter Folder(Field field) {
  return [field](Gallery& g, const std::string& text) { g.*field = WithTrailingDelimiter(text); };
}
template <class Field>
HeadSetter UrlPrefix(Field field) {
  return [field](Gallery& g, const std::string& text) { g.*field = WithTrailingSlash(text); };
}

// Adds three keys per convention. For "images" they are "nc-images-prefix", "nc-images-middle" and
// "nc-images-postfix", and each one sets its part of `field`.
void AddConvention(std::unordered_map<std::string, HeadSetter>& table, const std::string& name,
                   NameConvention Gallery::*field) {
  const std::string base = "nc-" + name;
  table[base + "-prefix"] = [field](Gallery& g, const std::string& t) { (g.*field).Prefix = t; };
  table[base + "-middle"] = [field](Gallery& g, const std::string& t) {
    (g.*field).Middle = MiddleFromText(t);
  };
  table[base + "-postfix"] = [field](Gallery& g, const std::string& t) { (g.*field).Postfix = t; };
}

// What the text of each head element does to the gallery.
const std::unordered_map<std::string, HeadSetter>& HeadTable() {
  // A function-local static: the table is built once, on the first call, and C++ makes that first
  // construction thread-safe.
  static const std::unordered_map<std::string, HeadSetter> table = [] {
    std::unordered_map<std::string, HeadSetter> t;
    t["gallery-name"] = Text(&Gallery::gallery_name);
    t["gallery-description"] = Text(&Gallery::gallery_description);
    t["html-template-index"] = Text(&Gallery::html_template_index);
    t["html-template-page"] = Text(&Gallery::html_template_page);
    t["dest-dir"] = Folder(&Gallery::dest_dir);
    t["thumbs-dest-dir"] = Folder(&Gallery::thumbs_dest_dir);
    t["thumbs-url-prefix"] = UrlPrefix(&Gallery::thumbs_url_prefix);
    // The thumbs marker is stored as kThumbsMarker itself, not turned into a folder with a
    // trailing '/'.
    t["img-dest-dir"] = [](Gallery& g, const std::string& text) {
      g.img_dest_dir =
          IsThumbsMarker(text) ? std::string(kThumbsMarker) : WithTrailingDelimiter(text);
    };
    t["img-url-prefix"] = UrlPrefix(&Gallery::img_url_prefix);
    t["dest-index-filename"] = Text(&Gallery::dest_index_filename);
    t["calling-page"] = Text(&Gallery::calling_page);
    t["afterlast"] = [](Gallery& g, const std::string& text) {
      g.afterlast = AfterLastFromText(text);
    };
    t["thumbs-horz"] = Integer(&Gallery::thumbs_horz);
    t["thumb-width"] = Integer(&Gallery::thumb_width);
    t["thumb-height"] = Integer(&Gallery::thumb_height);
    t["thumb-border"] = Integer(&Gallery::thumb_border);
    t["thumbs-per-page"] = Integer(&Gallery::thumbs_per_page);
    t["keepimagesize"] = Boolean(&Gallery::keepimagesize);
    t["img-max-width"] = Integer(&Gallery::img_max_width);
    t["img-max-height"] = Integer(&Gallery::img_max_height);
    t["img-border"] = Integer(&Gallery::img_border);
    t["jpeg-quality"] = Integer(&Gallery::jpeg_quality);
    t["thumbs-jpeg-quality"] = Integer(&Gallery::thumbs_jpeg_quality);
    t["jpeg-onlycopy"] = Boolean(&Gallery::jpeg_onlycopy);
    t["sharpen-thumbnails"] = AnyText(&Gallery::sharpen_thumbnails);
    t["sharpen-images"] = AnyText(&Gallery::sharpen_images);
    t["thumbtable-starttag"] = Text(&Gallery::thumbtable_starttag);
    t["thumbtable-endtag"] = Text(&Gallery::thumbtable_endtag);
    t["thumbrow-starttag"] = Text(&Gallery::thumbrow_starttag);
    t["thumbrow-endtag"] = Text(&Gallery::thumbrow_endtag);
    t["thumb-cell-html"] = Text(&Gallery::thumb_cell_html);
    t["handle-gridthumbs"] = Boolean(&Gallery::handle_gridthumbs);
    AddConvention(t, "indexpages", &Gallery::nc_indexpages);
    AddConvention(t, "thumbnails", &Gallery::nc_thumbnails);
    AddConvention(t, "imgpages", &Gallery::nc_imgpages);
    AddConvention(t, "images", &Gallery::nc_images);
    t["nc-leadingzeros"] = Boolean(&Gallery::nc_leadingzeros);
    t["nc-alllowercase"] = Boolean(&Gallery::nc_alllowercase);
    t["last-img-dir"] = Text(&Gallery::last_img_dir);
    t["xhtml"] = Boolean(&Gallery::xhtml);
    t["web-formats"] = [](Gallery& g, const std::string& text) {
      g.web_formats = NormalizedWebFormats(text);
    };
    t["hidpi"] = Boolean(&Gallery::hidpi);
    // Elements of older files.
    t["dest-filename"] = [](Gallery& g, const std::string& text) {
      g.nc_images.Middle = MiddleFromText(text);
    };
    // Any value except "posno" copies the images' middle. The result therefore depends on
    // "dest-filename" having come earlier in the file.
    t["dest-pagename"] = [](Gallery& g, const std::string& text) {
      g.nc_imgpages.Middle = text == "posno" ? NameMiddle::PosNo : g.nc_images.Middle;
    };
    return t;
  }();
  return table;
}

// The start tags that empty their field, so that an element without text gives an empty value
// instead of the default.
std::string* ClearedByStartTag(Gallery& g, const std::string& name) {
  // These fields have non-empty defaults such as "<table>". Clearing them at the start tag means
  // "<thumbtable-starttag></thumbtable-starttag>" leaves an empty value. Names not listed return
  // nullptr, and Read leaves those fields alone.
  if (name == "nc-indexpages-prefix") return &g.nc_indexpages.Prefix;
  if (name == "nc-thumbnails-prefix") return &g.nc_thumbnails.Prefix;
  if (name == "nc-imgpages-prefix") return &g.nc_imgpages.Prefix;
  if (name == "nc-images-prefix") return &g.nc_images.Prefix;
  if (name == "thumbtable-starttag") return &g.thumbtable_starttag;
  if (name == "thumbtable-endtag") return &g.thumbtable_endtag;
  if (name == "thumbrow-starttag") return &g.thumbrow_starttag;
  if (name == "thumbrow-endtag") return &g.thumbrow_endtag;
  if (name == "thumb-cell-html") return &g.thumb_cell_html;
  return nullptr;
}

// `field` is the element's name after "last-image-" or "last-thumb-".
void ApplyFingerprintText(FileFingerprint& fingerprint, std::string_view field,
                          const std::string& text) {
  // Field names it does not know are ignored.
  if (field == "source-size") {
    fingerprint.source_size = Integer64Of(text);
  } else if (field == "source-time") {
    fingerprint.source_time = Integer64Of(text);
  } else if (field == "source-hash") {
    fingerprint.source_hash = text;
  } else if (field == "settings") {
    fingerprint.settings = text;
  }
}

void ApplyImageText(Picture& p, const std::string& name, const std::string& text) {
  // The exact "last-image-…" and "last-thumb-…" names are tested before the starts_with branches,
  // so that only the remaining ones reach the fingerprints. Names matched by no branch are
  // ignored.
  if (name == "filename") {
    p.SetFileName(text);
  } else if (name == "caption") {
    p.caption = text;
  } else if (name == "description") {
    p.description = text;
  } else if (name == "date") {
    p.date = text;
  } else if (name == "image-id") {
    p.image_id = text;
  } else if (name == "technicals") {
    p.technicals = text;
  } else if (name == "alt-text") {
    p.alt_text = text;
  } else if (name == "guid") {
    p.guid = text;
  } else if (name == "rotate") {
    // Unlike the other numbers here, rotate is parsed without Trim.
    p.rotate = gallery_text::Int32Or(text, 0);
  } else if (name == "dest-thumb-filename") {
    p.dest_thumb_filename = text;
  } else if (name == "dest-img-filename") {
    p.dest_img_filename = text;
  } else if (name == "dest-page-filename") {
    p.dest_page_filename = text;
  } else if (name == "original-width") {
    p.original_width = IntegerOf(text);
  } else if (name == "original-height") {
    p.original_height = IntegerOf(text);
  } else if (name == "last-image-filename") {
    p.last_image_filename = text;
  } else if (name == "last-image-width") {
    p.last_image_width = IntegerOf(text);
  } else if (name == "last-image-height") {
    p.last_image_height = IntegerOf(text);
  } else if (name == "last-image-filesize") {
    p.last_image_filesize = Integer64Of(text);
  } else if (name == "last-thumb-filename") {
    p.last_thumb_filename = text;
  } else if (name == "last-thumb-width") {
    p.last_thumb_width = IntegerOf(text);
  } else if (name == "last-thumb-height") {
    p.last_thumb_height = IntegerOf(text);
  } else if (name == "last-page-filename") {
    p.last_page_filename = text;
  } else if (name.starts_with("last-image-")) {
    // 11 is the length of "last-image-", and of "last-thumb-" too, so "last-image-source-size"
    // passes "source-size".
    ApplyFingerprintText(p.last_image_fingerprint, name.substr(11), text);
  } else if (name.starts_with("last-thumb-")) {
    ApplyFingerprintText(p.last_thumb_fingerprint, name.substr(11), text);
  }
}

}  // namespace

// Reads the picture's children until the end tag named "image". Each Text part is applied by its
// element name, and img-size and img-jpeg come as attributes of empty tags. Every end tag turns
// collapsing back on.
void Picture::ReadXml(XmlParser& parser) {
  bool done = false;
  while (!done && parser.NextPart()) {
    switch (parser.PartKind()) {
      case XmlPartKind::StartTag:
        if (WantsPreservedSpace(parser)) parser.SetCollapseWhitespace(false);
        break;
      case XmlPartKind::EmptyTag: {
        const AttributeList& attrs = parser.PartAttrs();
        if (parser.PartName() == "img-size") {
          img_size_type = ImgSizeTypeFromText(attrs.AttrValue("type"));
          img_size_maxwidth = IntegerOf(attrs.AttrValue("maxwidth"));
          img_size_maxheight = IntegerOf(attrs.AttrValue("maxheight"));
        } else if (parser.PartName() == "img-jpeg") {
          img_jpeg_type = ImgJpegTypeFromText(attrs.AttrValue("type"));
          // An img-jpeg tag without a usable quality gets 80.
          img_jpeg_quality =
              gallery_text::Int32Or(gallery_text::Trim(attrs.AttrValue("quality")), 80);
        }
        break;
      }
      case XmlPartKind::EndTag:
        parser.SetCollapseWhitespace(true);
        done = parser.PartName() == "image";
        break;
      case XmlPartKind::Text:
        ApplyImageText(*this, parser.PartName(), parser.PartText());
        break;
      default:
        break;
    }
  }
  // When the file has no dest_*_filename, the last output names stand in for it.
  if (dest_thumb_filename.empty()) dest_thumb_filename = last_thumb_filename;
  if (dest_img_filename.empty()) dest_img_filename = last_image_filename;
  if (dest_page_filename.empty()) dest_page_filename = last_page_filename;
}

// The loop ends at the first end tag, which is the mini-thumbnail's own.
void Picture::ReadMiniThumbnailXml(XmlParser& parser) {
  // Base64 passes over line ends and blanks, so its text is taken as it stands instead of being
  // folded first: kilobytes per picture, for each picture of the gallery.
  parser.SetCollapseWhitespace(false);
  while (parser.NextPart() && parser.PartKind() != XmlPartKind::EndTag) {
    if (parser.PartKind() != XmlPartKind::Text || parser.PartName() != "mini-thumbnail") continue;
    // The text is still consumed here when the gallery does not handle grid thumbs, so Read never
    // sees it.
    if (gallery == nullptr || !gallery->handle_gridthumbs) continue;
    // Blank text leaves any existing thumbnail in place.
    if (parser.PartText().find_first_not_of(" \t\r\n") == std::string::npos) continue;
    const std::string bytes = Base64Decode(parser.PartText());
    // The old thumbnail is freed before decoding, so after a failed decode the picture has none.
    FreeMiniThumbnail();
    std::string why;
    std::optional<Bitmap> bitmap = DecodeBmp(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), &why);
    if (!bitmap) {
      // IndexOf gives a 0-based index, and the message shows index + 1, so the first picture is
      // "Bild 1".
      const int index = gallery->IndexOf(this);
      const int line = LineAt(parser.DocumentText(), parser.PartFirst());
      throw InvalidPictureError(
          WithArgs(Tr("GalleryFile",
                      "Die Galerie-Datei \"%1\" ist beschädigt: Das Mini-Thumbnail von Bild %2 "
                      "(%3) in Zeile %4 ist kein gültiges Bild. %5"),
                   {parser.DocumentName(), std::to_string(index + 1), filename,
                    std::to_string(line), why}),
          line);
    }
    MiniThumbnail = std::make_unique<Bitmap>(std::move(*bitmap));
  }
  // Turns collapsing back on only when the loop finishes normally. The throw above leaves it off.
  parser.SetCollapseWhitespace(true);
}

bool Gallery::LoadFromFile(const std::string& file_name) {
  XmlParser parser;
  // External entities are turned off before any text is read. The same holds for LoadFromBuffer.
  parser.SetAllowExternalEntities(false);
  // False when the file cannot be opened. Nothing in the gallery has changed at that point.
  if (!parser.OpenDocument(file_name)) return false;
  return Read(parser);
}

bool Gallery::LoadFromBuffer(std::string_view bytes) {
  XmlParser parser;
  parser.SetAllowExternalEntities(false);
  parser.LoadFromBuffer(bytes);
  return Read(parser);
}

bool Gallery::Read(XmlParser& parser) {
  constexpr std::string_view kDeclarationStart = "<?xml";
  const std::string_view document = parser.DocumentText();
  // A document that does not start with "<?xml" is not a gallery file. The exception is a prefix
  // of "<?xml", such as "<?x" or an empty document: that is treated as a cut-off gallery and
  // throws, and an empty document gets the "empty" message.
  if (!document.starts_with(kDeclarationStart)) {
    // What stops within the first bytes of a gallery file is one cut off, not some other file.
    if (kDeclarationStart.starts_with(document)) throw Incomplete(parser);
    return false;
  }
  // The declaration was only checked in the raw bytes. Rewinding makes the parse start from the
  // first byte.
  parser.Rewind();
  bool root_seen = false;
  const auto& head = HeadTable();
  while (parser.NextPart()) {
    switch (parser.PartKind()) {
      case XmlPartKind::StartTag: {
        if (WantsPreservedSpace(parser)) parser.SetCollapseWhitespace(false);
        const std::string& name = parser.PartName();
        if (!root_seen) {
          if (name != "lumivo") {
            // A different first element means this is no gallery file. The exception is a tag that
            // runs off the end with a name that is a prefix of "lumivo", such as a document ending
            // in "<lum": that is a cut-off root and throws.
            if (TagIsCutOff(parser) && std::string_view("lumivo").starts_with(name)) {
              throw Incomplete(parser);
            }
            return false;
          }
          // Nothing has been read into the gallery yet: a document that stops before its root
          // closes gives none of its pictures, so that saving cannot lose the others.
          const char* tag_end = parser.PartLast();
          // The search for the end tag starts where the root start tag ends. If PartLast lies
          // outside the document text, it falls back to offset 0.
          const std::size_t from =
              tag_end >= document.data() && tag_end < document.data() + document.size()
                  ? static_cast<std::size_t>(tag_end - document.data())
                  : 0;
          if (TagIsCutOff(parser) || !RootEndTagFollows(document, from)) throw Incomplete(parser);
          root_seen = true;
        }
        // Pictures are appended in file order. That order is what the 0-based "index" of a later
        // mini-thumbnail refers to.
        if (name == "image") {
          auto picture = std::make_unique<Picture>(this);
          picture->ReadXml(parser);
          Append(std::move(picture));
        } else if (name == "mini-thumbnail") {
          const int index =
              gallery_text::Int32Or(gallery_text::Trim(parser.PartAttrs().AttrValue("index")), -1);
          if (Picture* picture = index >= 0 ? ImageAt(index) : nullptr) {
            picture->ReadMiniThumbnailXml(parser);
          }
        } else if (std::string* field = ClearedByStartTag(*this, name)) {
          field->clear();
        }
        break;
      }
      case XmlPartKind::EmptyTag:
        // "<lumivo/>" is an empty gallery; any other first element means this is no gallery file.
        if (!root_seen) {
          // An empty first tag counts only as "<lumivo/>". Any other name means this is not a
          // gallery file.
          if (parser.PartName() != "lumivo") return false;
          if (TagIsCutOff(parser)) throw Incomplete(parser);
          root_seen = true;
        }
        break;
      case XmlPartKind::EndTag:
        parser.SetCollapseWhitespace(true);
        break;
      case XmlPartKind::Text: {
        // Before the root element a text belongs to no field (a processing instruction's target
        // would name one), and a document without a root must leave the gallery untouched.
        if (!root_seen) break;
        // Element names without a setter are ignored. Text inside an image never gets here,
        // because Picture::ReadXml has already consumed it.
        const auto setter = head.find(parser.PartName());
        if (setter != head.end()) setter->second(*this, parser.PartText());
        break;
      }
      default:
        break;
    }
  }
  // A document without any root element, such as a declaration alone, is treated as cut off.
  if (!root_seen) throw Incomplete(parser);
  return true;
}

}  // namespace lumivo
