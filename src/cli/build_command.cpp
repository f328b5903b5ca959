/*
 * Runs a gallery build from the command line by playing the main window's part in the shared
 * start-up unit. ConsoleFront answers the start-up and build callbacks: it opens the gallery file,
 * checks and runs the build with progress on standard error, then asks whether to save. Its phase
 * decides which exit status a reported error gives, and the status it collects is what
 * RunBuildCommand returns. RunBuildCommand installs the console UI services and the interrupt
 * handler for the duration and always passes "/Q", so the start-up ends after the build.
 */
#include "cli/build_command.h"

#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/browser.h"
#include "app/build_checks.h"
#include "app/build_checks_text.h"
#include "app/build_event_text.h"
#include "app/build_job.h"
#include "app/build_progress.h"
#include "app/gallery_file.h"
#include "app/startup.h"
#include "cli/app_texts.h"
#include "cli/console.h"
#include "cli/exit_status.h"
#include "foundation/settings_store.h"
#include "foundation/translation.h"
#include "foundation/ui_services.h"
#include "gallery/gallery.h"
#include "generator/build_run.h"
#include "generator/picture_variants.h"

namespace lumivo::cli {

namespace {

// The main window's part in start-up and build, played on the terminal.
class ConsoleFront : public StartupHost, public BuildHost {
 public:
  // Starts with an empty gallery carrying the profile's defaults, so PictureCount and the build
  // calls have a gallery before any file is opened.
  explicit ConsoleFront(ConsoleProgress& progress)
      : progress_(progress), gallery_(std::make_unique<Gallery>(ReadGalleryDefaults(Profile()))) {}

  ExitStatus Status() const { return status_; }
  // True only when the build itself set BuildErrors, not opening or saving; RunBuildCommand uses
  // it to decide whether to offer the save after a failed start-up.
  bool BuildFailed() const {
    return phase_ == Phase::Building && status_ == ExitStatus::BuildErrors;
  }

  void OpenDocumentFile(const std::string& path) override {
    phase_ = Phase::Opening;
    // A failed open throws before gallery_ is replaced, so the previous gallery stays; the Opening
    // phase set above makes a ShowError for it give Usage.
    OpenedGallery opened = file_.Open(path, ReadGalleryDefaults(Profile()));
    if (opened.failure) throw std::runtime_error(OpenFailureText(*opened.failure));
    gallery_ = std::move(opened.gallery);
  }
  // A console has no dialogs: the start-up never reaches them, because the console always
  // closes after the build ("/Q").
  void OpenWithDialog() override {}
  WelcomeResult ExecuteWelcome() override { return {}; }
  void RunWizard() override {}
  std::string FirstRecentFile() const override { return {}; }

  void SetModified(bool modified) override { modified_ = modified; }
  int PictureCount() const override { return gallery_->Count(); }
  bool HasFileName() const override { return !file_.Path().empty(); }

  void RunBuild(BuildMode mode, bool start_browser) override {
    phase_ = Phase::Building;
    const BuildCheck check = CheckBuild(*gallery_, mode, *this);
    // A refusal is shown, with its gallery element named, even when the check still lets the build
    // go ahead; only `ready` decides whether it runs.
    if (check.refusal) Refuse(*check.refusal);
    if (!check.ready) {
      status_ = ExitStatus::Refused;
      return;
    }
    const BuildOutcome outcome = Build(mode);
    if (outcome.changed) modified_ = true;
    // A failure of the whole run throws instead of being counted; an empty message is replaced by
    // the generic text.
    if (outcome.failure) {
      throw std::runtime_error(outcome.failure->empty() ? Tr("Cli", "Unbekannter Fehler")
                                                        : *outcome.failure);
    }
    // Failed pictures are counted, not fatal: two failures give the finished note with the count 2
    // and the index page path, and status BuildErrors.
    const int errors = static_cast<int>(outcome.tally.Failures().size());
    if (outcome.cancelled) {
      progress_.Note(Tr("Cli", "Abgebrochen."));
      status_ = ExitStatus::Cancelled;
    } else if (errors > 0) {
      progress_.Note(WithArgs(Tr("Cli", "Fertig, mit %n Fehler(n): %1", nullptr, errors),
                              {IndexPagePath(*gallery_)}));
      status_ = ExitStatus::BuildErrors;
    } else {
      progress_.Note(WithArgs(Tr("Cli", "Fertig: %1"), {IndexPagePath(*gallery_)}));
    }
    if (outcome.Succeeded() && start_browser) lumivo::OpenIndexInBrowser(*gallery_);
  }

