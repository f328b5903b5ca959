/*
 * Turns a picture placeholder into its value for one picture during a build. FindPictureName looks
 * the name up in kPictureNames to get a PictureField, and PictureValue switches on that field. The
 * values come from the picture's recorded file names and sizes, the run's page records, its
 * neighbours and the gallery's URLs. A name not in the table goes to MetadataValue, which reads
 * the metadata the run loaded for the picture. Text is HTML-escaped, and values taken from the
 * file's metadata or its path are returned as Finished plain text.
 */
#include "generator/picture_values.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "foundation/file_helpers.h"
#include "foundation/number_text.h"
#include "gallery/gallery.h"
#include "generator/build_run.h"
#include "generator/html_escape.h"
#include "generator/image_element.h"
#include "generator/link_builder.h"
#include "generator/placeholder.h"
#include "generator/template_engine.h"
#include "generator/variant_markup.h"
#include "metadata/image_info.h"
#include "metadata/number_pattern.h"

namespace lumivo {
namespace {

// The picture placeholders. Each field has exactly one name in kPictureNames and one case in
// PictureValue's switch, so adding a field means adding both.
enum class PictureField {
  Caption,
  Date,
  Description,
  Technicals,
  ImgId,
  ImgAlt,
  ImgAltText,
  ImgGuid,
  Image,
  ImgSrc,
  ImgUrl,
  ThumbUrl,
  ImgWidth,
  ImgHeight,
  ImgOrigWidth,
  ImgOrigHeight,
  ThumbWidth,
  ThumbHeight,
  ImgIndex,
  ImgSize,
  OrigImgSize,
  OrigFile,
  OrigFileOnly,
  OrigPath,
  ImgJpegQuality,
  Overview,
  Next,
  Back,
  NextLink,
  BackLink,
  FirstLink,
  LastLink,
  NextThumb,
  PrevThumb,
  NextThumbUrl,
  PrevThumbUrl,
  ImgSources,
  ImgSrcset,
  ThumbSources,
  ThumbSrcset,
};

struct PictureName {
  std::string_view name;
  PictureField field;
};

// FindPictureName searches this table from the start, so the first entry with a given name wins.
// Names are compared exactly, in upper case.
constexpr PictureName kPictureNames[] = {
    {"CAPTION", PictureField::Caption},
    {"DATE", PictureField::Date},
    {"DESCRIPTION", PictureField::Description},
    {"TECHNICALS", PictureField::Technicals},
    {"IMGID", PictureField::ImgId},
    {"IMGALT", PictureField::ImgAlt},
    {"IMGALTTEXT", PictureField::ImgAltText},
    {"IMGGUID", PictureField::ImgGuid},
    {"IMAGE", PictureField::Image},
    {"IMGSRC", PictureField::ImgSrc},
    {"IMGURL", PictureField::ImgUrl},
    {"THUMBURL", PictureField::ThumbUrl},
    {"IMGWIDTH", PictureField::ImgWidth},
    {"IMGHEIGHT", PictureField::ImgHeight},
    {"IMGORIGWIDTH", PictureField::ImgOrigWidth},
    {"IMGORIGHEIGHT", PictureField::ImgOrigHeight},
    {"THUMBWIDTH", PictureField::ThumbWidth},
    {"THUMBHEIGHT", PictureField::ThumbHeight},
    {"IMGINDEX", PictureField::ImgIndex},
    {"IMGSIZE", PictureField::ImgSize},
    {"ORIGIMGSIZE", PictureField::OrigImgSize},
    {"ORIGFILE", PictureField::OrigFile},
    {"ORIGFILEONLY", PictureField::OrigFileOnly},
    {"ORIGPATH", PictureField::OrigPath},
    {"IMGJPEGQUALITY", PictureField::ImgJpegQuality},
    {"OVERVIEW", PictureField::Overview},
    {"NEXT", PictureField::Next},
    {"BACK", PictureField::Back},
    {"NEXTLINK", PictureField::NextLink},
    {"BACKLINK", PictureField::BackLink},
    {"FIRSTLINK", PictureField::FirstLink},
    {"LASTLINK", PictureField::LastLink},
    {"NEXTTHUMB", PictureField::NextThumb},
    {"PREVTHUMB", PictureField::PrevThumb},
    {"NEXTTHUMBURL", PictureField::NextThumbUrl},
    {"PREVTHUMBURL", PictureField::PrevThumbUrl},
    {"IMGSOURCES", PictureField::ImgSources},
    {"IMGSRCSET", PictureField::ImgSrcset},
    {"THUMBSOURCES", PictureField::ThumbSources},
    {"THUMBSRCSET", PictureField::ThumbSrcset},
};

// The URL of a generated file under `prefix`; empty when the file name is (the picture has no
// such file yet), so the attribute it goes into stays visibly empty instead of naming the folder.
std::string FileUrl(const Gallery& gallery, const std::string& prefix, const std::string& name) {
  return name.empty() ? std::string() : gallery.MakeUrl(prefix, name, '\0');
}

// The page name comes from the run's record for the picture, so a record with no page name gives
// an empty URL through FileUrl.
std::string PageUrl(BuildRun& run, const Picture& picture) {
  return FileUrl(run.gallery, "", run.Record(picture).page_name);
}

// The neighbour's page, or the gallery's first index page when there is no neighbour.
std::string NeighbourPageUrl(BuildRun& run, const Picture* neighbour) {
  // A null neighbour is the first or last picture, so Next and Back from there lead to the
  // gallery's first index page.
  return neighbour ? PageUrl(run, *neighbour)
                   : run.gallery.MakeUrl("", run.gallery.dest_index_filename, '\0');
}

// Without a target, no link is made: the placeholder's "none" parameter is returned as it stands.
std::string LinkOrNone(const Picture* target, const std::string& url, const AttributeList& params) {
  return target ? MakeLink(url, params) : params.AttrValue("none");
}

// Formats the byte count as text using the decimal separator currently in force, then escapes it.
std::string FileSizeValue(std::int64_t bytes) {
  return HtmlEscape(FileSizeText(SeparatorsInForce().decimal, 1, bytes));
}

// Keeps the trailing slash: "a/b/c.jpg" gives "a/b/", and a path with no slash gives an empty
// view.
std::string_view FolderPart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
}

// Gives "c.jpg" for "a/b/c.jpg", and the whole path when there is no slash.
std::string_view NamePart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// OnlyCopy reports 100 and Specify reports the picture's own quality. Any other JPEG type reports
// the quality of the gallery the picture points to.
std::int32_t JpegQuality(const Picture& picture) {
  switch (picture.img_jpeg_type) {
    case ImageJpegType::OnlyCopy:
      return 100;
    case ImageJpegType::Specify:
      return picture.img_jpeg_quality;
    default:
      return picture.gallery->jpeg_quality;
  }
}

// The "tagid" and "index" parameters default to -1 when they are absent. A value that was found is
// reduced to plain text and marked Finished.
PlaceholderValue MetadataValue(const ImageInfo* metadata, const Placeholder& placeholder) {
  const AttributeList& params = placeholder.Params;
  const std::string default_text = params.AttrValue("default");
  const int tag = IntParam(params, "tagid", -1);
  // The default is the author's text and may hold markup; a value read from the file may not.
  if (!metadata || !metadata->FindAttribute(placeholder.Name, tag)) {
    return HtmlEscape(default_text);
  }
  return PlaceholderValue::Finished(HtmlPlainText(
      metadata->MetadataText(placeholder.Name, tag, default_text, IntParam(params, "index", -1),
                             params.AttrValue("format"))));
}

// Returns a pointer into the static table, which stays valid for the whole program, or nullptr
// when the name is not there.
const PictureName* FindPictureName(std::string_view name) {
  const auto entry = std::find_if(std::begin(kPictureNames), std::end(kPictureNames),
                                  [&](const PictureName& n) { return n.name == name; });
  return entry == std::end(kPictureNames) ? nullptr : entry;
}

}  // namespace

