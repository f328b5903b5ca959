/*
 * Serialises a gallery to its XML file format: a head element with the gallery-wide settings, a
 * data element with one image element per picture, and a binary element holding each picture's
 * small preview as a base64-encoded BMP. The whole text is built in one string with CRLF line
 * ends, and SaveToFile hands it to ReplaceFile. Free text goes through EncodeUtf8 and
 * EscapeMarkup, while numbers and the fixed enum names are inserted as they are. Image and
 * mini-thumbnail elements carry the same index attribute, the picture's position in the list,
 * which links the two sections.
 */
#include <stdexcept>
#include <string>

#include "foundation/base64.h"
#include "foundation/file_replace.h"
#include "foundation/text_helpers.h"
#include "foundation/utf8.h"
#include "gallery/gallery.h"
#include "imaging/bmp_codec.h"

namespace lumivo {

namespace {

constexpr std::string_view kHeadIndent = "    ";
constexpr std::string_view kImageIndent = "      ";
// Standard XML attribute telling readers to keep whitespace as written; added to the fields whose
// line breaks and spaces matter, such as descriptions and cell HTML.
constexpr std::string_view kPreserve = " xml:space=\"preserve\"";

std::string Markup(std::string_view text) { return EscapeMarkup(EncodeUtf8(text)); }

// One element on a line of its own: indent, start tag, value (already in markup form), end tag.
void Line(std::string& out, std::string_view indent, std::string_view tag, std::string_view markup,
          std::string_view start_attributes = {}) {
  out += indent;
  out += '<';
  out += tag;
  out += start_attributes;
  out += '>';
  // Inserted unescaped: callers pass Markup output, digits from std::to_string or the lowercase
  // table names, none of which hold markup characters.
  out += markup;
  out += "</";
  out += tag;
  out += ">\r\n";
}

void TextLine(std::string& out, std::string_view indent, std::string_view tag,
              std::string_view text) {
  Line(out, indent, tag, Markup(text));
}

void PreservedLine(std::string& out, std::string_view indent, std::string_view tag,
                   std::string_view text) {
  Line(out, indent, tag, Markup(text), kPreserve);
}

void NumberLine(std::string& out, std::string_view indent, std::string_view tag, long long value) {
  // Decimal digits need no escaping, so they skip Markup.
  Line(out, indent, tag, std::to_string(value));
}

void BoolLine(std::string& out, std::string_view tag, bool value) {
  // Booleans are stored as "0" or "1", always at head indentation.
  Line(out, kHeadIndent, tag, value ? "1" : "0");
}

void ConventionLines(std::string& out, std::string_view name, const NameConvention& c) {
  // Example: name "images" gives the elements nc-images-prefix, nc-images-middle and
  // nc-images-postfix.
  const std::string base = "nc-" + std::string(name);
  TextLine(out, kHeadIndent, base + "-prefix", c.Prefix);
  Line(out, kHeadIndent, base + "-middle", MiddleName(c.Middle));
  TextLine(out, kHeadIndent, base + "-postfix", c.Postfix);
}

// Only a fingerprint a build recorded is written, so that files of older versions and pictures
// not built since stay as they were, byte for byte.
void FingerprintLines(std::string& out, std::string_view prefix, const FileFingerprint& f) {
  if (!f.IsSet()) return;
  const std::string base(prefix);
  // The prefix ends in a dash, so "last-image-" gives last-image-source-size,
  // last-image-source-time and so on.
  NumberLine(out, kImageIndent, base + "source-size", f.source_size);
  NumberLine(out, kImageIndent, base + "source-time", f.source_time);
  TextLine(out, kImageIndent, base + "source-hash", f.source_hash);
  TextLine(out, kImageIndent, base + "settings", f.settings);
}

}  // namespace

std::string Picture::ImageXmlText(int index) const {
  // The index comes from the caller's loop, counted from 0; the mini-thumbnail element repeats it.
  std::string out = "    <image index=\"" + std::to_string(index) + "\" >\r\n";
  // The file name is written even when empty; the optional fields below are left out when empty,
  // so their absence stands for an empty value.
  PreservedLine(out, kImageIndent, "filename", filename);
  if (!caption.empty()) TextLine(out, kImageIndent, "caption", caption);
  if (!description.empty()) PreservedLine(out, kImageIndent, "description", description);
  if (!date.empty()) TextLine(out, kImageIndent, "date", date);
  if (!image_id.empty()) TextLine(out, kImageIndent, "image-id", image_id);
  if (!technicals.empty()) PreservedLine(out, kImageIndent, "technicals", technicals);
  if (!alt_text.empty()) TextLine(out, kImageIndent, "alt-text", alt_text);
  if (!guid.empty()) TextLine(out, kImageIndent, "guid", guid);
  // Zero is left out; a positive angle is written as its number and any negative value as "auto".
  if (rotate != 0) Line(out, "", "rotate", rotate > 0 ? std::to_string(rotate) : "auto");
  // Only a rule that differs from the head's is written, as an empty element with attributes.
  // Example: Specify with 800 by 600 gives <img-size type="specify" maxwidth="800" maxheight="600"
  // />.
  if (img_size_type != ImageSizeType::LikeHeader) {
    out += std::string(kImageIndent) + "<img-size type=\"" +
           std::string(ImgSizeTypeName(img_size_type)) + "\"";
    if (img_size_type == ImageSizeType::Specify) {
      out += " maxwidth=\"" + std::to_string(img_size_maxwidth) + "\" maxheight=\"" +
             std::to_string(img_size_maxheight) + "\"";
    }
    out += " />\r\n";
  }
  if (img_jpeg_type != ImageJpegType::LikeHeader) {
    out += std::string(kImageIndent) + "<img-jpeg type=\"" +
           std::string(ImgJpegTypeName(img_jpeg_type)) + "\"";
    // Quality belongs only to the Specify rule; OnlyCopy writes the type alone.
    if (img_jpeg_type == ImageJpegType::Specify) {
      out += " quality=\"" + std::to_string(img_jpeg_quality) + "\"";
    }
    out += " />\r\n";
  }
  // From here on each element is written unconditionally, whether filled, empty or zero.
  TextLine(out, kImageIndent, "dest-thumb-filename", dest_thumb_filename);
  TextLine(out, kImageIndent, "dest-img-filename", dest_img_filename);
  TextLine(out, kImageIndent, "dest-page-filename", dest_page_filename);
  NumberLine(out, kImageIndent, "original-width", original_width);
  NumberLine(out, kImageIndent, "original-height", original_height);
  TextLine(out, kImageIndent, "last-image-filename", last_image_filename);
  NumberLine(out, kImageIndent, "last-image-width", last_image_width);
  NumberLine(out, kImageIndent, "last-image-height", last_image_height);
  NumberLine(out, kImageIndent, "last-image-filesize", last_image_filesize);
  FingerprintLines(out, "last-image-", last_image_fingerprint);
  TextLine(out, kImageIndent, "last-thumb-filename", last_thumb_filename);
  NumberLine(out, kImageIndent, "last-thumb-width", last_thumb_width);
  NumberLine(out, kImageIndent, "last-thumb-height", last_thumb_height);
  FingerprintLines(out, "last-thumb-", last_thumb_fingerprint);
  TextLine(out, kImageIndent, "last-page-filename", last_page_filename);
  out += "    </image>\r\n";
  return out;
}

std::string Picture::MiniThumbnailXmlText(int index) const {
  // An empty string for no preview, so the binary section lists only pictures that have one, and
  // the index attribute says which.
  if (!MiniThumbnail || MiniThumbnail->empty()) return {};
  const std::vector<std::uint8_t> bmp = EncodeBmp(*MiniThumbnail);
  std::string out = "    <mini-thumbnail index=\"" + std::to_string(index) + "\" >\r\n";
  // The BMP bytes are viewed as chars only to fit the Base64Encode signature; the whole encoding
  // sits on one line.
  out += Base64Encode(std::string_view(reinterpret_cast<const char*>(bmp.data()), bmp.size()));
  out += "\r\n      </mini-thumbnail>\r\n";
  return out;
}

std::string Gallery::SaveToText() const {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n"
      "<lumivo>\r\n"
      "  <head>\r\n";
  TextLine(out, kHeadIndent, "gallery-name", gallery_name);
  // Preserved so that line breaks in the description survive a reload.
  PreservedLine(out, kHeadIndent, "gallery-description", gallery_description);
  TextLine(out, kHeadIndent, "html-template-index", html_template_index);
  TextLine(out, kHeadIndent, "html-template-page", html_template_page);
  TextLine(out, kHeadIndent, "dest-dir", dest_dir);
  TextLine(out, kHeadIndent, "thumbs-dest-dir", thumbs_dest_dir);
  TextLine(out, kHeadIndent, "thumbs-url-prefix", thumbs_url_prefix);
  TextLine(out, kHeadIndent, "img-dest-dir", img_dest_dir);
  TextLine(out, kHeadIndent, "img-url-prefix", img_url_prefix);
  TextLine(out, kHeadIndent, "dest-index-filename", dest_index_filename);
  TextLine(out, kHeadIndent, "calling-page", calling_page);
  // afterlast and the name-convention middles are written as their table names, not as numbers.
  Line(out, kHeadIndent, "afterlast", AfterLastName(afterlast));
  NumberLine(out, kHeadIndent, "thumbs-horz", thumbs_horz);
  NumberLine(out, kHeadIndent, "thumb-width", thumb_width);
  NumberLine(out, kHeadIndent, "thumb-height", thumb_height);
  NumberLine(out, kHeadIndent, "thumb-border", thumb_border);
  NumberLine(out, kHeadIndent, "thumbs-per-page", thumbs_per_page);
  BoolLine(out, "keepimagesize", keepimagesize);
  NumberLine(out, kHeadIndent, "img-max-width", img_max_width);
  NumberLine(out, kHeadIndent, "img-max-height", img_max_height);
  NumberLine(out, kHeadIndent, "img-border", img_border);
  NumberLine(out, kHeadIndent, "jpeg-quality", jpeg_quality);
  NumberLine(out, kHeadIndent, "thumbs-jpeg-quality", thumbs_jpeg_quality);
  BoolLine(out, "jpeg-onlycopy", jpeg_onlycopy);
  // The element is always present: a fixed marker text when sharpening is on, empty when it is
  // off.
  Line(out, kHeadIndent, "sharpen-thumbnails", sharpen_thumbnails ? "DavEV" : "");
  Line(out, kHeadIndent, "sharpen-images", sharpen_images ? "DavEV" : "");
  TextLine(out, kHeadIndent, "thumbtable-starttag", thumbtable_starttag);
  TextLine(out, kHeadIndent, "thumbtable-endtag", thumbtable_endtag);
  TextLine(out, kHeadIndent, "thumbrow-starttag", thumbrow_starttag);
  TextLine(out, kHeadIndent, "thumbrow-endtag", thumbrow_endtag);
  PreservedLine(out, kHeadIndent, "thumb-cell-html", thumb_cell_html);
  BoolLine(out, "handle-gridthumbs", handle_gridthumbs);
  ConventionLines(out, "indexpages", nc_indexpages);
  ConventionLines(out, "thumbnails", nc_thumbnails);
  ConventionLines(out, "imgpages", nc_imgpages);
  ConventionLines(out, "images", nc_images);
  BoolLine(out, "nc-leadingzeros", nc_leadingzeros);
  BoolLine(out, "nc-alllowercase", nc_alllowercase);
  TextLine(out, kHeadIndent, "last-img-dir", last_img_dir);
  // xhtml and hidpi appear only when true, so an absent element stands for false.
  if (xhtml) BoolLine(out, "xhtml", true);
  // Written only when set, so that files of galleries that never used them stay as they were.
  if (!web_formats.empty()) TextLine(out, kHeadIndent, "web-formats", web_formats);
  if (hidpi) BoolLine(out, "hidpi", true);
  out += "  </head>\r\n\r\n  <data>\r\n";
  // All image elements come before any mini-thumbnail, so each picture is visited twice, once per
  // section.
  for (int i = 0; i < Count(); ++i) out += ImageAt(i)->ImageXmlText(i);
  out += "  </data>\r\n  <binary>\r\n";
  for (int i = 0; i < Count(); ++i) out += ImageAt(i)->MiniThumbnailXmlText(i);
  out += "  </binary>\r\n</lumivo>\r\n";
  return out;
}

void Gallery::SaveToFile(const std::string& file_name) const {
  // ReplaceFile receives the complete text; if SaveToText throws first, it is never called.
  ReplaceFile(SaveToText(), file_name);
}

}  // namespace lumivo
