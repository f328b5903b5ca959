#include <QString>
#include <algorithm>
#include <string>
#include <unordered_set>

#include "foundation/file_helpers.h"
#include "foundation/foundation_init.h"
#include "foundation/text_helpers.h"
#include "gallery/gallery.h"
#include "gallery/gallery_text.h"

namespace lumivo {

namespace {

std::string NumberText(int number, bool leading_zeros) {
  return leading_zeros ? ZeroPadded(number, 4) : std::to_string(number);
}

// A plain file name inside its folder, whatever the names in the gallery file say: "/" and NUL
// become "_", and a name that would be "." or ".." (the folder itself or its parent) "_" or "__".
std::string PlainFileName(std::string name) {
  if (name == "." || name == "..") return std::string(name.size(), '_');
  for (char& c : name) {
    if (c == '/' || c == '\0') c = '_';
  }
  return name;
}

// Every unallowed character replaced by "_" (characters, not bytes: an unallowed character may
// be more than one byte long), and the name made a plain file name.
std::string ReplaceUnallowed(const std::string& name) {
  const QString unallowed = QString::fromStdString(UnallowedFileChars());
  QString q = QString::fromStdString(name);
  bool any = false;
  for (qsizetype i = 0; i < q.size(); ++i) {
    if (unallowed.contains(q.at(i))) {
      q[i] = QLatin1Char('_');
      any = true;
    }
  }
  return PlainFileName(any ? q.toStdString() : name);
}

// The form in which two names that differ only in letter case are equal.
QString FoldedName(const std::string& name) { return QString::fromStdString(name).toCaseFolded(); }

}  // namespace

std::string Gallery::IndexPageName(int page_no) const {
  std::string name;
  if (page_no == 1) {
    name = dest_index_filename;
  } else {
    name = nc_indexpages.Prefix + NumberText(page_no, nc_leadingzeros) + nc_indexpages.Postfix +
           std::string(gallery_text::ExtensionPart(dest_index_filename));
  }
  name = PlainFileName(std::move(name));
  return nc_alllowercase ? LowerCase(name) : name;
}

int Gallery::HighestUsedNumber() const {
  int highest = 0;
  for (NameKind kind : kNameKinds) {
    const NameConvention convention = GetNameConvention(kind);
    if (convention.Middle != NameMiddle::PosNo) continue;
    const int front = CharCount(convention.Prefix);
    const int back = CharCount(convention.Postfix);
    for (const Picture* picture : Images()) {
      const std::string middle =
          gallery_text::DropChars(BareFileName(picture->DestName(kind)), front, back);
      highest = std::max(highest, gallery_text::Int32Or(middle, 0));
    }
  }
  return highest;
}

bool Gallery::HasDestNames() const {
  for (const Picture* picture : Images()) {
    for (NameKind kind : kNameKinds) {
      if (!picture->DestName(kind).empty()) return true;
    }
  }
  return false;
}

bool Gallery::MakeDestNames(bool reassign_all) {
  bool changed = false;
  if (reassign_all) {
    for (Picture* picture : Images()) {
      picture->last_image_filename.clear();
      picture->last_thumb_filename.clear();
      picture->last_page_filename.clear();
    }
    for (NameKind kind : kNameKinds) {
      for (Picture* picture : Images()) {
        picture->DestName(kind).clear();
        changed = true;
      }
    }
  }

  std::string page_extension = LowerCase(gallery_text::ExtensionPart(IndexPageName(1)));
  if (page_extension.empty()) page_extension = ".htm";
  const auto extension = [&](NameKind kind) -> std::string {
    return kind == NameKind::ImagePage ? page_extension : std::string(".jpg");
  };

  int counter = HighestUsedNumber() + 1;
  for (NameKind j : kNameKinds) {
    // The names of this kind that pictures earlier in the list ended up with, case-folded: they
    // do not change any more in this pass, so a set answers the comparison with each of them.
    std::unordered_set<QString> earlier_names;
    for (Picture* picture : Images()) {
      std::string& name = picture->DestName(j);
      std::string cleaned = ReplaceUnallowed(name);
      if (cleaned != name) {
        name = std::move(cleaned);
        changed = true;
      }

      if (!name.empty() && earlier_names.contains(FoldedName(name))) {
        name.clear();
        changed = true;
      }

      const std::string number = NumberText(counter, nc_leadingzeros);
      const std::string base = BareFileName(picture->filename);
      bool used_number = false;
      for (int k = static_cast<int>(j); k <= static_cast<int>(NameKind::ImagePage); ++k) {
        const NameKind kind = static_cast<NameKind>(k);
        std::string& target = picture->DestName(kind);
        if (!target.empty()) continue;
        const NameConvention convention = GetNameConvention(kind);
        const bool posno = convention.Middle == NameMiddle::PosNo;
        // Unallowed characters wait for the next pass, but no name may leave its folder.
        target = PlainFileName(convention.Prefix + (posno ? number : base) + convention.Postfix +
                               extension(kind));
        changed = true;
        if (posno) used_number = true;
      }
      if (used_number) ++counter;

      if (nc_alllowercase) {
        std::string lowered = LowerCase(name);
        if (lowered != name) {
          name = std::move(lowered);
          changed = true;
        }
      }
      earlier_names.insert(FoldedName(name));
    }
  }
  return changed;
}

}  // namespace lumivo