bool IsPictureName(std::string_view name) { return FindPictureName(name) != nullptr; }

PlaceholderValue PictureValue(BuildRun& run, const Placeholder& placeholder,
                              const CommonParams& common, Picture& picture) {
  // A name that is not in the table is never reported as unknown. It is treated as a metadata
  // name, so a misspelled picture placeholder yields the metadata default.
  const PictureName* entry = FindPictureName(placeholder.Name);
  if (!entry) return MetadataValue(run.Metadata(picture), placeholder);

  const Gallery& gallery = run.gallery;
  const AttributeList& params = placeholder.Params;
  // Every width and height placeholder goes through ScaledSize with the placeholder's common mul
  // and add.
  const auto size = [&](std::int64_t value) {
    return std::to_string(ScaledSize(value, common.mul, common.add));
  };
  // The neighbours are looked up once for every field. Only the navigation cases use them.
  const Picture* next = picture.NextImage();
  const Picture* previous = picture.PrevImage();
  switch (entry->field) {
    case PictureField::Caption:
      return HtmlEscape(picture.caption);
    case PictureField::Date:
      return HtmlEscape(picture.date);
    case PictureField::Description:
      return HtmlMultiline(picture.description, gallery.xhtml);
    case PictureField::Technicals:
      return HtmlMultiline(picture.technicals, gallery.xhtml);
    case PictureField::ImgId:
      return HtmlEscape(picture.image_id);
    case PictureField::ImgAlt:
      return HtmlEscape(picture.alt_text);
    case PictureField::ImgAltText:
      return HtmlEscape(picture.AltTextOrCaption());
    case PictureField::ImgGuid:
      return HtmlEscape(picture.GetGuid(run.Changed));
    case PictureField::Image:
      return ImageElement(picture);
    case PictureField::ImgSrc:
      // Uses the name the last build wrote, not the destination name, so a picture that has not
      // been written yet gets an empty URL.
      return FileUrl(gallery, gallery.ImagesUrl(), picture.last_image_filename);
    case PictureField::ImgUrl:
      return PageUrl(run, picture);
    case PictureField::ThumbUrl:
      return FileUrl(gallery, gallery.ThumbsUrl(), picture.last_thumb_filename);
    case PictureField::ImgWidth:
      return size(picture.last_image_width);
    case PictureField::ImgHeight:
      return size(picture.last_image_height);
    case PictureField::ImgOrigWidth:
      return size(picture.original_width);
    case PictureField::ImgOrigHeight:
      return size(picture.original_height);
    case PictureField::ThumbWidth:
      return size(picture.last_thumb_width);
    case PictureField::ThumbHeight:
      return size(picture.last_thumb_height);
    case PictureField::ImgIndex:
      // The index is 1-based, plus add. For example, IndexOf 2 with add 0 gives "3". The widening
      // to int64 comes before both additions.
      return std::to_string(std::int64_t(gallery.IndexOf(&picture)) + 1 + common.add);
    case PictureField::ImgSize:
      return FileSizeValue(picture.last_image_filesize);
    case PictureField::OrigImgSize:
      // Reads the source file's size from the file system on every use, unlike ImgSize, which uses
      // the recorded size.
      return FileSizeValue(FileSize64(picture.filename));
    case PictureField::OrigFile:
      return PlaceholderValue::Finished(HtmlPlainText(NamePart(picture.filename)));
    case PictureField::OrigFileOnly:
      return PlaceholderValue::Finished(HtmlPlainText(BareFileName(picture.filename)));
    case PictureField::OrigPath:
      return PlaceholderValue::Finished(HtmlPlainText(FolderPart(picture.filename)));
    case PictureField::ImgJpegQuality:
      return std::to_string(JpegQuality(picture));
    case PictureField::Overview:
      // Links to the index page that lists this picture, found through PageOfImage.
      return gallery.MakeUrl("", gallery.IndexPageName(gallery.PageOfImage(&picture)), '\0');
    case PictureField::Next:
      return NeighbourPageUrl(run, next);
    case PictureField::Back:
      return NeighbourPageUrl(run, previous);
    case PictureField::NextLink:
      // Whether a link is made depends on NextInList, but its URL depends on NextImage. When
      // NextImage is null, the URL falls back to the first index page.
      return LinkOrNone(picture.NextInList(), NeighbourPageUrl(run, next), params);
    case PictureField::BackLink:
      return LinkOrNone(picture.PrevInList(), NeighbourPageUrl(run, previous), params);
    case PictureField::FirstLink:
      // The link exists only when there is a previous picture in the list, so the first picture
      // gets the "none" text. The target is always picture 0.
      return LinkOrNone(picture.PrevInList(), NeighbourPageUrl(run, gallery.ImageAt(0)), params);
    case PictureField::LastLink:
      // This mirrors FirstLink: the last picture gets the "none" text, and the target is the
      // picture at Count() - 1.
      return LinkOrNone(picture.NextInList(),
                        NeighbourPageUrl(run, gallery.ImageAt(gallery.Count() - 1)), params);
    case PictureField::NextThumb:
      // Without a neighbour this gives an empty string rather than an element.
      return next ? ThumbnailElement(*next, next->alt_text) : std::string();
    case PictureField::PrevThumb:
      return previous ? ThumbnailElement(*previous, previous->caption) : std::string();
    case PictureField::NextThumbUrl:
      return next ? FileUrl(gallery, gallery.ThumbsUrl(), next->last_thumb_filename)
                  : std::string();
    case PictureField::PrevThumbUrl:
      return previous ? FileUrl(gallery, gallery.ThumbsUrl(), previous->last_thumb_filename)
                      : std::string();
    // The source elements and srcset are built from the images folder and URL around the file the
    // last build wrote.
    case PictureField::ImgSources:
      return SourceElements(gallery, gallery.ImagesDir(), gallery.ImagesUrl(),
                            picture.last_image_filename);
    case PictureField::ImgSrcset:
      return JpegSrcset(gallery, gallery.ImagesDir(), gallery.ImagesUrl(),
                        picture.last_image_filename);
    case PictureField::ThumbSources:
      return SourceElements(gallery, gallery.ThumbsDir(), gallery.ThumbsUrl(),
                            picture.last_thumb_filename);
    case PictureField::ThumbSrcset:
      return JpegSrcset(gallery, gallery.ThumbsDir(), gallery.ThumbsUrl(),
                        picture.last_thumb_filename);
  }
  // Reached only when the field holds a value outside the enum. It gives an empty value.
  return {};
}

}  // namespace lumivo
