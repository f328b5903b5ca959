#pragma once

#include "app/new_gallery.h"

namespace lumivo {

class Gallery;

// The window's questions and warnings around the picture list, the wizard and "Browsen", asked
// through the program's message boxes (foundation/ui_services.h).

// "Selektiertes Bild entfernen?" for one picture, "Die N selektierten Bilder entfernen?" for
// N > 1 (a warning with Yes, No and Cancel); true only on Yes. Asks nothing for none.
bool ConfirmRemovePictures(int count);
// "Bilder umsortieren?" (a warning with Yes, No and Cancel); true only on Yes.
bool ConfirmSortPictures();
// The wizard's picture page: a list with files passes; an empty one asks (a warning with Yes, No
// and Cancel) whether to pick pictures now (Yes) or later (No); only No passes.
bool CheckPictureList(const WizardPictureList& pictures);
// The wizard's "&Entfernen": asks (a warning with Yes, No and Cancel); true on Yes.
bool ConfirmRemovePicture();
// "Browsen": true when the index page exists (the caller then opens it); otherwise warns
// "Die Datei "<path>" existiert nicht." and answers false.
bool BrowseGallery(const Gallery& gallery);

}  // namespace lumivo
