#pragma once

class QFileDialog;

namespace lumivo {

// Gives a file dialog room for its columns: Qt opens its own dialog at 624 x 412, where the
// name column is cut and the date column falls off. Up to 900 x 560 plus `extra_width` (a panel
// added beside the list), never beyond nine tenths of the screen the dialog's parent is on; the
// size, type and date columns get room for their texts, the name column the rest.
void SizeFileDialog(QFileDialog& dialog, int extra_width = 0);

}  // namespace lumivo
