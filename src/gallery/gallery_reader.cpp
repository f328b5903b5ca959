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

bool WantsPreservedSpace(const TXmlParser& parser) {
  return parser.PartAttrs().AttrValue("xml:space") == "preserve";
}

using HeadSetter = std::function<void(TGallery&, const std::string&)>;

template <class Field>
HeadSetter Text(Field field) {
  return [field](TGallery& g, const std::string& text) { g.*field = text; };
}
template <class Field>
HeadSetter Integer(Field field) {
  return [field](TGallery& g, const std::string& text) { g.*field = IntegerOf(text); };
}
template <class Field>
HeadSetter Boolean(Field field) {
  return [field](TGallery& g, const std::string& text) { g.*field = BooleanOf(text); };
}
// Any text at all switches these on; the writer puts "DavEV" there.
template <class Field>
HeadSetter AnyText(Field field) {
  return [field](TGallery& g, const std::string&) { g.*field = true; };
}
template <class Field>
HeadSetter Folder(Field field) {
  return [field](TGallery& g, const std::string& text) { g.*field = WithTrailingDelimiter(text); };
}
template <class Field>
HeadSetter UrlPrefix(Field field) {
  return [field](TGallery& g, const std::string& text) { g.*field = WithTrailingSlash(text); };
}

void AddConvention(std::unordered_map<std::string, HeadSetter>& table, const std::string& name,
                   TNameConvention TGallery::*field) {
  const std::string base = "nc-" + name;
  table[base + "-prefix"] = [field](TGallery& g, const std::string& t) { (g.*field).Prefix = t; };
  table[base + "-middle"] = [field](TGallery& g, const std::string& t) {
    (g.*field).Middle = MiddleFromText(t);
  };
  table[base + "-postfix"] = [field](TGallery& g, const std::string& t) { (g.*field).Postfix = t; };
}

// What the text of each head element does to the gallery.
const std::unordered_map<std::string, HeadSetter>& HeadTable() {
  static const std::unordered_map<std::string, HeadSetter> table = [] {
    std::unordered_map<std::string, HeadSetter> t;
    t["gallery-name"] = Text(&TGallery::gallery_name);
    t["gallery-description"] = Text(&TGallery::gallery_description);
    t["html-template-index"] = Text(&TGallery::html_template_index);
    t["html-template-page"] = Text(&TGallery::html_template_page);
    t["dest-dir"] = Folder(&TGallery::dest_dir);
    t["thumbs-dest-dir"] = Folder(&TGallery::thumbs_dest_dir);
    t["thumbs-url-prefix"] = UrlPrefix(&TGallery::thumbs_url_prefix);
    t["img-dest-dir"] = [](TGallery& g, const std::string& text) {
      g.img_dest_dir =
          IsThumbsMarker(text) ? std::string(kThumbsMarker) : WithTrailingDelimiter(text);
    };
    t["img-url-prefix"] = UrlPrefix(&TGallery::img_url_prefix);
    t["dest-index-filename"] = Text(&TGallery::dest_index_filename);
    t["calling-page"] = Text(&TGallery::calling_page);
    t["afterlast"] = [](TGallery& g, const std::string& text) {
      g.afterlast = AfterLastFromText(text);
    };
    t["thumbs-horz"] = Integer(&TGallery::thumbs_horz);
    t["thumb-width"] = Integer(&TGallery::thumb_width);
    t["thumb-height"] = Integer(&TGallery::thumb_height);
    t["thumb-border"] = Integer(&TGallery::thumb_border);
    t["thumbs-per-page"] = Integer(&TGallery::thumbs_per_page);
    t["keepimagesize"] = Boolean(&TGallery::keepimagesize);
    t["img-max-width"] = Integer(&TGallery::img_max_width);
    t["img-max-height"] = Integer(&TGallery::img_max_height);
    t["img-border"] = Integer(&TGallery::img_border);
    t["jpeg-quality"] = Integer(&TGallery::jpeg_quality);
    t["thumbs-jpeg-quality"] = Integer(&TGallery::thumbs_jpeg_quality);
    t["jpeg-onlycopy"] = Boolean(&TGallery::jpeg_onlycopy);
    t["sharpen-thumbnails"] = AnyText(&TGallery::sharpen_thumbnails);
    t["sharpen-images"] = AnyText(&TGallery::sharpen_images);
    t["thumbtable-starttag"] = Text(&TGallery::thumbtable_starttag);
    t["thumbtable-endtag"] = Text(&TGallery::thumbtable_endtag);
    t["thumbrow-starttag"] = Text(&TGallery::thumbrow_starttag);
    t["thumbrow-endtag"] = Text(&TGallery::thumbrow_endtag);
    t["thumb-cell-html"] = Text(&TGallery::thumb_cell_html);
    t["handle-gridthumbs"] = Boolean(&TGallery::handle_gridthumbs);
    AddConvention(t, "indexpages", &TGallery::nc_indexpages);
    AddConvention(t, "thumbnails", &TGallery::nc_thumbnails);
    AddConvention(t, "imgpages", &TGallery::nc_imgpages);
    AddConvention(t, "images", &TGallery::nc_images);
    t["nc-leadingzeros"] = Boolean(&TGallery::nc_leadingzeros);
    t["nc-alllowercase"] = Boolean(&TGallery::nc_alllowercase);
    t["last-img-dir"] = Text(&TGallery::last_img_dir);
    t["xhtml"] = Boolean(&TGallery::xhtml);
    // Elements of older files.
    t["dest-filename"] = [](TGallery& g, const std::string& text) {
      g.nc_images.Middle = MiddleFromText(text);
    };
    t["dest-pagename"] = [](TGallery& g, const std::string& text) {
      g.nc_imgpages.Middle = text == "posno" ? TNameMiddle::posno : g.nc_images.Middle;
    };
    return t;
  }();
  return table;
}

