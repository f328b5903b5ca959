#include "cli/build_command.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>

#include "app/browser.h"
#include "app/build_checks.h"
#include "app/build_event_text.h"
#include "app/startup.h"
#include "cli/console.h"
#include "cli/exit_status.h"
#include "foundation/settings_store.h"
#include "foundation/ui_services.h"
#include "gallery/gallery.h"
#include "generator/build_run.h"

namespace lumivo::cli {

namespace {

// The bytes of a file; nullopt when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}

// "galerie.gdf" gives "galerie.neu.gdf", beside it; a number is added while that exists.
std::string AsideFileName(const std::string& path) {
  std::string stem = path;
  std::string extension;
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
    stem = path.substr(0, dot);
    extension = path.substr(dot);
  }
  std::string aside = stem + ".neu" + extension;
  for (int n = 2; std::filesystem::exists(aside); ++n) {
    aside = stem + ".neu" + std::to_string(n) + extension;
  }
  return aside;
}

// The main window's part in start-up and build, played on the terminal.
class ConsoleFront : public StartupHost, public BuildHost {
 public:
  explicit ConsoleFront(ConsoleProgress& progress)
      : progress_(progress), gallery_(std::make_unique<Gallery>(ReadGalleryDefaults(Profile()))) {}

  ExitStatus Status() const { return status_; }
  bool BuildFailed() const {
    return phase_ == Phase::Building && status_ == ExitStatus::BuildErrors;
  }

  void OpenDocumentFile(const std::string& path) override {
    phase_ = Phase::Opening;
    auto gallery = std::make_unique<Gallery>(ReadGalleryDefaults(Profile()));
    // A damaged file raises and reads nothing. Something that is no gallery file gives the
    // window an empty gallery; the console has nothing to build from and stops here.
    if (!gallery->LoadFromFile(path)) {
      throw std::runtime_error("Die Galerie-Datei \"" + path + "\" kann nicht gelesen werden.");
    }
    gallery_ = std::move(gallery);
    file_name_ = path;
    file_bytes_ = ReadFileBytes(path);
  }
  // A console has no dialogs: the start-up never reaches them, because the console always
  // closes after the build ("/Q").
  void OpenWithDialog() override {}
  WelcomeResult ExecuteWelcome() override { return {}; }
  void RunWizard() override {}
  void LayoutHeadTab() override {}
  std::string FirstRecentFile() const override { return {}; }

  void SetModified(bool modified) override { modified_ = modified; }
  int PictureCount() const override { return gallery_->Count(); }
  bool HasFileName() const override { return !file_name_.empty(); }

  void RunBuild(BuildMode mode, bool start_browser) override {
    phase_ = Phase::Building;
    const RunBuildResult result = lumivo::RunBuild(*gallery_, mode, start_browser, *this);
    if (result.status == RunBuildStatus::Refused) {
      status_ = ExitStatus::Refused;
    } else if (result.outcome.cancelled) {
      progress_.Note("Abgebrochen.");
      status_ = ExitStatus::Cancelled;
    } else if (errors_ > 0) {
      progress_.Note("Fertig, mit " + std::to_string(errors_) +
                     " Fehler(n): " + IndexPagePath(*gallery_));
      status_ = ExitStatus::BuildErrors;
    } else {
      progress_.Note("Fertig: " + IndexPagePath(*gallery_));
    }
  }

  void Close() override {
    phase_ = Phase::Saving;
    if (!modified_ || file_name_.empty()) return;
    const ButtonCode answer = AppMessageBox(
        "Änderungen speichern?", {MessageButtons::YesNoCancel, MessageIcon::Question, 1});
    if (Interrupted()) {
      status_ = ExitStatus::Cancelled;
      return;
    }
    if (answer != ButtonCode::Yes) return;
    if (ReadFileBytes(file_name_) != file_bytes_) {
      // Someone changed the file while the build ran: their edit is kept, and so are the
      // records of this run, in a file of their own beside it.
      const std::string aside = AsideFileName(file_name_);
      gallery_->SaveToFile(aside);
      progress_.Note("Die Galerie-Datei \"" + file_name_ +
                     "\" wurde während des Erzeugens geändert und wird nicht überschrieben. "
                     "Die Galerie mit den Ergebnissen dieses Laufs steht in \"" +
                     aside + "\".");
      status_ = ExitStatus::BuildErrors;
      return;
    }
    gallery_->SaveToFile(file_name_);
    modified_ = false;
  }

