#pragma once

#include <QObject>
#include <string>

namespace lumivo {

// What the document window edits, whatever the document is: its file name and the modified
// flag, and the three operations on its content. The derived document owns the content and
// performs every edit; windows never write its fields directly, they follow its signals.
class Document : public QObject {
  Q_OBJECT

 public:
  explicit Document(QObject* parent = nullptr) : QObject(parent) {}

  const std::string& FileName() const { return file_name_; }
  bool IsModified() const { return modified_; }
  void SetFileName(const std::string& path);
  void SetModified(bool modified);

  // Replaces the content by a new empty one.
  virtual void NewContent() = 0;
  // Replaces the content by the file's. When the file cannot be read, the content is a new
  // empty one instead, the file name is forgotten (so that no save can replace the file), and
  // the reason is thrown as std::runtime_error.
  virtual void LoadContent(const std::string& path) = 0;
  // Writes the content to the file; throws when the file cannot be written (the old file then
  // stays as it was).
  virtual void SaveContent(const std::string& path) = 0;
  // True when `path` is the file the content was read from or last written to, and another
  // window or program has changed that file since: a save would lose their version.
  virtual bool ChangedOnDisk(const std::string& path) const = 0;

 signals:
  void fileNameChanged();
  void modifiedChanged(bool modified);

 private:
  std::string file_name_;
  bool modified_ = false;
};

}  // namespace lumivo
