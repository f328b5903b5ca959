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
#include "generator/text_files.h"
#include "imaging/imaging_settings.h"
#include "metadata/image_info.h"

namespace lumivo {

std::string_view BuildModeCaption(BuildMode mode) {
  switch (mode) {
    case BuildMode::Full:
      return "Galerie erzeugen";
    case BuildMode::Complete:
      return "Galerie vervollständigen";
    case BuildMode::HtmlOnly:
      return "HTML neu erzeugen";
  }
  return {};
}

std::string_view BuildModeHint(BuildMode mode) {
  switch (mode) {
    case BuildMode::Full:
      return "Galerie komplett neu aufbauen";
    case BuildMode::Complete:
      return "Nur die neuen Teile der Galerie erstellen";
    case BuildMode::HtmlOnly:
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

void SavePage(const std::string& text, const std::string& path, const SourceFiles& sources) {
  if (sources.Contains(path)) throw TextFileError(SourceFiles::Refusal(path));
  SaveTextFile(text, path);
}

std::string WithGeneratorComment(std::string text) {
  text += "\r\n";
  text += kGeneratorComment;
  return text;
}

}  // namespace

bool MakeGallery(Gallery& gallery, BuildMode mode, const ProgressEvent& on_progress) {
  if (gallery.dest_dir.empty() || gallery.dest_dir.back() != '/') gallery.dest_dir += '/';
  BuildRun run(gallery, mode, on_progress);
  run.PictureWorkers = PictureWorkersSetting();
  run.ShrinkOnLoad = ShrinkOnLoadSetting();
  run.Run();
  return run.Changed;
}

void BuildRun::Run() {
  PrepareBuild();
  ReadMetadata();
  WritePictures();
  if (Cancelled) return;
  CountIndexPages();
  WriteIndexPages();
  if (!Cancelled) WritePicturePages();
}

void BuildRun::PrepareBuild() {
  const std::string images_dir = gallery.ImagesDir();
  const std::string thumbs_dir = gallery.ThumbsDir();
  for (Picture* picture : gallery.Images()) {
    Picture& p = *picture;
    p.BuildImgName = p.dest_img_filename;
    p.BuildThumbName = p.dest_thumb_filename;
    p.BuildPageName = p.dest_page_filename;
    p.BuildThumbWidth = p.last_thumb_width;
    p.BuildThumbHeight = p.last_thumb_height;
    p.BuildImgWidth = p.last_image_width;
    p.BuildImgHeight = p.last_image_height;
    p.BuildImgFileSize = p.last_image_filesize;
    if (Mode == BuildMode::Full) {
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

void BuildRun::ReadMetadata() {
  int index = 0;
  for (Picture* picture : gallery.Images()) {
    Report(kActionReadMetadata, std::string(), index++);
    picture->Metadata = std::make_unique<ImageInfo>();
    picture->Metadata->ReadFromFile(picture->filename);
  }
}

void BuildRun::WritePictures() {
  if (Mode == BuildMode::HtmlOnly) return;
  const SourceFiles sources(gallery);
  struct Work {
    Picture* picture;
    int index;  // in the picture list
    PictureJob job;
  };
  std::vector<Work> work;
  int index = 0;
  for (Picture* picture : gallery.Images()) {
    const int current = index++;
    if (!picture->ImgNeedsBuild && !picture->ThumbNeedsBuild) continue;
    work.push_back({picture, current, MakePictureJob(gallery, *picture, sources)});
    work.back().job.shrink_on_load = ShrinkOnLoad;
  }
  RunPictureStep(
      static_cast<int>(work.size()), PictureWorkers,
      [&](int i, SourcePicture& source) {
        return PreparePictureFiles(work[static_cast<std::size_t>(i)].job, source);
      },
      [&](int i, const PreparedPicture& prepared) {
        const Work& item = work[static_cast<std::size_t>(i)];
        const PictureResult result =
            CommitPictureFiles(item.job, prepared, [&](const std::string& file_name) {
              Report(kActionCreate, file_name, item.index);
              return !Cancelled;
            });
        CommitPictureResult(*item.picture, item.index, result);
        return !result.stopped;
      });
}

void BuildRun::CommitPictureResult(Picture& picture, int index, const PictureResult& result) {
  if (result.read_failed) {
    Report(kActionReadError, picture.filename, index);
    return;
  }
  SetIntField(picture.original_width, result.original_width);
  SetIntField(picture.original_height, result.original_height);
  if (result.thumbnail) {
    const ThumbnailResult& thumb = *result.thumbnail;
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
    const ImageResult& image = *result.image;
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

void BuildRun::CountIndexPages() {
  PageCount = 0;
  if (gallery.dest_index_filename.empty()) return;
  const std::int64_t per_page = gallery.thumbs_per_page;
  if (per_page < 1) {
    PageCount = 1;
    return;
  }
  const std::int64_t count = gallery.Count();
  PageCount = static_cast<std::int32_t>(count / per_page + (count % per_page > 0 ? 1 : 0));
}

void BuildRun::WriteIndexPages() {
  const std::string dest_dir = gallery.DestDir();
  const SourceFiles sources(gallery);
  for (int page = 1; page <= PageCount; ++page) {
    Report(std::string(kActionCreateIndexPage) + std::to_string(page), std::string(), -1);
    if (Cancelled) return;
    std::string text = LoadTextFile(gallery.html_template_index);
    ExpandTemplate(text, nullptr, page);
    SavePage(WithGeneratorComment(std::move(text)), dest_dir + gallery.IndexPageName(page),
             sources);
  }
}

void BuildRun::WritePicturePages() {
  const std::string dest_dir = gallery.DestDir();
  const SourceFiles sources(gallery);
  int index = 0;
  for (Picture* picture : gallery.Images()) {
    Report(kActionCreate, picture->BuildPageName, index++);
    if (Cancelled) return;
    std::string text = LoadTextFile(gallery.html_template_page);
    ExpandTemplate(text, picture, 0);
    SavePage(WithGeneratorComment(std::move(text)), dest_dir + picture->BuildPageName, sources);
    SetTextField(picture->last_page_filename, picture->BuildPageName);
  }
}

void BuildRun::Report(std::string_view action, const std::string& file, int index) {
  if (OnProgress) OnProgress(std::string(action), file, Cancelled, index);
}

void BuildRun::SetTextField(std::string& field, const std::string& value) {
  if (field == value) return;
  field = value;
  Changed = true;
}

void BuildRun::SetIntField(std::int32_t& field, std::int32_t value) {
  if (field == value) return;
  field = value;
  Changed = true;
}

void BuildRun::SetInt64Field(std::int64_t& field, std::int64_t value) {
  if (field == value) return;
  field = value;
  Changed = true;
}

}  // namespace lumivo