  void ShowError(const std::string& message) override {
    progress_.Note(TerminalText(message));
    status_ = phase_ == Phase::Opening ? ExitStatus::Usage : ExitStatus::BuildErrors;
  }

  void ControlsToGallery() override {}
  void ShowPictureFields() override {}
  void SetMainWindowEnabled(bool) override {}
  void FocusField(BuildField field) override {
    std::cerr << "(Element <" << ElementOfField(field) << "> der Galerie-Datei)\n";
  }
  void OpenIndexInBrowser() override { lumivo::OpenIndexInBrowser(*gallery_); }

  BuildOutcome BuildWithProgress(Gallery& gallery, BuildMode mode) override {
    BuildOutcome outcome;
    progress_.Start(gallery.Count());
    const BuildEventHandler report = [&](const BuildEvent& event, bool& cancel) {
      if (Interrupted()) cancel = true;
      if (cancel) outcome.cancelled = true;
      const std::string action = BuildEventAction(event);
      const std::string& subject = BuildEventSubject(event);
      if (event.IsWarning()) {
        progress_.Note(TerminalText(BuildWarningText(event)));
        return;
      }
      if (event.IsError()) {
        ++errors_;
        if (event.step == BuildStep::ReadError) {
          progress_.Note(action + " " + subject +
                         (event.error.empty() ? "" : ": " + TerminalText(event.error)));
        } else {
          progress_.Note(action + ": " + TerminalText(subject));
        }
        return;
      }
      progress_.Step(action, subject, event.picture);
    };
    struct LineGuard {
      ConsoleProgress& progress;
      ~LineGuard() { progress.ClearLine(); }
    } guard{progress_};
    // The cancel has been acted on once the build returns; the save question is the user's.
    struct InterruptReset {
      ~InterruptReset() { ClearInterrupt(); }
    } reset;
    BuildOptions options = ReadBuildOptions(Profile());
    options.gallery_file = file_name_;
    outcome.changed = MakeGallery(gallery, mode, options, report);
    return outcome;
  }

 private:
  enum class Phase { Opening, Building, Saving };
  ConsoleProgress& progress_;
  std::unique_ptr<Gallery> gallery_;
  std::string file_name_;
  std::optional<std::string> file_bytes_;  // the gallery file as it was read
  bool modified_ = false;
  Phase phase_ = Phase::Opening;
  int errors_ = 0;
  ExitStatus status_ = ExitStatus::Success;
};

}  // namespace

ExitStatus RunBuildCommand(const std::vector<std::string>& args, bool assume_yes) {
  ConsoleServices services(assume_yes);
  ConsoleProgress progress;
  services.SetLineOwner(&progress);
  SetUiServices(&services);
  struct Restore {
    ~Restore() { SetUiServices(nullptr); }
  } restore;

  InstallInterruptHandler();
  ConsoleFront front(progress);
  // The console always ends after the build, as the window does with "/Q".
  std::vector<std::string> startup_args = {args.at(0), args.at(1), "/Q"};
  if (HandleStartup(startup_args, front) == StartupEnd::Failed && front.BuildFailed()) {
    // The window would stay open with the build records of the pictures written so far; the
    // console offers to save them before it ends.
    try {
      front.Close();
    } catch (const std::exception& error) {
      front.ShowError(error.what());
    }
  }
  return front.Status();
}

}  // namespace lumivo::cli
