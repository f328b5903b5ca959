#include "generator/build_run.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/file_helpers.h"
#include "gallery/gallery.h"
#include "generator/maker.h"
#include "generator/picture_step.h"
#include "generator/picture_writer.h"
#include "imaging/imaging_settings.h"
#include "generator/text_files.h"
#include "metadata/image_info.h"

namespace lumivo {

std::string_view BuildModeCaption(TBuildMode mode) {
  switch (mode) {
    case TBuildMode::bmFull:
      return "Galerie erzeugen";
    case TBuildMode::bmComplete:
      return "Galerie vervollständigen";
    case TBuildMode::bmHtmlOnly:
      return "HTML neu erzeugen";
  }
  return {};
}

std::string_view BuildModeHint(TBuildMode mode) {
  switch (mode) {
    case TBuildMode::bmFull:
      return "Galerie komplett neu aufbauen";
    case TBuildMode::bmComplete:
      return "Nur die neuen Teile der Galerie erstellen";
    case TBuildMode::bmHtmlOnly:
      return "Nur die HTML-Seiten der Galerie neu erzeugen";
  }
  return {};
}

namespace {

// A folder of the same name is no picture file: it has to be made again (and fails visibly).
bool IsExistingFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

void SavePage(const std::string& text, const std::string& path, const TSourceFiles& sources) {
  if (sources.Contains(path)) throw ETextFileError(TSourceFiles::Refusal(path));
  SaveTextFile(text, path);
}

std::string WithGeneratorComment(std::string text) {
  text += "\r\n";
  text += kGeneratorComment;
  return text;
}

}  // namespace

bool MakeGallery(TGallery& gallery, TBuildMode mode, const TProgressEvent& on_progress) {
  if (gallery.dest_dir.empty() || gallery.dest_dir.back() != '/') gallery.dest_dir += '/';
  TMaker run(gallery, mode, on_progress);
  run.PictureWorkers = PictureWorkersSetting();
  run.ShrinkOnLoad = ShrinkOnLoadSetting();
  run.Run();
  return run.Changed;
}

void TMaker::Run() {
  PrepareBuild();
  ReadMetadata();
  WritePictures();
  if (Cancelled) return;
  CountIndexPages();
  WriteIndexPages();
  if (!Cancelled) WritePicturePages();
}

void TMaker::PrepareBuild() {
  const std::string images_dir = Gallery.ImagesDir();
  const std::string thumbs_dir = Gallery.ThumbsDir();
  for (TImageNode* picture : Gallery.Images()) {
    TImageNode& p = *picture;
    p.BuildImgName = p.dest_img_filename;
    p.BuildThumbName = p.dest_thumb_filename;
    p.BuildPageName = p.dest_page_filename;
    p.BuildThumbWidth = p.last_thumb_width;
    p.BuildThumbHeight = p.last_thumb_height;
    p.BuildImgWidth = p.last_image_width;
    p.BuildImgHeight = p.last_image_height;
    p.BuildImgFileSize = p.last_image_filesize;
    if (Mode == TBuildMode::bmFull) {
      p.BuildThumbWidth = p.BuildThumbHeight = 0;
      p.BuildImgWidth = p.BuildImgHeight = 0;
      p.BuildImgFileSize = 0;
    }
    if (!p.BuildImgName.empty()) {
      const std::string path = images_dir + p.BuildImgName;
      const bool current = IsExistingFile(path) && FileSize64(path) == p.BuildImgFileSize &&
                           p.BuildImgName == p.last_image_filename;
      if (!current) {
        p.BuildImgWidth = p.BuildImgHeight = 0;
        p.BuildImgFileSize = 0;
      }
    }
    const bool thumb_current =
        IsExistingFile(thumbs_dir + p.BuildThumbName) && p.BuildThumbName == p.last_thumb_filename;
    if (!thumb_current) p.BuildThumbWidth = p.BuildThumbHeight = 0;
    p.ImgNeedsBuild = p.BuildImgWidth == 0 || p.BuildImgHeight == 0;
    p.ThumbNeedsBuild = p.BuildThumbWidth == 0 || p.BuildThumbHeight == 0;
  }
}

void TMaker::ReadMetadata() {
  int index = 0;
  for (TImageNode* picture : Gallery.Images()) {
    Report(kActionReadMetadata, std::string(), index++);
    picture->Metadata = std::make_unique<TImageInfo>();
    picture->Metadata->ReadFromFile(picture->filename);
  }
}

void TMaker::WritePictures() {
  if (Mode == TBuildMode::bmHtmlOnly) return;
  const TSourceFiles sources(Gallery);
  struct Work {
    TImageNode* picture;
    int index;  // in the picture list
    TPictureJob job;
  };
  std::vector<Work> work;
  int index = 0;
  for (TImageNode* picture : Gallery.Images()) {
    const int current = index++;
    if (!picture->ImgNeedsBuild && !picture->ThumbNeedsBuild) continue;
    work.push_back({picture, current, MakePictureJob(Gallery, *picture, sources)});
    work.back().job.shrink_on_load = ShrinkOnLoad;
  }
  RunPictureStep(
      static_cast<int>(work.size()), PictureWorkers,
      [&](int i, SourcePicture& source) {
        return PreparePictureFiles(work[static_cast<std::size_t>(i)].job, source);
      },
      [&](int i, const TPreparedPicture& prepared) {
        const Work& item = work[static_cast<std::size_t>(i)];
        const TPictureResult result =
            CommitPictureFiles(item.job, prepared, [&](const std::string& file_name) {
              Report(kActionCreate, file_name, item.index);
              return !Cancelled;
            });
        CommitPictureResult(*item.picture, item.index, result);
        return !result.stopped;
      });
}

void TMaker::CommitPictureResult(TImageNode& picture, int index, const TPictureResult& result) {
  if (result.read_failed) {
    Report(kActionReadError, picture.filename, index);
    return;
  }
  SetIntField(picture.original_width, result.original_width);
  SetIntField(picture.original_height, result.original_height);
  if (result.thumbnail) {
    const TThumbnailResult& thumb = *result.thumbnail;
    if (thumb.error.empty()) {
      picture.BuildThumbWidth = thumb.width;
      picture.BuildThumbHeight = thumb.height;
      SetTextField(picture.last_thumb_filename, picture.BuildThumbName);
      SetIntField(picture.last_thumb_width, thumb.width);
      SetIntField(picture.last_thumb_height, thumb.height);
    } else {
      Report(kActionError, thumb.error, index);
      SetIntField(picture.last_thumb_width, 0);
      SetIntField(picture.last_thumb_height, 0);
    }
  }
  if (result.image) {
    const TImageResult& image = *result.image;
    if (image.error.empty()) {
      SetTextField(picture.last_image_filename, image.file_name);
      SetIntField(picture.last_image_width, image.width);
      SetIntField(picture.last_image_height, image.height);
      SetInt64Field(picture.last_image_filesize, image.file_size);
    } else {
      Report(kActionError, image.error, index);
      SetIntField(picture.last_image_width, 0);
      SetIntField(picture.last_image_height, 0);
    }
  }
}

void TMaker::CountIndexPages() {
  PageCount = 0;
  if (Gallery.dest_index_filename.empty()) return;
  const std::int64_t per_page = Gallery.thumbs_per_page;
  if (per_page < 1) {
    PageCount = 1;
    return;
  }
  const std::int64_t count = Gallery.Count;
  PageCount = static_cast<std::int32_t>(count / per_page + (count % per_page > 0 ? 1 : 0));
}

void TMaker::WriteIndexPages() {
  const std::string dest_dir = Gallery.DestDir();
  const TSourceFiles sources(Gallery);
  for (int page = 1; page <= PageCount; ++page) {
    Report(std::string(kActionCreateIndexPage) + std::to_string(page), std::string(), -1);
    if (Cancelled) return;
    std::string text = LoadTextFile(Gallery.html_template_index);
    ExpandTemplate(text, nullptr, page);
    SavePage(WithGeneratorComment(std::move(text)), dest_dir + Gallery.IndexPageName(page),
             sources);
  }
}

void TMaker::WritePicturePages() {
  const std::string dest_dir = Gallery.DestDir();
  const TSourceFiles sources(Gallery);
  int index = 0;
  for (TImageNode* picture : Gallery.Images()) {
    Report(kActionCreate, picture->BuildPageName, index++);
    if (Cancelled) return;
    std::string text = LoadTextFile(Gallery.html_template_page);
    ExpandTemplate(text, picture, 0);
    SavePage(WithGeneratorComment(std::move(text)), dest_dir + picture->BuildPageName, sources);
    SetTextField(picture->last_page_filename, picture->BuildPageName);
  }
}

void TMaker::Report(std::string_view action, const std::string& file, int index) {
  if (OnProgress) OnProgress(std::string(action), file, Cancelled, index);
}

void TMaker::SetTextField(std::string& field, const std::string& value) {
  if (field == value) return;
  field = value;
  Changed = true;
}

void TMaker::SetIntField(std::int32_t& field, std::int32_t value) {
  if (field == value) return;
  field = value;
  Changed = true;
}

void TMaker::SetInt64Field(std::int64_t& field, std::int64_t value) {
  if (field == value) return;
  field = value;
  Changed = true;
}

}  // namespace lumivo