  void Close() override {
    // From here on, an error passed to ShowError counts as BuildErrors, not Usage.
    phase_ = Phase::Saving;
    const std::string& file_name = file_.Path();
    if (!modified_ || file_name.empty()) return;
    // The default button index is 1; with --yes the console answers yes, and without a terminal it
    // answers no.
    const ButtonCode answer =
        AppMessageBox(Tr("Cli", "Änderungen speichern?"),
                      {MessageButtons::YesNoCancel, MessageIcon::Question, 1});
    // Ctrl-C during the question makes ShowMessage answer no, and the run ends Cancelled without
    // saving.
    if (Interrupted()) {
      status_ = ExitStatus::Cancelled;
      return;
    }
    if (answer != ButtonCode::Yes) return;
    // When CheckSave reports true, the original file is left unwritten and the status becomes
    // BuildErrors, because the save did not do all of its job.
    if (file_.CheckSave(file_name)) {
      // Someone changed the file while the build ran: their edit is kept, and so are the
      // records of this run, in a file of their own beside it. A console cannot ask which.
      const std::string original = file_name;
      const std::string aside = AsideFileName(original);
      file_.Save(*gallery_, aside);
      progress_.Note(WithArgs(Tr("Cli",
                                 "Die Galerie-Datei \"%1\" wurde während des Erzeugens geändert "
                                 "und wird nicht überschrieben. Die Galerie mit den Ergebnissen "
                                 "dieses Laufs steht in \"%2\"."),
                              {original, aside}));
      status_ = ExitStatus::BuildErrors;
      return;
    }
    file_.Save(*gallery_, file_name);
    // Only a save to the gallery's own file clears modified_; the aside save leaves it set.
    modified_ = false;
  }

  void ShowError(const std::string& message) override {
    // The phase chooses the status: Usage (4) while opening, BuildErrors (1) while building or
    // saving.
    progress_.Note(message.empty() ? Tr("Cli", "Unbekannter Fehler") : TerminalText(message));
    status_ = phase_ == Phase::Opening ? ExitStatus::Usage : ExitStatus::BuildErrors;
  }

  void ControlsToGallery() override {}
  void ShowPictureFields() override {}
  bool AskCreateFolder(const CreateFolderQuestion& question) override {
    // Only an explicit yes creates the folder; no and cancel both decline.
    return AppMessageBox(CreateFolderText(question),
                         {MessageButtons::YesNoCancel, MessageIcon::Warning, 1}) == ButtonCode::Yes;
  }

 private:
  // Shows the refusal as a warning. When it belongs to a gallery field, it names that field's
  // element on standard error, so a console user can find it in the file.
  void Refuse(BuildRefusal refusal) {
    AppMessageBox(BuildRefusalText(refusal), {MessageButtons::Ok, MessageIcon::Warning, 1});
    if (const std::optional<BuildField> field = FieldOfRefusal(refusal)) {
      std::cerr << WithArgs(Tr("Cli", "(Element <%1> der Galerie-Datei)"), {ElementOfField(*field)})
                << '\n';
    }
  }

  BuildOutcome Build(BuildMode mode) {
    progress_.Start(gallery_->Count());
    BuildOptions options = ReadBuildOptions(Profile());
    options.gallery_file = file_.Path();
    // The callback needs the job to cancel it, but the job is built with the callback, so the
    // pointer is filled in right after construction; the constructor must not report an event.
    BuildJob* running = nullptr;
    BuildProgress bar(mode, gallery_->Count(), !GalleryVariants(*gallery_).empty());
    BuildJob job(*gallery_, mode, options, [&](const BuildEvent& event) {
      // Checked on every report, so a Ctrl-C takes effect at the job's next event.
      if (Interrupted()) running->Cancel();
      const std::string action = BuildEventAction(event);
      const std::string& subject = BuildEventSubject(event);
      // Warnings and errors become lasting notes above the bar; only ordinary steps move it, with
      // the percentage BuildProgress computes over the build's passes.
      if (event.IsWarning()) {
        progress_.Note(TerminalText(BuildWarningText(event)));
      } else if (event.step == BuildStep::ReadError) {
        progress_.Note(action + " " + subject +
                       (event.error.empty() ? "" : ": " + TerminalText(event.error)));
      } else if (event.IsError()) {
        progress_.Note(action + ": " + TerminalText(subject));
      } else {
        progress_.Step(action, subject, event.picture, bar.Advance(event));
      }
    });
    running = &job;
    // Destructors run in reverse order: the interrupt flag is cleared first, then the bar line is
    // removed, on a normal return as on an exception.
    struct LineGuard {
      ConsoleProgress& progress;
      ~LineGuard() { progress.ClearLine(); }
    } guard{progress_};
    // The cancel has been acted on once the build returns; the save question is the user's.
    struct InterruptReset {
      ~InterruptReset() { ClearInterrupt(); }
    } reset;
    return job.Run();
  }

  enum class Phase { Opening, Building, Saving };
  ConsoleProgress& progress_;
  std::unique_ptr<Gallery> gallery_;
  GalleryFile file_;
  bool modified_ = false;
  Phase phase_ = Phase::Opening;
  ExitStatus status_ = ExitStatus::Success;
};

}  // namespace

// The services and progress live in this frame; Restore unsets the services on every exit, so
// nothing keeps a pointer to them afterwards.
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
      // Close can throw from the save; ShowError reports it, and because Close set the Saving
      // phase, the status becomes BuildErrors.
      front.Close();
    } catch (const std::exception& error) {
      front.ShowError(error.what());
    }
  }
  return front.Status();
}

}  // namespace lumivo::cli
