#pragma once

#include <QString>

#include "app/build_tally.h"
#include "app/gallery_file.h"

namespace lumivo {

// The window's words for the outcomes that src/app returns as values.
// "Die Galerie-Datei "..." kann nicht gelesen werden." and the reason on a line of its own.
QString OpenFailureText(const OpenFailure& failure);
// The question before a save over a file that changed on disk, and its three buttons in the
// order overwrite, save under another name, cancel.
QString SaveConflictText(const SaveConflict& conflict);
QString SaveConflictButton(SaveConflictAnswer answer);
// The end of a build with errors: how many pictures and pages failed and the first few files
// with their reasons; BuildFailuresDetails lists every error, one a line.
QString BuildSummaryText(const BuildTally& tally);
QString BuildFailuresDetails(const BuildTally& tally);
// The reason of a build that ended early; `failure` may be empty.
QString BuildFailureText(const std::string& failure);

}  // namespace lumivo
