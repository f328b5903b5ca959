#include <algorithm>
#include <cstdint>
#include <string_view>

#include "foundation/file_helpers.h"
#include "foundation/number_text.h"
#include "gallery/gallery.h"
#include "generator/html_escape.h"
#include "generator/image_element.h"
#include "generator/link_builder.h"
#include "generator/maker.h"
#include "generator/placeholder.h"
#include "generator/template_engine.h"
#include "metadata/image_info.h"
#include "metadata/number_pattern.h"

namespace lumivo {
namespace {

enum class TPictureField {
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
};

struct TPictureName {
  std::string_view name;
  TPictureField field;
};

constexpr TPictureName kPictureNames[] = {
    {"CAPTION", TPictureField::Caption},
    {"DATE", TPictureField::Date},
    {"DESCRIPTION", TPictureField::Description},
    {"TECHNICALS", TPictureField::Technicals},
    {"IMGID", TPictureField::ImgId},
    {"IMGALT", TPictureField::ImgAlt},
    {"IMGALTTEXT", TPictureField::ImgAltText},
    {"IMGGUID", TPictureField::ImgGuid},
    {"IMAGE", TPictureField::Image},
    {"IMGSRC", TPictureField::ImgSrc},
    {"IMGURL", TPictureField::ImgUrl},
    {"THUMBURL", TPictureField::ThumbUrl},
    {"IMGWIDTH", TPictureField::ImgWidth},
    {"IMGHEIGHT", TPictureField::ImgHeight},
    {"IMGORIGWIDTH", TPictureField::ImgOrigWidth},
    {"IMGORIGHEIGHT", TPictureField::ImgOrigHeight},
    {"THUMBWIDTH", TPictureField::ThumbWidth},
    {"THUMBHEIGHT", TPictureField::ThumbHeight},
    {"IMGINDEX", TPictureField::ImgIndex},
    {"IMGSIZE", TPictureField::ImgSize},
    {"ORIGIMGSIZE", TPictureField::OrigImgSize},
    {"ORIGFILE", TPictureField::OrigFile},
    {"ORIGFILEONLY", TPictureField::OrigFileOnly},
    {"ORIGPATH", TPictureField::OrigPath},
    {"IMGJPEGQUALITY", TPictureField::ImgJpegQuality},
    {"OVERVIEW", TPictureField::Overview},
    {"NEXT", TPictureField::Next},
    {"BACK", TPictureField::Back},
    {"NEXTLINK", TPictureField::NextLink},
    {"BACKLINK", TPictureField::BackLink},
    {"FIRSTLINK", TPictureField::FirstLink},
    {"LASTLINK", TPictureField::LastLink},
    {"NEXTTHUMB", TPictureField::NextThumb},
    {"PREVTHUMB", TPictureField::PrevThumb},
    {"NEXTTHUMBURL", TPictureField::NextThumbUrl},
    {"PREVTHUMBURL", TPictureField::PrevThumbUrl},
};

// The URL of a generated file under `prefix`; empty when the file name is (the picture has no
// such file yet), so the attribute it goes into stays visibly empty instead of naming the folder.
std::string FileUrl(const TGallery& gallery, const std::string& prefix, const std::string& name) {
  return name.empty() ? std::string() : gallery.MakeUrl(prefix, name, '\0');
}

std::string PageUrl(const TGallery& gallery, const TImageNode& picture) {
  return FileUrl(gallery, "", picture.BuildPageName);
}

// The neighbour's page, or the gallery's first index page when there is no neighbour.
std::string NeighbourPageUrl(const TGallery& gallery, const TImageNode* neighbour) {
  return neighbour ? PageUrl(gallery, *neighbour)
                   : gallery.MakeUrl("", gallery.dest_index_filename, '\0');
}

std::string LinkOrNone(const TListNode* target, const std::string& url, const TAttrList& params) {
  return target ? MakeLink(url, params) : params.AttrValue("none");
}

std::string FileSizeValue(std::int64_t bytes) {
  return HtmlEscape(FileSizeText(SeparatorsInForce().decimal, 1, bytes));
}

std::string_view FolderPart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
}

std::string_view NamePart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::int32_t JpegQuality(const TImageNode& picture) {
  switch (picture.img_jpeg_type) {
    case TImgJpegType::onlycopy:
      return 100;
    case TImgJpegType::specify:
      return picture.img_jpeg_quality;
    default:
      return picture.Gallery->jpeg_quality;
  }
}

std::string MetadataValue(const TImageNode& picture, const TPlaceholder& placeholder) {
  const TAttrList& params = placeholder.Params;
  const std::string default_text = params.AttrValue("default");
  const int tag = IntParam(params, "tagid", -1);
  // The default is the author's text and may hold markup; a value read from the file may not.
  if (!picture.Metadata || !picture.Metadata->FindAttribute(placeholder.Name, tag)) {
    return HtmlEscape(default_text);
  }
  return HtmlPlainText(picture.Metadata->MetadataText(placeholder.Name, tag, default_text,
                                                      IntParam(params, "index", -1),
                                                      params.AttrValue("format")));
}

}  // namespace

