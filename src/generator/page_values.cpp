#include <algorithm>
#include <cstdint>
#include <string_view>

#include "foundation/foundation_init.h"
#include "gallery/gallery.h"
#include "generator/html_escape.h"
#include "generator/link_builder.h"
#include "generator/maker.h"
#include "generator/placeholder.h"
#include "generator/template_engine.h"

namespace lumivo {
namespace {

enum class TPageField {
  GalleryName,
  GalleryDescription,
  LvVersion,
  CallingPage,
  CreationDate,
  ImgCount,
  JpegQuality,
  ImageBorder,
  ThumbBorder,
  Thumbs,
  First,
  Last,
  PageCount,
  PageIndex,
  PageFirst,
  PageLast,
  PageNext,
  PagePrev,
  PageNextLink,
  PagePrevLink,
  PageFirstLink,
  PageLastLink,
  PageFirstImgIndex,
  PageLastImgIndex,
};

struct TPageName {
  std::string_view name;
  TPageField field;
};

constexpr TPageName kPageNames[] = {
    {"GALLERYNAME", TPageField::GalleryName},
    {"GALLERYDESCRIPTION", TPageField::GalleryDescription},
    {"LVVERSION", TPageField::LvVersion},
    {"CALLINGPAGE", TPageField::CallingPage},
    {"CREATIONDATE", TPageField::CreationDate},
    {"IMGCOUNT", TPageField::ImgCount},
    {"JPEGQUALITY", TPageField::JpegQuality},
    {"IMAGEBORDER", TPageField::ImageBorder},
    {"THUMBBORDER", TPageField::ThumbBorder},
    {"THUMBS", TPageField::Thumbs},
    {"FIRST", TPageField::First},
    {"LAST", TPageField::Last},
    {"PAGECOUNT", TPageField::PageCount},
    {"PAGEINDEX", TPageField::PageIndex},
    {"PAGEFIRST", TPageField::PageFirst},
    {"PAGELAST", TPageField::PageLast},
    {"PAGENEXT", TPageField::PageNext},
    {"PAGEPREV", TPageField::PagePrev},
    {"PAGENEXTLINK", TPageField::PageNextLink},
    {"PAGEPREVLINK", TPageField::PagePrevLink},
    {"PAGEFIRSTLINK", TPageField::PageFirstLink},
    {"PAGELASTLINK", TPageField::PageLastLink},
    {"PAGEFIRSTIMGINDEX", TPageField::PageFirstImgIndex},
    {"PAGELASTIMGINDEX", TPageField::PageLastImgIndex},
};

std::string IndexPageUrl(const TGallery& gallery, int page_no) {
  return gallery.MakeUrl("", gallery.IndexPageName(page_no), '\0');
}

// The page of a picture, or, in a gallery without pictures, the first index page: a link there
// still leads somewhere sensible.
std::string PicturePageUrl(const TGallery& gallery, const TImageNode* picture) {
  if (!picture) return IndexPageUrl(gallery, 1);
  return gallery.MakeUrl("", picture->BuildPageName, '\0');
}

std::string LinkOrNone(bool has_target, std::string_view url, const TAttrList& params) {
  return has_target ? MakeLink(url, params) : params.AttrValue("none");
}

}  // namespace

std::optional<std::string> TTemplateEngine::PageValue(TMaker& run, const TPlaceholder& placeholder,
                                                      const TCommonParams& common, int page_no) {
  const auto entry = std::find_if(std::begin(kPageNames), std::end(kPageNames),
                                  [&](const TPageName& n) { return n.name == placeholder.Name; });
  if (entry == std::end(kPageNames)) return std::nullopt;

  const TGallery& gallery = run.Gallery;
  const TAttrList& params = placeholder.Params;
  const std::int32_t page_count = run.PageCount;
  const std::int64_t per_page = gallery.thumbs_per_page;
  switch (entry->field) {
    case TPageField::GalleryName:
      return HtmlEscape(gallery.gallery_name);
    case TPageField::GalleryDescription:
      return HtmlMultiline(gallery.gallery_description, gallery.xhtml);
    case TPageField::LvVersion:
      return std::string("Lumivo 1.5.1");
    case TPageField::CallingPage:
      return gallery.calling_page;
    case TPageField::CreationDate: {
      std::string format = params.AttrValue("format");
      if (format.empty()) format = DateTimeFormat();
      return HtmlEscape(FormatDateTime(format, run.StartTime));
    }
    case TPageField::ImgCount:
      return std::to_string(gallery.Count);
    case TPageField::JpegQuality:
      return std::to_string(gallery.jpeg_quality);
    case TPageField::ImageBorder:
      return std::to_string(gallery.img_border);
    case TPageField::ThumbBorder:
      return std::to_string(gallery.thumb_border);
    case TPageField::Thumbs:
      return ThumbnailTable(run, page_no);
    case TPageField::First:
      return PicturePageUrl(gallery, gallery.ImageAt(0));
    case TPageField::Last:
      return PicturePageUrl(gallery, gallery.ImageAt(gallery.Count - 1));
    case TPageField::PageCount:
      return std::to_string(page_count);
    case TPageField::PageIndex:
      return std::to_string(std::int64_t(page_no) + common.add);
    case TPageField::PageFirst:
      return IndexPageUrl(gallery, 1);
    case TPageField::PageLast:
      return IndexPageUrl(gallery, page_count);
    case TPageField::PageNext:
      return IndexPageUrl(gallery, page_no == page_count ? 1 : page_no + 1);
    case TPageField::PagePrev:
      return IndexPageUrl(gallery, page_no == 1 ? page_count : page_no - 1);
    case TPageField::PageNextLink:
      return LinkOrNone(page_no != page_count, IndexPageUrl(gallery, page_no + 1), params);
    case TPageField::PagePrevLink:
      return LinkOrNone(page_no != 1, IndexPageUrl(gallery, page_no - 1), params);
    case TPageField::PageFirstLink:
      return LinkOrNone(page_no >= 2, IndexPageUrl(gallery, 1), params);
    case TPageField::PageLastLink:
      return LinkOrNone(page_no < page_count, IndexPageUrl(gallery, page_count), params);
    case TPageField::PageFirstImgIndex:
      return std::to_string((std::int64_t(page_no) - 1) * per_page + 1 + common.add);
    case TPageField::PageLastImgIndex: {
      // Fewer than one thumbnail per page means one page with all pictures.
      std::int64_t last = std::int64_t(page_no) * per_page;
      if (per_page < 1 || last > gallery.Count) last = gallery.Count;
      return std::to_string(last + common.add);
    }
  }
  return std::nullopt;
}

}  // namespace lumivo
