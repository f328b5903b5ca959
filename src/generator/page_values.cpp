/*
 * Computes the values of gallery and page placeholders. PageValue finds the name by a linear
 * search of kPageNames and switches on its PageField. URLs come from IndexPageUrl or
 * PicturePageUrl, links from MakeLink or LinkOrNone. Page values read run.PageCount, which stays 0
 * until counted, so they rely on the count being made before index pages expand. Gallery texts are
 * escaped on the way out, except CALLINGPAGE.
 */
#include "generator/page_values.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "foundation/foundation_init.h"
#include "foundation/version.h"
#include "gallery/gallery.h"
#include "generator/build_run.h"
#include "generator/html_escape.h"
#include "generator/link_builder.h"
#include "generator/placeholder.h"

namespace lumivo {
namespace {

enum class PageField {
  GalleryName,
  GalleryDescription,
  LvVersion,
  CallingPage,
  CreationDate,
  ImgCount,
  JpegQuality,
  ImageBorder,
  ThumbBorder,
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

struct PageName {
  std::string_view name;
  PageField field;
};

// Names are matched exactly and case-sensitively. Each name appears once, so the order only
// affects search time.
constexpr PageName kPageNames[] = {
    {"GALLERYNAME", PageField::GalleryName},
    {"GALLERYDESCRIPTION", PageField::GalleryDescription},
    {"LVVERSION", PageField::LvVersion},
    {"CALLINGPAGE", PageField::CallingPage},
    {"CREATIONDATE", PageField::CreationDate},
    {"IMGCOUNT", PageField::ImgCount},
    {"JPEGQUALITY", PageField::JpegQuality},
    {"IMAGEBORDER", PageField::ImageBorder},
    {"THUMBBORDER", PageField::ThumbBorder},
    {"FIRST", PageField::First},
    {"LAST", PageField::Last},
    {"PAGECOUNT", PageField::PageCount},
    {"PAGEINDEX", PageField::PageIndex},
    {"PAGEFIRST", PageField::PageFirst},
    {"PAGELAST", PageField::PageLast},
    {"PAGENEXT", PageField::PageNext},
    {"PAGEPREV", PageField::PagePrev},
    {"PAGENEXTLINK", PageField::PageNextLink},
    {"PAGEPREVLINK", PageField::PagePrevLink},
    {"PAGEFIRSTLINK", PageField::PageFirstLink},
    {"PAGELASTLINK", PageField::PageLastLink},
    {"PAGEFIRSTIMGINDEX", PageField::PageFirstImgIndex},
    {"PAGELASTIMGINDEX", PageField::PageLastImgIndex},
};

std::string IndexPageUrl(const Gallery& gallery, int page_no) {
  // '\0' asks MakeUrl for an unquoted URL, as MakeLink and bare values need.
  return gallery.MakeUrl("", gallery.IndexPageName(page_no), '\0');
}

// The page of a picture, or, in a gallery without pictures, the first index page: a link there
// still leads somewhere sensible.
std::string PicturePageUrl(BuildRun& run, const Picture* picture) {
  if (!picture) return IndexPageUrl(run.gallery, 1);
  // The page name comes from the run's build record for the picture, not from the picture itself.
  return run.gallery.MakeUrl("", run.Record(*picture).page_name, '\0');
}

std::string LinkOrNone(bool has_target, std::string_view url, const AttributeList& params) {
  // Without a target, the `none` parameter's text replaces the whole link.
  return has_target ? MakeLink(url, params) : params.AttrValue("none");
}

const PageName* FindPageName(std::string_view name) {
  const auto entry = std::find_if(std::begin(kPageNames), std::end(kPageNames),
                                  [&](const PageName& n) { return n.name == name; });
  return entry == std::end(kPageNames) ? nullptr : entry;
}

}  // namespace

bool IsPageName(std::string_view name) { return FindPageName(name) != nullptr; }

std::optional<std::string> PageValue(BuildRun& run, const Placeholder& placeholder,
                                     const CommonParams& common, int page_no) {
  const PageName* entry = FindPageName(placeholder.Name);
  if (!entry) return std::nullopt;

  const Gallery& gallery = run.gallery;
  const AttributeList& params = placeholder.Params;
  const std::int32_t page_count = run.PageCount;
  const std::int64_t per_page = gallery.thumbs_per_page;
  switch (entry->field) {
    case PageField::GalleryName:
      return HtmlEscape(gallery.gallery_name);
    case PageField::GalleryDescription:
      return HtmlMultiline(gallery.gallery_description, gallery.xhtml);
    case PageField::LvVersion:
      return std::string(kNameAndVersion);
    case PageField::CallingPage:
      // Returned as stored, without escaping.
      return gallery.calling_page;
    case PageField::CreationDate: {
      std::string format = params.AttrValue("format");
      // An empty or missing format falls back to DateTimeFormat(). The formatted date is escaped
      // because the format may hold "<" or "&".
      if (format.empty()) format = DateTimeFormat();
      return HtmlEscape(FormatDateTime(format, run.StartTime));
    }
    case PageField::ImgCount:
      return std::to_string(gallery.Count());
    case PageField::JpegQuality:
      return std::to_string(gallery.jpeg_quality);
    case PageField::ImageBorder:
      return std::to_string(gallery.img_border);
    case PageField::ThumbBorder:
      return std::to_string(gallery.thumb_border);
    case PageField::First:
      return PicturePageUrl(run, gallery.ImageAt(0));
    case PageField::Last:
      return PicturePageUrl(run, gallery.ImageAt(gallery.Count() - 1));
    case PageField::PageCount:
      return std::to_string(page_count);
    case PageField::PageIndex:
      // common.add shifts the shown number. Widening to int64 keeps page_no + add from overflowing
      // int. Example: page 3 with add 0 gives "3".
      return std::to_string(std::int64_t(page_no) + common.add);
    case PageField::PageFirst:
      return IndexPageUrl(gallery, 1);
    case PageField::PageLast:
      return IndexPageUrl(gallery, page_count);
    case PageField::PageNext:
      // The plain URLs wrap around. With 4 pages, PAGENEXT on page 4 gives page 1, and PAGEPREV on
      // page 1 gives page 4.
      return IndexPageUrl(gallery, page_no == page_count ? 1 : page_no + 1);
    case PageField::PagePrev:
      return IndexPageUrl(gallery, page_no == 1 ? page_count : page_no - 1);
    case PageField::PageNextLink:
      // The link forms do not wrap. With 4 pages, PAGENEXTLINK on page 4 gives the `none` text
      // instead.
      return LinkOrNone(page_no != page_count, IndexPageUrl(gallery, page_no + 1), params);
    case PageField::PagePrevLink:
      return LinkOrNone(page_no != 1, IndexPageUrl(gallery, page_no - 1), params);
    case PageField::PageFirstLink:
      // The first-page link appears only from page 2 on.
      return LinkOrNone(page_no >= 2, IndexPageUrl(gallery, 1), params);
    case PageField::PageLastLink:
      return LinkOrNone(page_no < page_count, IndexPageUrl(gallery, page_count), params);
    case PageField::PageFirstImgIndex:
      // Example: 12 per page on page 3 with add 0 gives (3 - 1) * 12 + 1 = 25.
      return std::to_string((std::int64_t(page_no) - 1) * per_page + 1 + common.add);
    case PageField::PageLastImgIndex: {
      // Fewer than one thumbnail per page means one page with all pictures.
      std::int64_t last = std::int64_t(page_no) * per_page;
      // The last page is cut to the picture count. 12 per page on page 3 of 30 pictures gives 36,
      // which is cut to 30.
      if (per_page < 1 || last > gallery.Count()) last = gallery.Count();
      return std::to_string(last + common.add);
    }
  }
  // Reached only if the field held a value outside PageField.
  return std::nullopt;
}

}  // namespace lumivo