// The start tags that empty their field, so that an element without text gives an empty value
// instead of the default.
std::string* ClearedByStartTag(TGallery& g, const std::string& name) {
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

void ApplyImageText(TImageNode& p, const std::string& name, const std::string& text) {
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

void TImageNode::ReadXml(TXmlParser& parser) {
  bool done = false;
  while (!done && parser.NextPart()) {
    switch (parser.PartKind()) {
      case xpStartTag:
        if (WantsPreservedSpace(parser)) parser.SetCollapseWhitespace(false);
        break;
      case xpEmptyTag: {
        const TAttrList& attrs = parser.PartAttrs();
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
      case xpEndTag:
        parser.SetCollapseWhitespace(true);
        done = parser.PartName() == "image";
        break;
      case xpText:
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

void TImageNode::ReadMiniThumbnailXml(TXmlParser& parser) {
  while (parser.NextPart() && parser.PartKind() != xpEndTag) {
    if (parser.PartKind() != xpText || parser.PartName() != "mini-thumbnail") continue;
    if (Gallery == nullptr || !Gallery->handle_gridthumbs) continue;
    const std::string bytes = Base64Decode(parser.PartText());
    FreeMiniThumbnail();
    std::string why;
    std::optional<Bitmap> bitmap = DecodeBmp(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), &why);
    if (!bitmap) {
      const int index = Gallery->IndexOf(this);
      throw EInvalidPicture("Das Mini-Thumbnail von Bild " + std::to_string(index + 1) + " (" +
                            filename + ") ist kein gültiges Bild: " + why);
    }
    MiniThumbnail = std::make_unique<Bitmap>(std::move(*bitmap));
  }
}

bool TGallery::LoadFromFile(const std::string& file_name) {
  TXmlParser parser;
  parser.SetAllowExternalEntities(false);
  if (!parser.OpenDocument(file_name)) return false;
  return Read(parser);
}

bool TGallery::LoadFromBuffer(std::string_view bytes) {
  TXmlParser parser;
  parser.SetAllowExternalEntities(false);
  parser.LoadFromBuffer(bytes);
  return Read(parser);
}

bool TGallery::Read(TXmlParser& parser) {
  if (!parser.DocumentText().starts_with("<?xml")) return false;
  parser.Rewind();
  bool root_seen = false;
  const auto& head = HeadTable();
  while (parser.NextPart()) {
    switch (parser.PartKind()) {
      case xpStartTag: {
        if (WantsPreservedSpace(parser)) parser.SetCollapseWhitespace(false);
        const std::string& name = parser.PartName();
        if (!root_seen) {
          if (name != "lumivo") return false;
          root_seen = true;
        }
        if (name == "image") {
          auto picture = std::make_unique<TImageNode>(this);
          picture->ReadXml(parser);
          Append(picture.release());
        } else if (name == "mini-thumbnail") {
          const int index =
              gallery_text::Int32Or(gallery_text::Trim(parser.PartAttrs().AttrValue("index")), -1);
          if (TImageNode* picture = index >= 0 ? ImageAt(index) : nullptr) {
            picture->ReadMiniThumbnailXml(parser);
          }
        } else if (std::string* field = ClearedByStartTag(*this, name)) {
          field->clear();
        }
        break;
      }
      case xpEmptyTag:
        // "<lumivo/>" is an empty gallery; any other first element means this is no gallery file.
        if (!root_seen) {
          if (parser.PartName() != "lumivo") return false;
          root_seen = true;
        }
        break;
      case xpEndTag:
        parser.SetCollapseWhitespace(true);
        break;
      case xpText: {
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
