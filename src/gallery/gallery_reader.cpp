#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>

#include "foundation/base64.h"
#include "foundation/text_helpers.h"
#include "foundation/xml_scanner.h"
#include "gallery/gallery.h"
#include "gallery/gallery_text.h"
#include "imaging/bmp_codec.h"

namespace lumivo {

namespace {

int IntegerOf(std::string_view text) { return gallery_text::Int32Or(gallery_text::Trim(text), 0); }

bool BooleanOf(std::string_view text) { return IntegerOf(text) != 0; }

std::string WithTrailingDelimiter(std::string_view path) {
  std::string result(path);
  if (result.empty() || result.back() != '/') result += '/';
  return result;
}

bool WantsPreservedSpace(const XmlParser& parser) {
  return parser.PartAttrs().AttrValue("xml:space") == "preserve";
}

using HeadSetter = std::function<void(Gallery&, const std::string&)>;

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
  static const std::unordered_map<std::string, HeadSetter> table = [] {
    std::unordered_map<std::string, HeadSetter> t;
    t["gallery-name"] = Text(&Gallery::gallery_name);
    t["gallery-description"] = Text(&Gallery::gallery_description);
    t["html-template-index"] = Text(&Gallery::html_template_index);
    t["html-template-page"] = Text(&Gallery::html_template_page);
    t["dest-dir"] = Folder(&Gallery::dest_dir);
    t["thumbs-dest-dir"] = Folder(&Gallery::thumbs_dest_dir);
    t["thumbs-url-prefix"] = UrlPrefix(&Gallery::thumbs_url_prefix);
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

void ApplyImageText(Picture& p, const std::string& name, const std::string& text) {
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
    p.last_image_filesize = gallery_text::DecimalNumber(gallery_text::Trim(text),
                                                        std::numeric_limits<std::int64_t>::min(),
                                                        std::numeric_limits<std::int64_t>::max())
                                .value_or(0);
  } else if (name == "last-thumb-filename") {
    p.last_thumb_filename = text;
  } else if (name == "last-thumb-width") {
    p.last_thumb_width = IntegerOf(text);
  } else if (name == "last-thumb-height") {
    p.last_thumb_height = IntegerOf(text);
  } else if (name == "last-page-filename") {
    p.last_page_filename = text;
  }
}

}  // namespace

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
  if (dest_thumb_filename.empty()) dest_thumb_filename = last_thumb_filename;
  if (dest_img_filename.empty()) dest_img_filename = last_image_filename;
  if (dest_page_filename.empty()) dest_page_filename = last_page_filename;
}

void Picture::ReadMiniThumbnailXml(XmlParser& parser) {
  while (parser.NextPart() && parser.PartKind() != XmlPartKind::EndTag) {
    if (parser.PartKind() != XmlPartKind::Text || parser.PartName() != "mini-thumbnail") continue;
    if (gallery == nullptr || !gallery->handle_gridthumbs) continue;
    const std::string bytes = Base64Decode(parser.PartText());
    FreeMiniThumbnail();
    std::string why;
    std::optional<Bitmap> bitmap = DecodeBmp(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), &why);
    if (!bitmap) {
      const int index = gallery->IndexOf(this);
      throw InvalidPictureError("Das Mini-Thumbnail von Bild " + std::to_string(index + 1) + " (" +
                                filename + ") ist kein gültiges Bild: " + why);
    }
    MiniThumbnail = std::make_unique<Bitmap>(std::move(*bitmap));
  }
}

bool Gallery::LoadFromFile(const std::string& file_name) {
  XmlParser parser;
  parser.SetAllowExternalEntities(false);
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
  if (!parser.DocumentText().starts_with("<?xml")) return false;
  parser.Rewind();
  bool root_seen = false;
  const auto& head = HeadTable();
  while (parser.NextPart()) {
    switch (parser.PartKind()) {
      case XmlPartKind::StartTag: {
        if (WantsPreservedSpace(parser)) parser.SetCollapseWhitespace(false);
        const std::string& name = parser.PartName();
        if (!root_seen) {
          if (name != "lumivo") return false;
          root_seen = true;
        }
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
          if (parser.PartName() != "lumivo") return false;
          root_seen = true;
        }
        break;
      case XmlPartKind::EndTag:
        parser.SetCollapseWhitespace(true);
        break;
      case XmlPartKind::Text: {
        const auto setter = head.find(parser.PartName());
        if (setter != head.end()) setter->second(*this, parser.PartText());
        break;
      }
      default:
        break;
    }
  }
  return true;
}

}  // namespace lumivo