std::string TTemplateEngine::PictureValue(TMaker& run, const TPlaceholder& placeholder,
                                          const TCommonParams& common, TImageNode& picture) {
  const auto entry = std::find_if(std::begin(kPictureNames), std::end(kPictureNames),
                                  [&](const TPictureName& n) { return n.name == placeholder.Name; });
  if (entry == std::end(kPictureNames)) return MetadataValue(picture, placeholder);

  const TGallery& gallery = run.Gallery;
  const TAttrList& params = placeholder.Params;
  const auto size = [&](std::int64_t value) {
    return std::to_string(ScaledSize(value, common.mul, common.add));
  };
  const TImageNode* next = picture.NextImage();
  const TImageNode* previous = picture.PrevImage();
  switch (entry->field) {
    case TPictureField::Caption:
      return HtmlEscape(picture.caption);
    case TPictureField::Date:
      return HtmlEscape(picture.date);
    case TPictureField::Description:
      return HtmlMultiline(picture.description, gallery.xhtml);
    case TPictureField::Technicals:
      return HtmlMultiline(picture.technicals, gallery.xhtml);
    case TPictureField::ImgId:
      return HtmlEscape(picture.image_id);
    case TPictureField::ImgAlt:
      return HtmlEscape(picture.alt_text);
    case TPictureField::ImgAltText:
      return HtmlEscape(picture.AltTextOrCaption());
    case TPictureField::ImgGuid:
      return HtmlEscape(picture.GetGuid(run.Changed));
    case TPictureField::Image:
      return ImageElement(picture);
    case TPictureField::ImgSrc:
      return FileUrl(gallery, gallery.ImagesUrl(), picture.last_image_filename);
    case TPictureField::ImgUrl:
      return PageUrl(gallery, picture);
    case TPictureField::ThumbUrl:
      return FileUrl(gallery, gallery.ThumbsUrl(), picture.last_thumb_filename);
    case TPictureField::ImgWidth:
      return size(picture.last_image_width);
    case TPictureField::ImgHeight:
      return size(picture.last_image_height);
    case TPictureField::ImgOrigWidth:
      return size(picture.original_width);
    case TPictureField::ImgOrigHeight:
      return size(picture.original_height);
    case TPictureField::ThumbWidth:
      return size(picture.last_thumb_width);
    case TPictureField::ThumbHeight:
      return size(picture.last_thumb_height);
    case TPictureField::ImgIndex:
      return std::to_string(std::int64_t(gallery.IndexOf(&picture)) + 1 + common.add);
    case TPictureField::ImgSize:
      return FileSizeValue(picture.last_image_filesize);
    case TPictureField::OrigImgSize:
      return FileSizeValue(FileSize64(picture.filename));
    case TPictureField::OrigFile:
      return HtmlEscape(NamePart(picture.filename));
    case TPictureField::OrigFileOnly:
      return HtmlEscape(BareFileName(picture.filename));
    case TPictureField::OrigPath:
      return HtmlEscape(FolderPart(picture.filename));
    case TPictureField::ImgJpegQuality:
      return std::to_string(JpegQuality(picture));
    case TPictureField::Overview:
      return gallery.MakeUrl("", gallery.IndexPageName(gallery.PageOfImage(&picture)), '\0');
    case TPictureField::Next:
      return NeighbourPageUrl(gallery, next);
    case TPictureField::Back:
      return NeighbourPageUrl(gallery, previous);
    case TPictureField::NextLink:
      return LinkOrNone(picture.Next, NeighbourPageUrl(gallery, next), params);
    case TPictureField::BackLink:
      return LinkOrNone(picture.Prev, NeighbourPageUrl(gallery, previous), params);
    case TPictureField::FirstLink:
      return LinkOrNone(picture.Prev, NeighbourPageUrl(gallery, gallery.ImageAt(0)), params);
    case TPictureField::LastLink:
      return LinkOrNone(picture.Next, NeighbourPageUrl(gallery, gallery.ImageAt(gallery.Count - 1)),
                        params);
    case TPictureField::NextThumb:
      return next ? ThumbnailElement(*next, next->alt_text) : std::string();
    case TPictureField::PrevThumb:
      return previous ? ThumbnailElement(*previous, previous->caption) : std::string();
    case TPictureField::NextThumbUrl:
      return next ? FileUrl(gallery, gallery.ThumbsUrl(), next->last_thumb_filename) : std::string();
    case TPictureField::PrevThumbUrl:
      return previous ? FileUrl(gallery, gallery.ThumbsUrl(), previous->last_thumb_filename)
                      : std::string();
  }
  return {};
}

}  // namespace lumivo
