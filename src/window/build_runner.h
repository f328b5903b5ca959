#pragma once

#include <QImage>
#include <QObject>

#include "app/build_checks.h"
#include "generator/build_event.h"
#include "generator/build_options.h"

class QWidget;

namespace lumivo {

class Gallery;
class ProgressDialog;

// Runs one build on a worker thread while the progress window shows its events. The events
// reach the window in order through queued signals; "Abbrechen" sets a flag that the worker
// reads at its next event. The caller's event loop keeps running (the window repaints, the
// button works) until the build has ended, so the synchronous contract of
// BuildHost::BuildWithProgress holds without blocking the GUI.
class BuildRunner : public QObject {
  Q_OBJECT

 public:
  explicit BuildRunner(QObject* parent = nullptr) : QObject(parent) {}

  // Builds `gallery` with the options read beforehand on the GUI thread. Nothing else may touch
  // the gallery until it returns. Rethrows on the calling thread what the build threw.
  BuildOutcome Run(QWidget* window, Gallery& gallery, BuildMode mode, const BuildOptions& options);

 signals:
  // The progress window was shown; tests press its button from here.
  void progressShown(lumivo::ProgressDialog* dialog);
  // Emitted on the worker thread; received on the GUI thread.
  void eventReported(const lumivo::BuildEvent& event, const QImage& thumbnail);
};

}  // namespace lumivo
