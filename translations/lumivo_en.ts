<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AppTexts</name>
    <message>
        <source>Die Galerie-Datei &quot;%1&quot; kann nicht gelesen werden.</source>
        <translation>The gallery file &quot;%1&quot; cannot be read.</translation>
    </message>
    <message>
        <source>Sie ist keine Galerie-Datei von Lumivo.</source>
        <translation>It is not a Lumivo gallery file.</translation>
    </message>
    <message>
        <source>Die Galerie-Datei &quot;%1&quot; wurde seit dem Öffnen oder letzten Speichern von einem anderen Fenster oder Programm geändert.

Soll sie überschrieben werden? Die Änderungen des anderen gehen dann verloren.</source>
        <translation>The gallery file &quot;%1&quot; was changed by another window or program since it was opened or last saved.

Overwrite it? The other changes are then lost.</translation>
    </message>
    <message>
        <source>Ü&amp;berschreiben</source>
        <translation>&amp;Overwrite</translation>
    </message>
    <message>
        <source>&amp;Unter anderem Namen speichern...</source>
        <translation>&amp;Save under another name...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die Galerie wurde mit Fehlern erzeugt.</source>
        <translation>The gallery was built with errors.</translation>
    </message>
    <message>
        <source>Bilder mit Fehlern: %1</source>
        <translation>Pictures with errors: %1</translation>
    </message>
    <message>
        <source>Seiten nicht geschrieben: %1</source>
        <translation>Pages not written: %1</translation>
    </message>
    <message>
        <source>... und %1 weitere (siehe Details).</source>
        <translation>... and %1 more (see details).</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>Build</name>
    <message>
        <source>Die Vorlage &quot;%1&quot; existiert nicht; ihre Seiten werden nicht geschrieben</source>
        <translation>The template &quot;%1&quot; does not exist; its pages are not written</translation>
    </message>
    <message>
        <source>Die Seite &quot;%1&quot; wird größer als erlaubt (%2 Bytes Ersetzungstext) und wird nicht geschrieben</source>
        <translation>The page &quot;%1&quot; would grow beyond the limit (%2 bytes of replaced text) and is not written</translation>
    </message>
    <message>
        <source>Das Bild wurde nicht erstellt</source>
        <translation>The picture was not made</translation>
    </message>
    <message>
        <source>Bilddatei &quot;%1&quot; nicht gefunden</source>
        <translation>Picture file &quot;%1&quot; not found</translation>
    </message>
    <message>
        <source>Bilddatei &quot;%1&quot; ist zu klein für &quot;%2&quot;</source>
        <translation>Picture file &quot;%1&quot; is too small for &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; ist ein Quellbild der Galerie und wird nicht überschrieben</source>
        <translation>File &quot;%1&quot; is one of the gallery&apos;s source pictures and is not overwritten</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; ist die Galerie-Datei oder eine Vorlage und wird nicht überschrieben</source>
        <translation>File &quot;%1&quot; is the gallery file or a template and is not overwritten</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; liegt im Ordner der Quellbilder, stammt nicht aus dieser Galerie und wird nicht überschrieben</source>
        <translation>File &quot;%1&quot; is in the folder of the source pictures, was not made by this gallery and is not overwritten</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>File &quot;%1&quot; cannot be read: %2</translation>
    </message>
</context>
<context>
    <name>BuildChecks</name>
    <message>
        <source>Die alleinige Erzeugung der HTML-Dateien ist nicht möglich, da hierzu Bild-Informationen fehlen.</source>
        <translation>Building the pages only is not possible: the records of a previous build are missing.</translation>
    </message>
    <message>
        <source>Bitte geben Sie ein Template für die Index-Seiten-Datei an</source>
        <translation>Please choose a template for the index page</translation>
    </message>
    <message>
        <source>Bitte geben Sie ein Template für die Bild-Seiten-Datei an</source>
        <translation>Please choose a template for the picture pages</translation>
    </message>
    <message>
        <source>Die Template-Dateien können nicht gefunden werden.</source>
        <translation>The template files cannot be found.</translation>
    </message>
    <message>
        <source>Bitte geben Sie ein Ziel-Verzeichnis an</source>
        <translation>Please give a destination folder</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Namen für die Ziel-Index-Datei an</source>
        <translation>Please give a file name for the index page</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen sinnvollen Wert (&gt; 0) für die Anzahl Thumbnails horizontal an</source>
        <translation>Please give a sensible number (&gt; 0) of thumbnails per row</translation>
    </message>
    <message>
        <source>Das Ziel-Verzeichnis für die Thumbnails &quot;%1&quot; existiert nicht.</source>
        <translation>The destination folder for the thumbnails &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>Das Ziel-Verzeichnis für die Bilder &quot;%1&quot; existiert nicht.</source>
        <translation>The destination folder for the pictures &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>Das Ziel-Verzeichnis &quot;%1&quot; existiert nicht.</source>
        <translation>The destination folder &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>Soll es angelegt werden?</source>
        <translation>Create it?</translation>
    </message>
</context>
<context>
    <name>BuildMode</name>
    <message>
        <source>Galerie erzeugen</source>
        <translation>Build gallery</translation>
    </message>
    <message>
        <source>Galerie vervollständigen</source>
        <translation>Complete gallery</translation>
    </message>
    <message>
        <source>HTML neu erzeugen</source>
        <translation>Pages only</translation>
    </message>
    <message>
        <source>Galerie komplett neu aufbauen</source>
        <translation>Build the whole gallery anew</translation>
    </message>
    <message>
        <source>Nur die neuen Teile der Galerie erstellen</source>
        <translation>Make only what is new or missing</translation>
    </message>
    <message>
        <source>Nur die HTML-Seiten der Galerie neu erzeugen</source>
        <translation>Make only the gallery&apos;s pages anew</translation>
    </message>
    <message>
        <source>Galerie aktualisieren</source>
        <translation>Update gallery</translation>
    </message>
    <message>
        <source>Nur die neuen und geänderten Teile der Galerie erstellen</source>
        <translation>Make only what is new, missing or changed</translation>
    </message>
</context>
<context>
    <name>BuildProgress</name>
    <message>
        <source>Lese Metadaten</source>
        <translation>Reading metadata</translation>
    </message>
    <message>
        <source>Erzeuge</source>
        <translation>Making</translation>
    </message>
    <message>
        <source>Erzeuge Index-Seite %1</source>
        <translation>Making index page %1</translation>
    </message>
    <message>
        <source>Fehler beim Lesen von</source>
        <translation>Cannot read</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Farbprofil nicht verwendet</source>
        <translation>Colour profile not used</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Die Galerie-Datei &quot;%1&quot; kann nicht gelesen werden.</source>
        <translation>The gallery file &quot;%1&quot; cannot be read.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Abgebrochen.</source>
        <translation>Cancelled.</translation>
    </message>
    <message numerus="yes">
        <source>Fertig, mit %n Fehler(n): %1</source>
        <translation>
            <numerusform>Done, with %n error: %1</numerusform>
            <numerusform>Done, with %n errors: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Fertig: %1</source>
        <translation>Done: %1</translation>
    </message>
    <message>
        <source>Änderungen speichern?</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>Die Galerie-Datei &quot;%1&quot; wurde während des Erzeugens geändert und wird nicht überschrieben. Die Galerie mit den Ergebnissen dieses Laufs steht in &quot;%2&quot;.</source>
        <translation>The gallery file &quot;%1&quot; was changed while the gallery was built and is not overwritten. The gallery with the results of this build is in &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>(Element &lt;%1&gt; der Galerie-Datei)</source>
        <translation>(element &lt;%1&gt; of the gallery file)</translation>
    </message>
    <message>
        <source>[j/n]</source>
        <translation>[y/n]</translation>
    </message>
    <message>
        <source>j (--yes)</source>
        <translation>y (--yes)</translation>
    </message>
    <message>
        <source>n (kein Terminal; mit --yes wird jede Frage mit &quot;ja&quot; beantwortet)</source>
        <translation>n (no terminal; with --yes every question is answered &quot;yes&quot;)</translation>
    </message>
    <message>
        <source>n</source>
        <comment>the answer no</comment>
        <translation>n</translation>
    </message>
    <message>
        <source>Fotogalerien ohne Fenster erzeugen</source>
        <translation>build photo galleries without a window</translation>
    </message>
    <message>
        <source>Nach %1 fehlt der Wert.</source>
        <translation>The value after %1 is missing.</translation>
    </message>
    <message>
        <source>Für %1 wird eine Zahl ab 0 erwartet, nicht &quot;%2&quot;.</source>
        <translation>%1 expects a number from 0 up, not &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Unbekannte Option &quot;%1&quot;.</source>
        <translation>Unknown option &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--new braucht die Galerie-Datei, das Bilder-Verzeichnis und das Ziel-Verzeichnis.</source>
        <translation>--new needs the gallery file, the picture folder and the destination folder.</translation>
    </message>
    <message>
        <source>An dritter Stelle ist nur /Q erlaubt, nicht &quot;%1&quot;.</source>
        <translation>Only /Q is allowed in third place, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; existiert nicht.</source>
        <translation>The file &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; existiert bereits; sie wird nicht überschrieben.</source>
        <translation>The file &quot;%1&quot; exists already; it is not overwritten.</translation>
    </message>
    <message>
        <source>Das Verzeichnis &quot;%1&quot; existiert nicht.</source>
        <translation>The folder &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>Lese</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>Im Verzeichnis &quot;%1&quot; wurden keine Bilder gefunden.</source>
        <translation>No pictures were found in the folder &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>Galerie-Datei &quot;%1&quot; mit %n Bildern angelegt.</source>
        <translation>
            <numerusform>Gallery file &quot;%1&quot; created with %n picture.</numerusform>
            <numerusform>Gallery file &quot;%1&quot; created with %n pictures.</numerusform>
        </translation>
    </message>
    <message>
        <source>
Aufruf:
  lumivo-cli [--yes] GALERIE.gdf /B|/M|/H|/U
  lumivo-cli --status GALERIE.gdf
  lumivo-cli --new GALERIE.gdf BILDER-VERZEICHNIS ZIEL-VERZEICHNIS
             [--name TEXT] [--per-row N] [--per-page N]
  lumivo-cli --help | --version

Galerie erzeugen (Schalter genau so, in Großbuchstaben, an zweiter Stelle):
  /B   Galerie erzeugen: alle Thumbnails, Bilder und Seiten neu
  /M   Galerie vervollständigen: nur fehlende oder veraltete Thumbnails und
       Bilder, alle Seiten
  /H   HTML neu erzeugen: nur die Seiten (braucht die Aufzeichnungen eines
       früheren Laufs)
  /U   Galerie aktualisieren: wie /M, und dazu Thumbnails und Bilder, deren
       Quelldatei oder Einstellungen (Größe, Qualität, Schärfen, Drehung, ...)
       sich seit dem Schreiben geändert haben; alle Seiten
  Ein drittes Argument /Q (wie beim Fensterprogramm) ist erlaubt und ändert
  nichts.
  --yes, -y   jede Frage mit &quot;ja&quot; beantworten (fehlende Verzeichnisse anlegen,
              &quot;Änderungen speichern?&quot;). Ohne Terminal und ohne --yes wird jede
              Frage mit &quot;nein&quot; beantwortet.
  Strg+C bricht den Lauf ab wie der Knopf &quot;Abbrechen&quot;.

Stand der Bilder (nur lesen, schreibt nichts):
  --status     je Bild eine Zeile: Nummer, &quot;aktuell&quot;, &quot;veraltet: &quot; mit dem
               Grund oder &quot;noch nicht erzeugt&quot;, Quelldatei (durch Tabulatoren
               getrennt); Rückgabewert 0, wenn alle Bilder aktuell sind, sonst 1

Neue Galerie-Datei aus einem Verzeichnis voller Bilder (mit Unterverzeichnissen,
nach Pfad sortiert, mit den Beispiel-Templates):
  --new        GALERIE.gdf wird neu angelegt (eine vorhandene Datei bleibt,
               wie sie ist); die Galerie wird später in ZIEL-VERZEICHNIS erzeugt
  --name TEXT  Name der Galerie (sonst der Name des Bilder-Verzeichnisses)
  --per-row N  Thumbnails nebeneinander (sonst die Voreinstellung)
  --per-page N Thumbnails je Index-Seite, ein Vielfaches von --per-row
               (sonst alle auf einer Index-Seite)
  Danach: lumivo-cli --yes GALERIE.gdf /B

Meldungen, Fragen und Fortschritt erscheinen auf der Standard-Fehlerausgabe.

Rückgabewerte:
  0  Erfolg (--status: alle Bilder sind aktuell)
  1  Fehler beim Erzeugen: ein Bild war nicht lesbar oder nicht schreibbar, eine
     Seite nicht schreibbar, oder die Galerie-Datei konnte nicht gespeichert
     werden (--status: ein Bild ist veraltet oder noch nicht erzeugt)
  2  eine Prüfung hat abgelehnt oder eine Frage wurde mit &quot;nein&quot; beantwortet
     (nichts erzeugt)
  3  abgebrochen (Strg+C oder SIGTERM)
  4  falscher Aufruf, eine Datei fehlt, ist nicht lesbar oder beschädigt (dann
     bleibt sie unverändert), oder (--new) die Galerie-Datei gibt es schon
</source>
        <translation>
Usage:
  lumivo-cli [--yes] GALLERY.gdf /B|/M|/H|/U
  lumivo-cli --status GALLERY.gdf
  lumivo-cli --new GALLERY.gdf PICTURE-FOLDER DESTINATION-FOLDER
             [--name TEXT] [--per-row N] [--per-page N]
  lumivo-cli --help | --version

Building a gallery (the switch exactly so, in capitals, in second place):
  /B   Build gallery: all thumbnails, pictures and pages anew
  /M   Complete gallery: only missing or outdated thumbnails and pictures,
       all pages
  /H   Pages only: only the pages (needs the records of a previous build)
  /U   Update gallery: as /M, and also thumbnails and pictures whose source
       file or settings (size, quality, sharpening, rotation, ...) changed
       since they were written; all pages
  A third argument /Q (as for the window program) is allowed and changes
  nothing.
  --yes, -y   answer every question &quot;yes&quot; (create missing folders,
              &quot;Save changes?&quot;). Without a terminal and without --yes every
              question is answered &quot;no&quot;.
  Ctrl+C cancels the build like the &quot;Cancel&quot; button.

State of the pictures (reads only, writes nothing):
  --status     one line per picture: number, &quot;current&quot;, &quot;outdated: &quot; with the
               reason or &quot;not built yet&quot;, source file (separated by tabs);
               exit status 0 when every picture is current, 1 otherwise

A new gallery file from a folder full of pictures (with its subfolders, sorted
by path, with the example templates):
  --new        GALLERY.gdf is created (an existing file stays as it is); the
               gallery is built into DESTINATION-FOLDER later
  --name TEXT  name of the gallery (otherwise the picture folder&apos;s name)
  --per-row N  thumbnails side by side (otherwise the default)
  --per-page N thumbnails per index page, a multiple of --per-row
               (otherwise all on one index page)
  Then: lumivo-cli --yes GALLERY.gdf /B

Messages, questions and progress go to standard error.

Exit status:
  0  success (--status: every picture is current)
  1  errors while building: a picture could not be read or written, a page
     could not be written, or the gallery file could not be saved (--status:
     a picture is outdated or not built yet)
  2  a check refused or a question was answered &quot;no&quot; (nothing built)
  3  cancelled (Ctrl+C or SIGTERM)
  4  wrong usage, a file is missing, unreadable or damaged (it then stays as
     it is), or (--new) the gallery file exists already
</translation>
    </message>
    <message>
        <source>Aufruf: lumivo-cli [--yes] GALERIE.gdf /B|/M|/H|/U   (mehr: --help)</source>
        <translation>Usage: lumivo-cli [--yes] GALLERY.gdf /B|/M|/H|/U   (more: --help)</translation>
    </message>
    <message>
        <source>--new und --status schließen einander aus.</source>
        <translation>--new and --status cannot be used together.</translation>
    </message>
    <message>
        <source>--status braucht genau die Galerie-Datei.</source>
        <translation>--status needs the gallery file and nothing else.</translation>
    </message>
    <message>
        <source>Erwartet werden die Galerie-Datei und einer der Schalter /B, /M, /H oder /U.</source>
        <translation>Expected: the gallery file and one of the switches /B, /M, /H or /U.</translation>
    </message>
    <message>
        <source>Unbekannter Schalter &quot;%1&quot;: erlaubt sind /B, /M, /H und /U, in Großbuchstaben.</source>
        <translation>Unknown switch &quot;%1&quot;: allowed are /B, /M, /H and /U, in capitals.</translation>
    </message>
    <message>
        <source>%1 Bilder: %2 aktuell, %3 veraltet, %4 noch nicht erzeugt</source>
        <translation>%1 pictures: %2 current, %3 outdated, %4 not built yet</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Datei &quot;%1&quot; kann nicht geschrieben werden: %2</source>
        <translation>File &quot;%1&quot; cannot be written: %2</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; ist keine gewöhnliche Datei und wird nicht überschrieben</source>
        <translation>File &quot;%1&quot; is no ordinary file and is not overwritten</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>File &quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>In %1 kann nicht geschrieben werden</source>
        <translation>Cannot write to %1</translation>
    </message>
</context>
<context>
    <name>Gallery</name>
    <message>
        <source>Zur Übersicht</source>
        <translation>To the index page</translation>
    </message>
    <message>
        <source>Zum ersten Bild</source>
        <translation>To the first picture</translation>
    </message>
    <message>
        <source>Lfd. Nr.</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Original-Name</source>
        <translation>Original name</translation>
    </message>
</context>
<context>
    <name>GalleryFile</name>
    <message>
        <source>Die Galerie-Datei &quot;%1&quot; ist leer.</source>
        <translation>The gallery file &quot;%1&quot; is empty.</translation>
    </message>
    <message>
        <source>Die Galerie-Datei &quot;%1&quot; ist beschädigt oder unvollständig (endet mit einem Null-Byte in Zeile %2).</source>
        <translation>The gallery file &quot;%1&quot; is damaged or incomplete (it ends with a null byte in line %2).</translation>
    </message>
    <message>
        <source>Die Galerie-Datei &quot;%1&quot; ist beschädigt oder unvollständig (endet in Zeile %2).</source>
        <translation>The gallery file &quot;%1&quot; is damaged or incomplete (it ends in line %2).</translation>
    </message>
    <message>
        <source>Die Galerie-Datei &quot;%1&quot; ist beschädigt: Das Mini-Thumbnail von Bild %2 (%3) in Zeile %4 ist kein gültiges Bild. %5</source>
        <translation>The gallery file &quot;%1&quot; is damaged: the mini-thumbnail of picture %2 (%3) in line %4 is no valid picture. %5</translation>
    </message>
</context>
<context>
    <name>Imaging</name>
    <message>
        <source>Ungültige BMP-Daten: %1</source>
        <translation>Invalid BMP data: %1</translation>
    </message>
    <message>
        <source>zu kurz</source>
        <translation>too short</translation>
    </message>
    <message>
        <source>keine BMP-Signatur</source>
        <translation>no BMP signature</translation>
    </message>
    <message>
        <source>unbekannter Kopf</source>
        <translation>unknown header</translation>
    </message>
    <message>
        <source>ungültige Ebenenzahl</source>
        <translation>invalid number of planes</translation>
    </message>
    <message>
        <source>nur 24 und 32 Bit je Pixel werden gelesen</source>
        <translation>only 24 and 32 bits per pixel are read</translation>
    </message>
    <message>
        <source>komprimiert</source>
        <translation>compressed</translation>
    </message>
    <message>
        <source>ungültige Größe</source>
        <translation>invalid size</translation>
    </message>
    <message>
        <source>Bild zu groß</source>
        <translation>picture too large</translation>
    </message>
    <message>
        <source>Bilddaten abgeschnitten</source>
        <translation>picture data cut short</translation>
    </message>
    <message>
        <source>Graustufen</source>
        <translation>greyscale</translation>
    </message>
    <message>
        <source>Graustufenbild</source>
        <translation>greyscale picture</translation>
    </message>
    <message>
        <source>RGB-Bild</source>
        <translation>RGB picture</translation>
    </message>
    <message>
        <source>CMYK-Bild</source>
        <translation>CMYK picture</translation>
    </message>
    <message>
        <source>Geräteverknüpfung</source>
        <translation>device link</translation>
    </message>
    <message>
        <source>abstrakt</source>
        <translation>abstract</translation>
    </message>
    <message>
        <source>Schmuckfarben</source>
        <translation>named colours</translation>
    </message>
    <message>
        <source>Farbumrechnung nicht verfügbar</source>
        <translation>colour conversion not available</translation>
    </message>
    <message>
        <source>Farbprofil beschädigt</source>
        <translation>colour profile damaged</translation>
    </message>
    <message>
        <source>Farbprofil der Klasse &quot;%1&quot; beschreibt keine Bildfarben</source>
        <translation>a colour profile of the class &quot;%1&quot; describes no picture colours</translation>
    </message>
    <message>
        <source>ein %1-Farbprofil passt nicht zu einem %2</source>
        <translation>a %1 colour profile does not fit a %2</translation>
    </message>
    <message>
        <source>Ungültige Bildgröße: %1 x %2 Pixel</source>
        <translation>Invalid picture size: %1 x %2 pixels</translation>
    </message>
    <message>
        <source>Bild zu groß: %1 x %2 Pixel (erlaubt sind höchstens %3 Pixel)</source>
        <translation>Picture too large: %1 x %2 pixels (at most %3 pixels are allowed)</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; kann nicht nach &quot;%2&quot; kopiert werden: %3</source>
        <translation>File &quot;%1&quot; cannot be copied to &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>error</translation>
    </message>
    <message>
        <source>HEIF: zu wenig Speicher</source>
        <translation>HEIF: not enough memory</translation>
    </message>
    <message>
        <source>HEIF-Daten fehlerhaft: kein HEIF-Dateikopf</source>
        <translation>HEIF data damaged: no HEIF file header</translation>
    </message>
    <message>
        <source>HEIF-Daten nicht decodierbar: unerwartetes Pixelformat</source>
        <translation>HEIF data cannot be decoded: unexpected pixel format</translation>
    </message>
    <message>
        <source>Farbangaben (nclx) ohne passendes Farbprofil</source>
        <translation>colour codes (nclx) without a matching colour profile</translation>
    </message>
    <message>
        <source>HEIF: leeres Bild</source>
        <translation>HEIF: empty picture</translation>
    </message>
    <message>
        <source>Kein AVIF-Kodierer vorhanden</source>
        <translation>No AVIF encoder available</translation>
    </message>
    <message>
        <source>Kein HEIC-Kodierer vorhanden</source>
        <translation>No HEIC encoder available</translation>
    </message>
    <message>
        <source>mehr als %1 Scans</source>
        <translation>more than %1 scans</translation>
    </message>
    <message>
        <source>JPEG-Daten fehlerhaft: %1</source>
        <translation>JPEG data damaged: %1</translation>
    </message>
    <message>
        <source>JPEG-Kodierung: das Bild ist leer</source>
        <translation>JPEG encoding: the picture is empty</translation>
    </message>
    <message>
        <source>JPEG-Kodierung fehlgeschlagen: %1</source>
        <translation>JPEG encoding failed: %1</translation>
    </message>
    <message>
        <source>JPEG-Datei kann nicht geschrieben werden: %1 (%2)</source>
        <translation>JPEG file cannot be written: %1 (%2)</translation>
    </message>
    <message>
        <source>JPEG-Daten fehlerhaft: keine Daten</source>
        <translation>JPEG data damaged: no data</translation>
    </message>
    <message>
        <source>Farbprofil unvollständig (ICC-Teilstücke fehlen oder sind ungeordnet)</source>
        <translation>colour profile incomplete (ICC parts missing or out of order)</translation>
    </message>
    <message>
        <source>EPS-Dateien enthalten PostScript, also ein Programm; die Sicherheitsrichtlinie von ImageMagick auf diesem System verbietet, es auszuführen</source>
        <translation>EPS files hold PostScript, that is a program; ImageMagick&apos;s security policy on this system forbids running it</translation>
    </message>
    <message>
        <source>die Sicherheitsrichtlinie von ImageMagick verbietet das Format %1</source>
        <translation>ImageMagick&apos;s security policy forbids the format %1</translation>
    </message>
    <message>
        <source>%1-Daten fehlerhaft: %2</source>
        <translation>%1 data damaged: %2</translation>
    </message>
    <message>
        <source>%1: zu wenig Speicher</source>
        <translation>%1: not enough memory</translation>
    </message>
    <message>
        <source>Bilddatei &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>Picture file &quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>zu wenig Speicher</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>ist ein Ordner, keine Bilddatei</source>
        <translation>is a folder, no picture file</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei</source>
        <translation>is no ordinary file</translation>
    </message>
    <message>
        <source>Dateigröße nicht lesbar (%1)</source>
        <translation>file size cannot be read (%1)</translation>
    </message>
    <message>
        <source>die Datei ist leer</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>die Datei ist zu groß</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>Datei nicht lesbar (%1)</source>
        <translation>file cannot be read (%1)</translation>
    </message>
    <message>
        <source>EMF-Dateien (erweiterte Windows-Metadateien) können hier nicht gelesen werden</source>
        <translation>EMF files (enhanced Windows metafiles) cannot be read here</translation>
    </message>
    <message>
        <source>Paintshop-Pro-Dateien können hier nicht gelesen werden</source>
        <translation>Paintshop Pro files cannot be read here</translation>
    </message>
    <message>
        <source>Bilddatei &quot;%1&quot;: gedreht zu groß</source>
        <translation>Picture file &quot;%1&quot;: too large when turned</translation>
    </message>
    <message>
        <source>PNG-Daten fehlerhaft: %1</source>
        <translation>PNG data damaged: %1</translation>
    </message>
    <message>
        <source>Datei endet vorzeitig</source>
        <translation>file ends early</translation>
    </message>
    <message>
        <source>PNG-Daten fehlerhaft: keine PNG-Signatur</source>
        <translation>PNG data damaged: no PNG signature</translation>
    </message>
    <message>
        <source>PNG: zu wenig Speicher</source>
        <translation>PNG: not enough memory</translation>
    </message>
    <message>
        <source>Farbprofil beschädigt (%1)</source>
        <translation>colour profile damaged (%1)</translation>
    </message>
    <message>
        <source>TIFF: zu wenig Speicher</source>
        <translation>TIFF: not enough memory</translation>
    </message>
    <message>
        <source>TIFF-Daten fehlerhaft: %1</source>
        <translation>TIFF data damaged: %1</translation>
    </message>
    <message>
        <source>kein lesbarer TIFF-Kopf</source>
        <translation>no readable TIFF header</translation>
    </message>
    <message>
        <source>Bilddaten nicht lesbar</source>
        <translation>picture data cannot be read</translation>
    </message>
    <message>
        <source>ungültiger Parameter</source>
        <translation>invalid parameter</translation>
    </message>
    <message>
        <source>fehlerhafte Bilddaten</source>
        <translation>damaged picture data</translation>
    </message>
    <message>
        <source>nicht unterstützte Eigenschaft</source>
        <translation>unsupported feature</translation>
    </message>
    <message>
        <source>unbekannter Fehler</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>WebP-Daten fehlerhaft: %1</source>
        <translation>WebP data damaged: %1</translation>
    </message>
    <message>
        <source>WebP: falsche Version</source>
        <translation>WebP: wrong version</translation>
    </message>
    <message>
        <source>WebP-Daten fehlerhaft: Animation nicht lesbar</source>
        <translation>WebP data damaged: animation cannot be read</translation>
    </message>
    <message>
        <source>WebP-Daten fehlerhaft: erstes Bild der Animation nicht lesbar</source>
        <translation>WebP data damaged: the animation&apos;s first picture cannot be read</translation>
    </message>
    <message>
        <source>Farbprofil angekündigt, aber nicht vorhanden</source>
        <translation>colour profile announced but missing</translation>
    </message>
    <message>
        <source>WebP: leeres Bild</source>
        <translation>WebP: empty picture</translation>
    </message>
    <message>
        <source>WebP: Bild zu groß (höchstens %1 Pixel je Seite)</source>
        <translation>WebP: picture too large (at most %1 pixels a side)</translation>
    </message>
    <message>
        <source>WebP: zu wenig Speicher</source>
        <translation>WebP: not enough memory</translation>
    </message>
    <message>
        <source>WebP-Kodierung fehlgeschlagen</source>
        <translation>WebP encoding failed</translation>
    </message>
    <message>
        <source>WebP: Metadaten nicht einfügbar</source>
        <translation>WebP: metadata cannot be added</translation>
    </message>
    <message>
        <source>HEIF-Daten fehlerhaft</source>
        <translation>HEIF data damaged</translation>
    </message>
    <message>
        <source>HEIF-Daten nicht decodierbar</source>
        <translation>HEIF data cannot be decoded</translation>
    </message>
    <message>
        <source>HEIF-Kodierung</source>
        <translation>HEIF encoding</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Sprache des Systems</source>
        <translation>System language</translation>
    </message>
    <message>
        <source>Die gewählte Sprache gilt ab dem nächsten Start von Lumivo.</source>
        <translation>The chosen language applies from the next start of Lumivo.</translation>
    </message>
</context>
<context>
    <name>NameConventions</name>
    <message>
        <source>Es befinden sich unerlaubte Zeichen im Dateinamen. Bitte korrigieren.<byte value="xd"/>
<byte value="xd"/>
Unerlaubte Zeichen sind: %1</source>
        <translation>The file name holds characters that are not allowed. Please correct it.<byte value="xd"/>
<byte value="xd"/>
Characters not allowed: %1</translation>
    </message>
    <message>
        <source>Die Dateinamens-Konventionen haben sich geändert. An welche Dateien sollen nun neue Dateinamen (gemäß den neuen Konventionen) vergeben werden?</source>
        <translation>The file naming rules have changed. Which files shall get new file names (following the new rules)?</translation>
    </message>
    <message>
        <source>Neue Ziel-Dateinamen vergeben</source>
        <translation>Assign new output file names</translation>
    </message>
    <message>
        <source>Es werden nun für *alle* Bilder neue Ziel-Dateinamen vergeben.<byte value="xd"/>
<byte value="xd"/>
Die bisher erzeugten Dateien werden dadurch nicht gelöscht - ggf. muss also das Zielverzeichnis &quot;aufgeräumt&quot; werden.<byte value="xd"/>
<byte value="xd"/>
Fortfahren?</source>
        <translation>*All* pictures now get new output file names.<byte value="xd"/>
<byte value="xd"/>
The files built so far are not deleted by this, so the destination folder may need tidying up.<byte value="xd"/>
<byte value="xd"/>
Continue?</translation>
    </message>
</context>
<context>
    <name>NewGallery</name>
    <message>
        <source>Bitte geben Sie an, wieviele Thumbnails sich in der Übersichtstabelle jeweils nebeneinander befinden sollen.</source>
        <translation>Please give the number of thumbnails side by side in the thumbnail table.</translation>
    </message>
    <message>
        <source>Bitte geben Sie an, wieviele Thumbnails sich auf jeder Index-Seite befinden sollen.</source>
        <translation>Please give the number of thumbnails on each index page.</translation>
    </message>
    <message>
        <source>Die Anzahl &quot;Thumbnails pro Seite&quot; muss ein Vielfaches der &quot;Anzahl horizontal&quot; sein.</source>
        <translation>The number of &quot;thumbnails per page&quot; must be a multiple of the &quot;thumbnails per row&quot;.</translation>
    </message>
    <message>
        <source>In dieses werden alle HTML- und JPEG-Dateien der Galerie geschrieben.</source>
        <translation>All the gallery&apos;s HTML and picture files are written into it.</translation>
    </message>
    <message>
        <source>Bitte geben Sie ein Ziel-Verzeichnis an.</source>
        <translation>Please give a destination folder.</translation>
    </message>
    <message>
        <source>Das angegebene Verzeichnis &quot;%1&quot; existiert nicht. Bitte geben Sie ein vorhandenes Ziel-Verzeichnis an.</source>
        <translation>The folder &quot;%1&quot; does not exist. Please give an existing destination folder.</translation>
    </message>
</context>
<context>
    <name>PathSettings</name>
    <message>
        <source>Bitte geben Sie das Ziel-Verzeichnis für die Thumbnails an.</source>
        <translation>Please give the destination folder for the thumbnails.</translation>
    </message>
    <message>
        <source>Bitte geben Sie den URL-Pfad für die Thumbnails an.</source>
        <translation>Please give the URL path for the thumbnails.</translation>
    </message>
    <message>
        <source>Bitte geben Sie das Ziel-Verzeichnis für die Bilder an.</source>
        <translation>Please give the destination folder for the pictures.</translation>
    </message>
    <message>
        <source>Bitte geben Sie den URL-Pfad für die Bilder an.</source>
        <translation>Please give the URL path for the pictures.</translation>
    </message>
</context>
<context>
    <name>PictureFileDialog</name>
    <message>
        <source>Bilder hinzufügen</source>
        <translation>Add pictures</translation>
    </message>
</context>
<context>
    <name>PictureState</name>
    <message>
        <source>Thumbnail noch nicht erzeugt</source>
        <translation>thumbnail not built yet</translation>
    </message>
    <message>
        <source>Bild noch nicht erzeugt</source>
        <translation>picture not built yet</translation>
    </message>
    <message>
        <source>Thumbnail fehlt</source>
        <translation>thumbnail missing</translation>
    </message>
    <message>
        <source>Bilddatei fehlt</source>
        <translation>picture file missing</translation>
    </message>
    <message>
        <source>Dateiname geändert</source>
        <translation>file name changed</translation>
    </message>
    <message>
        <source>Bilddatei verändert</source>
        <translation>picture file changed</translation>
    </message>
    <message>
        <source>Aufzeichnung zurückgesetzt</source>
        <translation>record reset</translation>
    </message>
    <message>
        <source>Quelldatei geändert</source>
        <translation>source file changed</translation>
    </message>
    <message>
        <source>Quelldatei fehlt</source>
        <translation>source file missing</translation>
    </message>
    <message>
        <source>Drehung geändert</source>
        <translation>rotation changed</translation>
    </message>
    <message>
        <source>Größe geändert</source>
        <translation>size changed</translation>
    </message>
    <message>
        <source>Qualität geändert</source>
        <translation>quality changed</translation>
    </message>
    <message>
        <source>Schärfen geändert</source>
        <translation>sharpening changed</translation>
    </message>
    <message>
        <source>Kopierregel geändert</source>
        <translation>copy rule changed</translation>
    </message>
    <message>
        <source>Farbmanagement geändert</source>
        <translation>colour management changed</translation>
    </message>
    <message>
        <source>Formate geändert</source>
        <translation>formats changed</translation>
    </message>
    <message>
        <source>Bildverarbeitung geändert</source>
        <translation>image processing changed</translation>
    </message>
    <message>
        <source>aktuell</source>
        <translation>current</translation>
    </message>
    <message>
        <source>noch nicht erzeugt</source>
        <translation>not built yet</translation>
    </message>
    <message>
        <source>%1 (Thumbnail)</source>
        <translation>%1 (thumbnail)</translation>
    </message>
    <message>
        <source>%1 (Bild)</source>
        <translation>%1 (picture)</translation>
    </message>
    <message>
        <source>veraltet: %1</source>
        <translation>outdated: %1</translation>
    </message>
</context>
<context>
    <name>PlaceholderMarks</name>
    <message>
        <source>Platzhalter ohne Namen: er ergibt keinen Wert.</source>
        <translation>Placeholder without a name: it gives no value.</translation>
    </message>
    <message>
        <source>Unbekannter Platzhalter &quot;%1&quot;: Lumivo kennt diesen Namen nicht.</source>
        <translation>Unknown placeholder &quot;%1&quot;: Lumivo does not know this name.</translation>
    </message>
    <message>
        <source>&quot;THUMBS&quot; ergibt innerhalb der Übersichts-Tabelle keinen Wert.</source>
        <translation>&quot;THUMBS&quot; gives no value inside the thumbnail table.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gehört zu einem Bild: in den Tags der Tabelle ergibt er keinen Wert.</source>
        <translation>&quot;%1&quot; belongs to a picture: in the tags of the table it gives no value.</translation>
    </message>
    <message>
        <source>&quot;##&quot; ohne schließendes &quot;##&quot;: der Text ab hier wird nicht ersetzt.</source>
        <translation>&quot;##&quot; without a closing &quot;##&quot;: the text from here on is not replaced.</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Es ist keine Bilddatei angegeben oder gespeichert.</source>
        <translation>No picture file is given or saved.</translation>
    </message>
    <message>
        <source>Unbekanntes oder nicht unterstütztes Bildformat: %1</source>
        <translation>Unknown or unsupported picture format: %1</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 bytes</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Die Bild-Datei &quot;%1&quot; wurde nicht gefunden.</source>
        <translation>The picture file &quot;%1&quot; was not found.</translation>
    </message>
</context>
<context>
    <name>Sorting</name>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Datei-Pfad und -Name</source>
        <translation>File path and name</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Breite : Höhe</source>
        <translation>Width : height</translation>
    </message>
    <message>
        <source>Höhe : Breite</source>
        <translation>Height : width</translation>
    </message>
    <message>
        <source>Datei-Datum</source>
        <translation>File date</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>There is no space left on the disk.</translation>
    </message>
    <message>
        <source>Das Speicherkontingent (Quota) des Benutzers ist erschöpft.</source>
        <translation>The user&apos;s disk quota is used up.</translation>
    </message>
    <message>
        <source>Zugriff verweigert: Es fehlt die Berechtigung.</source>
        <translation>Access denied: permission is missing.</translation>
    </message>
    <message>
        <source>Zugriff verweigert: Die Aktion ist nicht erlaubt.</source>
        <translation>Access denied: the operation is not allowed.</translation>
    </message>
    <message>
        <source>Das Dateisystem ist schreibgeschützt.</source>
        <translation>The file system is read-only.</translation>
    </message>
    <message>
        <source>Die Datei oder das Verzeichnis existiert nicht.</source>
        <translation>The file or folder does not exist.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Verzeichnis.</source>
        <translation>A part of the path is no folder.</translation>
    </message>
    <message>
        <source>Das ist ein Verzeichnis, keine Datei.</source>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message>
        <source>Ein-/Ausgabefehler beim Zugriff auf den Datenträger.</source>
        <translation>Input/output error while accessing the disk.</translation>
    </message>
    <message>
        <source>Der Dateiname ist zu lang.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>Im Verzeichnis &quot;%1&quot; dürfen keine Dateien angelegt werden (es ist schreibgeschützt).</source>
        <translation>No files may be created in the folder &quot;%1&quot; (it is write-protected).</translation>
    </message>
    <message>
        <source>Das Verzeichnis &quot;%1&quot; liegt auf einem schreibgeschützten Dateisystem.</source>
        <translation>The folder &quot;%1&quot; is on a read-only file system.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>
Aufruf:
  lumivo [GALERIE.gdf [/B|/M|/H|/U [/Q]]]
  lumivo --help | --version

  GALERIE.gdf  die Galerie-Datei, die geöffnet wird
  /B   danach die Galerie erzeugen: alle Thumbnails, Bilder und Seiten neu
  /M   danach die Galerie vervollständigen: nur fehlende oder veraltete
       Thumbnails und Bilder, alle Seiten
  /H   danach nur die HTML-Seiten neu erzeugen
  /U   danach die Galerie aktualisieren: wie /M, und dazu Thumbnails und
       Bilder, deren Quelldatei oder Einstellungen sich geändert haben
  /Q   (an dritter Stelle) danach das Programm beenden

Die Schalter gelten nur genau so geschrieben, in Großbuchstaben, und nur an
ihrer Stelle. Ohne Galerie-Datei bietet das Programm je nach Einstellung die
zuletzt bearbeitete Galerie oder den Willkommensdialog an.

Das Fenster braucht eine grafische Anzeige (X11 oder Wayland). Ohne Anzeige
erzeugt lumivo-cli Galerien (lumivo-cli --help).
</source>
        <translation>
Usage:
  lumivo [GALLERY.gdf [/B|/M|/H|/U [/Q]]]
  lumivo --help | --version

  GALLERY.gdf  the gallery file to open
  /B   then build the gallery: all thumbnails, pictures and pages anew
  /M   then complete the gallery: only missing or outdated thumbnails and
       pictures, all pages
  /H   then build the pages only
  /U   then update the gallery: as /M, and also thumbnails and pictures
       whose source file or settings changed
  /Q   (in third place) then quit the program

The switches count only written exactly so, in capitals, and only in their
place. Without a gallery file the program offers the gallery last edited or
the welcome dialog, as set.

The window needs a graphical display (X11 or Wayland). Without a display,
lumivo-cli builds galleries (lumivo-cli --help).
</translation>
    </message>
    <message>
        <source> - Fotogalerien für das Web</source>
        <translation> - photo galleries for the web</translation>
    </message>
    <message>
        <source>lumivo: Das Fenster braucht eine grafische Anzeige (X11 oder Wayland), aber weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt; ohne Anzeige erzeugt lumivo-cli Galerien.</source>
        <translation>lumivo: the window needs a graphical display (X11 or Wayland), but neither DISPLAY nor WAYLAND_DISPLAY is set; without a display, lumivo-cli builds galleries.</translation>
    </message>
</context>
<context>
    <name>lumivo::AboutDialog</name>
    <message>
        <source>Über Lumivo</source>
        <translation>About Lumivo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Fotogalerien für das Web</source>
        <translation>Photo galleries for the web</translation>
    </message>
    <message>
        <source>Lumivo verwendet:</source>
        <translation>Lumivo uses:</translation>
    </message>
</context>
<context>
    <name>lumivo::Application</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>lumivo::DocumentWindow</name>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Neues Dokument beginnen</source>
        <translation>Start a new document</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Dokument öffnen</source>
        <translation>Open a document</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Dokument speichern</source>
        <translation>Save the document</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Dokument unter einem neuen Namen speichern</source>
        <translation>Save the document under a new name</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Anwendung verlassen</source>
        <translation>Leave the program</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Werkzeuge</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Änderungen speichern?</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>Bestätigung</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gefunden werden.</source>
        <translation>The file &quot;%1&quot; cannot be found.</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>lumivo::FolderDialog</name>
    <message>
        <source>Ordner auswählen</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Ordner aus:</source>
        <translation>Please choose the folder:</translation>
    </message>
    <message>
        <source>Aufwärts</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Neuer Ordner...</source>
        <translation>&amp;New folder...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Der ausgewählte Eintrag ist kein Ordner. Bitte wählen Sie einen Ordner aus.</source>
        <translation>The chosen entry is no folder. Please choose a folder.</translation>
    </message>
    <message>
        <source>Der ausgewählte Eintrag ist kein Ordner. Bitte wählen Sie den Ordner aus, in dem der neue Ordner angelegt werden soll.</source>
        <translation>The chosen entry is no folder. Please choose the folder to create the new folder in.</translation>
    </message>
    <message>
        <source>Der neue Ordner kann nicht angelegt werden. Bitte prüfen Sie, ob Sie einen korrekten Namen angegeben haben.</source>
        <translation>The new folder cannot be created. Please check that its name is valid.</translation>
    </message>
    <message>
        <source>Neuen Ordner anlegen</source>
        <translation>Create a new folder</translation>
    </message>
    <message>
        <source>Name des neuen Ordners:</source>
        <translation>Name of the new folder:</translation>
    </message>
</context>
<context>
    <name>lumivo::HeadDataTab</name>
    <message>
        <source>Galerie</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>Name/Überschrift der Galerie</source>
        <translation>Name or heading of the gallery</translation>
    </message>
    <message>
        <source>Beschreibungstext zur Galerie</source>
        <translation>Text that describes the gallery</translation>
    </message>
    <message>
        <source>Galerie-Name</source>
        <translation>Gallery name</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Ziel-Verzeichnis der Galerie</source>
        <translation>Destination folder of the gallery</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>Explore</translation>
    </message>
    <message>
        <source>Name der ersten Index-Seite</source>
        <translation>Name of the first index page</translation>
    </message>
    <message>
        <source>URL zur aufrufenden bzw. Home-Seite</source>
        <translation>URL of the calling page or home page</translation>
    </message>
    <message>
        <source>Ziel-Verzeichnis</source>
        <translation>Destination folder</translation>
    </message>
    <message>
        <source>Index-Seite</source>
        <translation>Index page</translation>
    </message>
    <message>
        <source>Dateiname der Index-Seite im Ziel-Verzeichnis</source>
        <translation>File name of the index page in the destination folder</translation>
    </message>
    <message>
        <source>Aufrufende Seite</source>
        <translation>Calling page</translation>
    </message>
    <message>
        <source>Nach letztem Bild</source>
        <translation>After the last picture</translation>
    </message>
    <message>
        <source>BORDER-Attribut für IMG-Tag</source>
        <translation>BORDER attribute of the IMG tag</translation>
    </message>
    <message>
        <source>Galerie-Bilder</source>
        <translation>Gallery pictures</translation>
    </message>
    <message>
        <source>Größe unverändert lassen</source>
        <translation>Keep the size</translation>
    </message>
    <message>
        <source>Bild-Größe so lassen wie beim Original</source>
        <translation>Keep the original&apos;s picture size</translation>
    </message>
    <message>
        <source>Ggf. verkleinern auf:</source>
        <translation>Reduce if larger to:</translation>
    </message>
    <message>
        <source>Bild ggf. verkleinern auf die angegebenen Werte</source>
        <translation>Reduce the picture to these sizes where it is larger</translation>
    </message>
    <message>
        <source>Max. Breite eines Galerie-Bilds in Pixel</source>
        <translation>Largest width of a gallery picture in pixels</translation>
    </message>
    <message>
        <source>Max. Höhe eines Galerie-Bilds in Pixel</source>
        <translation>Largest height of a gallery picture in pixels</translation>
    </message>
    <message>
        <source>JPEG-Originale nur kopieren, nie umrechnen</source>
        <translation>Only copy JPEG originals, never convert</translation>
    </message>
    <message>
        <source>Bei JPEG-Originalbildern keine Manipulationen mehr vornehmen</source>
        <translation>Leave JPEG originals untouched</translation>
    </message>
    <message>
        <source>Schärfen (nur bei Verkleinerung)</source>
        <translation>Sharpen (only when reduced)</translation>
    </message>
    <message>
        <source>Schärfen, wenn das Bild verkleinert wird</source>
        <translation>Sharpen when the picture is reduced</translation>
    </message>
    <message>
        <source>Max. Breite</source>
        <translation>Max. width</translation>
    </message>
    <message>
        <source>Max. Höhe</source>
        <translation>Max. height</translation>
    </message>
    <message>
        <source>Rahmen-Dicke</source>
        <translation>Border width</translation>
    </message>
    <message>
        <source>JPEG-Qualität</source>
        <translation>JPEG quality</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Thumbnails</translation>
    </message>
    <message>
        <source>Max. Breite eines Thumbnails in Pixel</source>
        <translation>Largest width of a thumbnail in pixels</translation>
    </message>
    <message>
        <source>Max. Höhe eines Thumbnails in Pixel</source>
        <translation>Largest height of a thumbnail in pixels</translation>
    </message>
    <message>
        <source>Anzahl Thumbnails nebeneinander</source>
        <translation>Number of thumbnails side by side</translation>
    </message>
    <message>
        <source>Anzahl Thumbnails pro Index-Seite</source>
        <translation>Number of thumbnails per index page</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>Thumbnails schärfen</source>
        <translation>Sharpen thumbnails</translation>
    </message>
    <message>
        <source>Gleich wie bei den Bildern</source>
        <translation>Same as the pictures</translation>
    </message>
    <message>
        <source>JPEG-Qualität gleich einstellen wie bei den Bildern</source>
        <translation>Use the JPEG quality of the pictures</translation>
    </message>
    <message>
        <source>JPEG-Qualität individuell</source>
        <translation>JPEG quality of their own</translation>
    </message>
    <message>
        <source>Anzahl horizontal</source>
        <translation>Per row</translation>
    </message>
    <message>
        <source>Anzahl pro Seite</source>
        <translation>Per page</translation>
    </message>
    <message>
        <source>Zusätzlich</source>
        <translation>Also</translation>
    </message>
    <message>
        <source>AVIF</source>
        <translation>AVIF</translation>
    </message>
    <message>
        <source>Jedes Bild und Thumbnail zusätzlich als AVIF schreiben (etwa halb so groß wie JPEG)</source>
        <translation>Also write every picture and thumbnail as AVIF (about half the size of a JPEG)</translation>
    </message>
    <message>
        <source>WebP</source>
        <translation>WebP</translation>
    </message>
    <message>
        <source>Jedes Bild und Thumbnail zusätzlich als WebP schreiben</source>
        <translation>Also write every picture and thumbnail as WebP</translation>
    </message>
    <message>
        <source>Doppelte Größe für hochauflösende Bildschirme</source>
        <translation>Double size for high-density screens</translation>
    </message>
    <message>
        <source>Bilder und Thumbnails zusätzlich in doppelter Größe schreiben (nie vergrößert)</source>
        <translation>Also write pictures and thumbnails at twice the size (never enlarged)</translation>
    </message>
</context>
<context>
    <name>lumivo::JpegQualityFrame</name>
    <message>
        <source>Qualität der JPEG-Kompression</source>
        <translation>Quality of the JPEG compression</translation>
    </message>
    <message>
        <source>&lt; schlecht</source>
        <translation>&lt; low</translation>
    </message>
    <message>
        <source>gut &gt;</source>
        <translation>high &gt;</translation>
    </message>
</context>
<context>
    <name>lumivo::LongTextEdit</name>
    <message>
        <source>Ein Absatz dieses Textes ist zu lang, um hier gezeigt zu werden (%1 Zeichen). Er bleibt unverändert erhalten; bearbeiten lässt sich der Text hier nicht.</source>
        <translation>A paragraph of this text is too long to be shown here (%1 characters). It is kept unchanged, but the text cannot be edited here.</translation>
    </message>
</context>
<context>
    <name>lumivo::MainWindow</name>
    <message>
        <source>Neu mit Assistent...</source>
        <translation>New with the assistant...</translation>
    </message>
    <message>
        <source>Neue Galerie mit Hilfe des Assistenten anlegen</source>
        <translation>Create a new gallery with the help of the assistant</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Neues Bild aufnehmen</source>
        <translation>Add a new picture</translation>
    </message>
    <message>
        <source>&amp;Entfernen</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove the picture</translation>
    </message>
    <message>
        <source>Nach &amp;oben schieben</source>
        <translation>Move &amp;up</translation>
    </message>
    <message>
        <source>Bild um eine Position nach oben verschieben</source>
        <translation>Move the picture up by one place</translation>
    </message>
    <message>
        <source>Nach &amp;unten schieben</source>
        <translation>Move &amp;down</translation>
    </message>
    <message>
        <source>Bild um eine Position nach unten verschieben</source>
        <translation>Move the picture down by one place</translation>
    </message>
    <message>
        <source>Nach ganz oben schieben</source>
        <translation>Move to the top</translation>
    </message>
    <message>
        <source>Bilder als erste Bilder in der Reihenfolge</source>
        <translation>Make the pictures the first ones in the order</translation>
    </message>
    <message>
        <source>Ganz nach unten schieben</source>
        <translation>Move to the bottom</translation>
    </message>
    <message>
        <source>Bilder als letzte Bilder in der Reihenfolge</source>
        <translation>Make the pictures the last ones in the order</translation>
    </message>
    <message>
        <source>Bild-Datei wählen...</source>
        <translation>Choose picture file...</translation>
    </message>
    <message>
        <source>Auswählen der Bild-Datei für das aktuelle Bild</source>
        <translation>Choose the picture file for the current picture</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Selektiertes Bild aktualisieren</source>
        <translation>Refresh the selected picture</translation>
    </message>
    <message>
        <source>&amp;Vorschau</source>
        <translation>&amp;Preview</translation>
    </message>
    <message>
        <source>Bild-Bearbeitung</source>
        <translation>Picture editor</translation>
    </message>
    <message>
        <source>Bearbeiten des Bildes</source>
        <translation>Edit the picture</translation>
    </message>
    <message>
        <source>Bild-Ansicht</source>
        <translation>Picture viewer</translation>
    </message>
    <message>
        <source>Bild-Betrachter</source>
        <translation>Show the picture in a viewer</translation>
    </message>
    <message>
        <source>Sortieren...</source>
        <translation>Sort...</translation>
    </message>
    <message>
        <source>Bilderliste sortieren</source>
        <translation>Sort the picture list</translation>
    </message>
    <message>
        <source>Bilderliste neu aufbauen</source>
        <translation>Rebuild the picture list</translation>
    </message>
    <message>
        <source>Alle selektieren</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Alle Bilder selektieren</source>
        <translation>Select all pictures</translation>
    </message>
    <message>
        <source>&amp;Verzeichnis einlesen...</source>
        <translation>Add a &amp;folder...</translation>
    </message>
    <message>
        <source>Liest alle Bilder eines Verzeichnisses und seiner Unterverzeichnisse ein</source>
        <translation>Adds all pictures of a folder and its subfolders</translation>
    </message>
    <message>
        <source>Ziel-Dateinamen vergeben ...</source>
        <translation>Assign output file names...</translation>
    </message>
    <message>
        <source>Neue Ziel-Dateinamen vergeben</source>
        <translation>Assign new output file names</translation>
    </message>
    <message>
        <source>Browsen</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Aktuell gespeicherte Galerie in den Browser laden</source>
        <translation>Open the gallery as last built in the browser</translation>
    </message>
    <message>
        <source>Dateinamens-Konventionen...</source>
        <translation>File naming...</translation>
    </message>
    <message>
        <source>Festlegen der Konventionen für Ziel-Dateinamen</source>
        <translation>Set the rules for output file names</translation>
    </message>
    <message>
        <source>&amp;Pfade ...</source>
        <translation>&amp;Paths...</translation>
    </message>
    <message>
        <source>Pfade für die Galerie festlegen</source>
        <translation>Set the gallery&apos;s paths</translation>
    </message>
    <message>
        <source>&amp;Alle kopieren</source>
        <translation>Copy &amp;all</translation>
    </message>
    <message>
        <source>Kopiert alle Zeilen in die Zwischenablage</source>
        <translation>Copies all rows to the clipboard</translation>
    </message>
    <message>
        <source>&amp;Zeile kopieren</source>
        <translation>Copy &amp;row</translation>
    </message>
    <message>
        <source>Kopiert die aktuelle Zeile in die Zwischenablage</source>
        <translation>Copies the current row to the clipboard</translation>
    </message>
    <message>
        <source>&amp;Platzhalter kopieren</source>
        <translation>Copy &amp;placeholder</translation>
    </message>
    <message>
        <source>Kopiert den Platzhalter in die Zwischenablage</source>
        <translation>Copies the placeholder to the clipboard</translation>
    </message>
    <message>
        <source>Info...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Lumivo Homepage</source>
        <translation>Lumivo home page</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Platzhalter</source>
        <translation>Placeholders</translation>
    </message>
    <message>
        <source>Lumivo Downloads</source>
        <translation>Lumivo downloads</translation>
    </message>
    <message>
        <source>Kommandozeile</source>
        <translation>Command line</translation>
    </message>
    <message>
        <source>&amp;Kopfdaten</source>
        <translation>&amp;Gallery settings</translation>
    </message>
    <message>
        <source>&amp;Bilder</source>
        <translation>&amp;Pictures</translation>
    </message>
    <message>
        <source>H&amp;TML-Templates</source>
        <translation>&amp;Templates</translation>
    </message>
    <message>
        <source>B&amp;ild</source>
        <translation>P&amp;icture</translation>
    </message>
    <message>
        <source>&amp;Hinzufügen...</source>
        <translation>&amp;Add...</translation>
    </message>
    <message>
        <source>&amp;Datei wählen...</source>
        <translation>&amp;Choose file...</translation>
    </message>
    <message>
        <source>Bilder&amp;liste</source>
        <translation>Picture &amp;list</translation>
    </message>
    <message>
        <source>&amp;Galerie</source>
        <translation>&amp;Gallery</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Neue Galerie beginnen</source>
        <translation>Start a new gallery</translation>
    </message>
    <message>
        <source>Galerie-Datei öffnen</source>
        <translation>Open a gallery file</translation>
    </message>
    <message>
        <source>Galerie-Datei speichern</source>
        <translation>Save the gallery file</translation>
    </message>
    <message>
        <source>Galerie unter einem neuen Datei-Namen speichern</source>
        <translation>Save the gallery under a new file name</translation>
    </message>
    <message>
        <source>Lumivo verlassen</source>
        <translation>Leave Lumivo</translation>
    </message>
    <message>
        <source>Gallery Definition Files (*.gdf)</source>
        <translation>Gallery files (*.gdf)</translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation>XML files (*.xml)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>HTML-Codes übernehmen von Galerie ...</source>
        <translation>Take the HTML code from gallery...</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Die Seite &quot;%1&quot; der Dokumentation wurde nicht gefunden.</source>
        <translation>The documentation page &quot;%1&quot; was not found.</translation>
    </message>
</context>
<context>
    <name>lumivo::MakeDestNamesDialog</name>
    <message>
        <source>Neue Ziel-Dateinamen vergeben</source>
        <translation>Assign new output file names</translation>
    </message>
    <message>
        <source>&amp;Gar nicht</source>
        <translation>&amp;None</translation>
    </message>
    <message>
        <source>An alle Dateien, bei denen &amp;noch kein Dateiname eingetragen ist</source>
        <translation>To all files that have &amp;no file name yet</translation>
    </message>
    <message>
        <source>An &amp;alle Dateien -- bisherige Dateinamen werden überschrieben</source>
        <translation>To &amp;all files -- the names they have are replaced</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>lumivo::MetadataTableModel</name>
    <message>
        <source>Platzhalter</source>
        <translation>Placeholder</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Tag-ID</source>
        <translation>Tag ID</translation>
    </message>
</context>
<context>
    <name>lumivo::NameConventionDialog</name>
    <message>
        <source>Konventionen für Ziel-Dateinamen</source>
        <translation>Rules for output file names</translation>
    </message>
    <message>
        <source>Datei-Art</source>
        <translation>Kind of file</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Präfix</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>Mittelteil</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Postfix</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>&amp;Index-Seiten</source>
        <translation>&amp;Index pages</translation>
    </message>
    <message>
        <source>&amp;Thumbnails</source>
        <translation>&amp;Thumbnails</translation>
    </message>
    <message>
        <source>&amp;Bilder</source>
        <translation>&amp;Pictures</translation>
    </message>
    <message>
        <source>Bild-&amp;Seiten</source>
        <translation>Picture pa&amp;ges</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Seiten-Nr. (ab 2)</source>
        <translation>Page number (from 2)</translation>
    </message>
    <message>
        <source>&amp;Lfd. Nr. mit führenden Nullen</source>
        <translation>&amp;Numbers with leading zeros</translation>
    </message>
    <message>
        <source>Nur Dateinamen mit &amp;Kleinbuchstaben erzeugen</source>
        <translation>Make &amp;lower-case file names only</translation>
    </message>
    <message>
        <source>Für Unix/Linux-basierte Webserver</source>
        <translation>For web servers on Unix or Linux</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>lumivo::PathSettingsDialog</name>
    <message>
        <source>Pfade</source>
        <translation>Paths</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>Explore</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>HTML-Dateien</source>
        <translation>HTML files</translation>
    </message>
    <message>
        <source>&amp;Ziel-Verzeichnis</source>
        <translation>&amp;Destination folder</translation>
    </message>
    <message>
        <source>Ziel-Verzeichnis der Galerie</source>
        <translation>Destination folder of the gallery</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Thumbnails</translation>
    </message>
    <message>
        <source>&amp;Im selben Verzeichnis wie die HTML-Dateien</source>
        <translation>&amp;In the same folder as the HTML files</translation>
    </message>
    <message>
        <source>In einem &amp;eigenen Verzeichnis</source>
        <translation>In a folder of their &amp;own</translation>
    </message>
    <message>
        <source>Ziel-&amp;Verzeichnis</source>
        <translation>Destination &amp;folder</translation>
    </message>
    <message>
        <source>Kann relativ (./thumbs) oder absolut (http://...) sein</source>
        <translation>May be relative (./thumbs) or absolute (http://...)</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Im &amp;selben Verzeichnis wie die HTML-Dateien</source>
        <translation>In the &amp;same folder as the HTML files</translation>
    </message>
    <message>
        <source>Im selben Verzeichnis wie die &amp;Thumbnails</source>
        <translation>In the same folder as the &amp;thumbnails</translation>
    </message>
    <message>
        <source>I&amp;n einem eigenen Verzeichnis</source>
        <translation>In a folder of thei&amp;r own</translation>
    </message>
    <message>
        <source>Ziel-Verzeichnis</source>
        <translation>Destination folder</translation>
    </message>
    <message>
        <source>Kann relativ (./img) oder absolut (http://...) sein</source>
        <translation>May be relative (./img) or absolute (http://...)</translation>
    </message>
    <message>
        <source>URL-Pfad</source>
        <translation>URL path</translation>
    </message>
    <message>
        <source>Server-seitiger Pfad</source>
        <translation>Path on the server</translation>
    </message>
    <message>
        <source>Bitte wählen Sie das Ziel-Verzeichnis aus:</source>
        <translation>Please choose the destination folder:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie das Ziel-Verzeichnis für die Thumbnail-Dateien aus:</source>
        <translation>Please choose the destination folder for the thumbnail files:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie das Ziel-Verzeichnis für die Bild-Dateien aus:</source>
        <translation>Please choose the destination folder for the picture files:</translation>
    </message>
</context>
<context>
    <name>lumivo::PictureFilePreview</name>
    <message>
        <source>Keine Vorschau: die Datei kann nicht gelesen werden.</source>
        <translation>No preview: the file cannot be read.</translation>
    </message>
</context>
<context>
    <name>lumivo::PictureListFooter</name>
    <message>
        <source>Bilder:</source>
        <translation>Pictures:</translation>
    </message>
    <message>
        <source>Selektiert:</source>
        <translation>Selected:</translation>
    </message>
    <message>
        <source>Thumbs erstellen und anzeigen</source>
        <translation>Make and show thumbnails</translation>
    </message>
    <message>
        <source>Wirkt sich nicht auf die Erstellung der Index-Seiten aus</source>
        <translation>Does not change how the index pages are built</translation>
    </message>
    <message>
        <source>%1 veraltet</source>
        <translation>%1 outdated</translation>
    </message>
    <message>
        <source>%1 noch nicht erzeugt</source>
        <translation>%1 not built yet</translation>
    </message>
</context>
<context>
    <name>lumivo::PictureListPanel</name>
    <message>
        <source>Bild-Vorschau</source>
        <translation>Picture preview</translation>
    </message>
    <message>
        <source>Bild aktualisieren</source>
        <translation>Refresh picture</translation>
    </message>
    <message>
        <source>Alle aktualisieren</source>
        <translation>Refresh all</translation>
    </message>
    <message>
        <source>Lese </source>
        <translation>Reading </translation>
    </message>
    <message>
        <source>Möchten Sie fortfahren?</source>
        <translation>Do you want to continue?</translation>
    </message>
    <message>
        <source>Dies wird die Anzeige der Thumbnails in der Bilderliste abschalten und alle bisher erzeugten Thumbnails verwerfen. (Es hat keine Auswirkungen auf die erstellten Übersichts-Seiten.)</source>
        <translation>This turns off the thumbnails in the picture list and discards all thumbnails made so far. (It does not change the index pages built.)</translation>
    </message>
    <message>
        <source>Dies wird die Anzeige der Thumbnails in der Bilderliste wieder aktivieren. </source>
        <translation>This turns the thumbnails in the picture list on again. </translation>
    </message>
    <message>
        <source>Möchten Sie die Thumbnails für alle Bilder wieder neu erstellen lassen?</source>
        <translation>Do you want the thumbnails of all pictures made anew?</translation>
    </message>
</context>
<context>
    <name>lumivo::PicturePreviewDialog</name>
    <message>
        <source>Bild-Vorschau </source>
        <translation>Picture preview </translation>
    </message>
    <message>
        <source>Original-Bild</source>
        <translation>Original picture</translation>
    </message>
    <message>
        <source>Bild-Größe</source>
        <translation>Picture size</translation>
    </message>
    <message>
        <source>Datei-Größe</source>
        <translation>File size</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>schlecht</source>
        <translation>low</translation>
    </message>
    <message>
        <source>gut</source>
        <translation>high</translation>
    </message>
    <message>
        <source>JPEG-Ergebnis</source>
        <translation>JPEG result</translation>
    </message>
    <message>
        <source>JPEG-Qualität</source>
        <translation>JPEG quality</translation>
    </message>
    <message>
        <source>JPEG-Größe</source>
        <translation>JPEG size</translation>
    </message>
    <message>
        <source>anzeigen</source>
        <translation>show</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Thumbnail</translation>
    </message>
    <message>
        <source>Die Galerie erhält eine unveränderte Kopie der Bilddatei.</source>
        <translation>The gallery gets an unchanged copy of the picture file.</translation>
    </message>
</context>
<context>
    <name>lumivo::PictureTabs</name>
    <message>
        <source>B&amp;asis-Daten</source>
        <translation>&amp;Basics</translation>
    </message>
    <message>
        <source>&amp;Weitere Daten</source>
        <translation>&amp;More</translation>
    </message>
    <message>
        <source>&amp;Metadaten (EXIF &amp;&amp; Co.)</source>
        <translation>&amp;Metadata (EXIF &amp;&amp; Co.)</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Dateiname des aktuellen Bilds</source>
        <translation>File name of the current picture</translation>
    </message>
    <message>
        <source>Überschrift/Bild-Titel</source>
        <translation>Heading or title of the picture</translation>
    </message>
    <message>
        <source>Beschreibung/Text zum Bild</source>
        <translation>Description or text of the picture</translation>
    </message>
    <message>
        <source>Datum der Aufnahme/Entstehung</source>
        <translation>Date the picture was taken or made</translation>
    </message>
    <message>
        <source>Bild-Identnummer</source>
        <translation>Identifier of the picture</translation>
    </message>
    <message>
        <source>Technische Daten zum Bild</source>
        <translation>Technical data of the picture</translation>
    </message>
    <message>
        <source>0°</source>
        <translation>0°</translation>
    </message>
    <message>
        <source>90° rechts</source>
        <translation>90° right</translation>
    </message>
    <message>
        <source>90° links</source>
        <translation>90° left</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>Bild nicht drehen</source>
        <translation>Do not turn the picture</translation>
    </message>
    <message>
        <source>Bild 90° im Uhrzeigersinn drehen</source>
        <translation>Turn the picture 90° clockwise</translation>
    </message>
    <message>
        <source>Bild 90° im Gegenuhrzeigersinn drehen</source>
        <translation>Turn the picture 90° counter-clockwise</translation>
    </message>
    <message>
        <source>Bild um 180° drehen</source>
        <translation>Turn the picture by 180°</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Bild-D&amp;atei</source>
        <translation>Picture &amp;file</translation>
    </message>
    <message>
        <source>&amp;Caption</source>
        <translation>&amp;Caption</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Datierung</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Bild-Id</source>
        <translation>Picture ID</translation>
    </message>
    <message>
        <source>Kamera, Objektiv, Belichtung, Entwicklung, Stativ, usw.</source>
        <translation>Camera, lens, exposure, processing, tripod and so on</translation>
    </message>
    <message>
        <source>Text für das &lt;img alt=...&gt; Attribut</source>
        <translation>Text of the &lt;img alt=...&gt; attribute</translation>
    </message>
    <message>
        <source>Bild-Größe</source>
        <translation>Picture size</translation>
    </message>
    <message>
        <source>Wie in Kopfdaten vorgegeben</source>
        <translation>As in the gallery settings</translation>
    </message>
    <message>
        <source>Unverändert lassen</source>
        <translation>Keep unchanged</translation>
    </message>
    <message>
        <source>Ggf. verkleinern auf:</source>
        <translation>Reduce if larger to:</translation>
    </message>
    <message>
        <source>Bildgröße wie in Kopfdaten vorgegeben übernehmen</source>
        <translation>Use the picture size of the gallery settings</translation>
    </message>
    <message>
        <source>Bild-Größe so lassen wie beim Original</source>
        <translation>Keep the original&apos;s picture size</translation>
    </message>
    <message>
        <source>Bild ggf. verkleinern auf die angegebenen Werte</source>
        <translation>Reduce the picture to these sizes where it is larger</translation>
    </message>
    <message>
        <source>Max. Breite eines Galerie-Bilds in Pixel</source>
        <translation>Largest width of a gallery picture in pixels</translation>
    </message>
    <message>
        <source>Max. Höhe eines Galerie-Bilds in Pixel</source>
        <translation>Largest height of a gallery picture in pixels</translation>
    </message>
    <message>
        <source>Max. Breite</source>
        <translation>Max. width</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Max. Höhe</source>
        <translation>Max. height</translation>
    </message>
    <message>
        <source>JPEG-Ausgabe</source>
        <translation>JPEG output</translation>
    </message>
    <message>
        <source>Nur kopieren, nicht umrechnen</source>
        <translation>Only copy, do not convert</translation>
    </message>
    <message>
        <source>Mit JPEG-Qualität:</source>
        <translation>With JPEG quality:</translation>
    </message>
    <message>
        <source>JPEG-Ausgabe wie in den Kopfdaten vorgegeben übernehmen</source>
        <translation>Use the JPEG output of the gallery settings</translation>
    </message>
    <message>
        <source>Galerie-übergreifend eindeutige ID (GUID)</source>
        <translation>Identifier unique across galleries (GUID)</translation>
    </message>
    <message>
        <source>Erzeugen</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>Ziel-Dateinamen</source>
        <translation>Output file names</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Thumbnail</translation>
    </message>
    <message>
        <source>Bild-Seite</source>
        <translation>Picture page</translation>
    </message>
    <message>
        <source>Zieldateiname für das Thumbnail</source>
        <translation>Output file name of the thumbnail</translation>
    </message>
    <message>
        <source>Zieldateiname für das Bild</source>
        <translation>Output file name of the picture</translation>
    </message>
    <message>
        <source>Zieldateiname für die Bild-Seite</source>
        <translation>Output file name of the picture page</translation>
    </message>
    <message>
        <source>Dateinamens-Konventionen...</source>
        <translation>File naming...</translation>
    </message>
    <message>
        <source>&amp;Pfade ...</source>
        <translation>&amp;Paths...</translation>
    </message>
    <message>
        <source>ALT-Text</source>
        <translation>ALT text</translation>
    </message>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
</context>
<context>
    <name>lumivo::ProgressDialog</name>
    <message>
        <source>Galerie wird erzeugt</source>
        <translation>Building the gallery</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>lumivo::SimpleProgressDialog</name>
    <message>
        <source>Aktion</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>lumivo::SortImagesDialog</name>
    <message>
        <source>Bilderliste sortieren</source>
        <translation>Sort the picture list</translation>
    </message>
    <message>
        <source>&amp;Sortieren nach</source>
        <translation>&amp;Sort by</translation>
    </message>
    <message>
        <source>Reihenfolge</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>A&amp;ufsteigend</source>
        <translation>As&amp;cending</translation>
    </message>
    <message>
        <source>A&amp;bsteigend</source>
        <translation>&amp;Descending</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>lumivo::SupersedingWorker</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>lumivo::TemplatesTab</name>
    <message>
        <source>HTML Template-Seiten</source>
        <translation>Page templates</translation>
    </message>
    <message>
        <source>Name der Template-Datei für die Index-Seite</source>
        <translation>Name of the template file for the index page</translation>
    </message>
    <message>
        <source>Name der Template-Datei für die Bild-Seiten</source>
        <translation>Name of the template file for the picture pages</translation>
    </message>
    <message>
        <source>XHTML-kompatible Tags erzeugen</source>
        <translation>Write XHTML-compatible tags</translation>
    </message>
    <message>
        <source>Index-Seite</source>
        <translation>Index page</translation>
    </message>
    <message>
        <source>Bild-Seite</source>
        <translation>Picture page</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>HTML-Code für die Übersichts-Tabelle</source>
        <translation>HTML code of the thumbnail table</translation>
    </message>
    <message>
        <source>Übernehmen von...</source>
        <translation>Take from...</translation>
    </message>
    <message>
        <source>HTML-Code von einer anderen Galerie übernehmen</source>
        <translation>Take the HTML code from another gallery</translation>
    </message>
    <message>
        <source>Start-Tag</source>
        <translation>Start tag</translation>
    </message>
    <message>
        <source>End-Tag</source>
        <translation>End tag</translation>
    </message>
    <message>
        <source>Zeile Start-Tag</source>
        <translation>Row start tag</translation>
    </message>
    <message>
        <source>Zeile End-Tag</source>
        <translation>Row end tag</translation>
    </message>
    <message>
        <source>Je Thumbnail</source>
        <translation>Per thumbnail</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
</context>
<context>
    <name>lumivo::WelcomeDialog</name>
    <message>
        <source>Willkommen bei Lumivo</source>
        <translation>Welcome to Lumivo</translation>
    </message>
    <message>
        <source>Willkommen bei Lumivo!</source>
        <translation>Welcome to Lumivo!</translation>
    </message>
    <message>
        <source>Was möchten Sie machen?</source>
        <translation>What would you like to do?</translation>
    </message>
    <message>
        <source>Den Galerie-&amp;Assistenten starten</source>
        <translation>Start the gallery &amp;assistant</translation>
    </message>
    <message>
        <source>Für Neueinsteiger: Vereinfacht das Erstellen einer neuen Galerie</source>
        <translation>For newcomers: makes creating a new gallery easy</translation>
    </message>
    <message>
        <source>Eine &amp;neue Galerie anlegen</source>
        <translation>Create a &amp;new gallery</translation>
    </message>
    <message>
        <source>Datei ö&amp;ffnen ...</source>
        <translation>&amp;Open a file...</translation>
    </message>
    <message>
        <source>&amp;Zuletzt geöffnete Dateien</source>
        <translation>&amp;Recently opened files</translation>
    </message>
    <message>
        <source>&lt; Datei öffnen... &gt;</source>
        <translation>&lt; Open a file... &gt;</translation>
    </message>
    <message>
        <source>Dieses Fenster nicht mehr anzeigen</source>
        <translation>Do not show this window again</translation>
    </message>
</context>
<context>
    <name>lumivo::WizardDialog</name>
    <message>
        <source>Assistent für die Erstellung einer neuen Galerie</source>
        <translation>Assistant for a new gallery</translation>
    </message>
    <message>
        <source>&lt; &amp;Zurück</source>
        <translation>&lt; &amp;Back</translation>
    </message>
    <message>
        <source>&amp;Weiter &gt;</source>
        <translation>&amp;Next &gt;</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fertigstellen</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Willkommen</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Dieser Assistent hilft Ihnen, in wenigen Schritten eine neue Galerie anzulegen: Sie geben ihr einen Namen, legen fest, wie die Übersicht mit den Thumbnails aussieht und wie groß die Bilder werden, wählen das Ziel-Verzeichnis und die Bilder aus.

Alle Angaben können Sie später im Hauptfenster ändern.

Klicken Sie auf &quot;Weiter&quot;, um zu beginnen.</source>
        <translation>This assistant helps you create a new gallery in a few steps: you give it a name, decide how the index page with the thumbnails looks and how large the pictures become, and choose the destination folder and the pictures.

You can change everything later in the main window.

Click &quot;Next&quot; to begin.</translation>
    </message>
    <message>
        <source>Name und Beschreibung</source>
        <translation>Name and description</translation>
    </message>
    <message>
        <source>&amp;Name der Galerie bzw. Überschrift über die Galerie</source>
        <translation>&amp;Name or heading of the gallery</translation>
    </message>
    <message>
        <source>&amp;Beschreibung der Galerie bzw. Einleitungstext</source>
        <translation>&amp;Description of the gallery or introduction</translation>
    </message>
    <message>
        <source>In beiden Feldern dürfen Sie HTML-Tags (z. B. &lt;b&gt;...&lt;/b&gt;) und HTML-Entities (z. B. &amp;auml;) verwenden.</source>
        <translation>Both fields may hold HTML tags (such as &lt;b&gt;...&lt;/b&gt;) and HTML entities (such as &amp;auml;).</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Thumbnails</translation>
    </message>
    <message>
        <source>Die Index-Seite zeigt eine Tabelle mit kleinen Vorschaubildern (Thumbnails), die auf die Bilder verweisen.</source>
        <translation>The index page shows a table of small previews (thumbnails) that link to the pictures.</translation>
    </message>
    <message>
        <source>&amp;Thumbnails pro Tabellen-Zeile</source>
        <translation>&amp;Thumbnails per table row</translation>
    </message>
    <message>
        <source>Anzahl Thumbnails nebeneinander</source>
        <translation>Number of thumbnails side by side</translation>
    </message>
    <message>
        <source>Alle Thumbnails auf der Index-Seite</source>
        <translation>All thumbnails on the index page</translation>
    </message>
    <message>
        <source>Thumbnails auf mehrere Index-Seiten verteilen</source>
        <translation>Spread the thumbnails over several index pages</translation>
    </message>
    <message>
        <source>Thumbnails pro Seite</source>
        <translation>Thumbnails per page</translation>
    </message>
    <message>
        <source>Anzahl Thumbnails pro Index-Seite</source>
        <translation>Number of thumbnails per index page</translation>
    </message>
    <message>
        <source>Größe der Bilder</source>
        <translation>Size of the pictures</translation>
    </message>
    <message>
        <source>Größere Bilder werden für die Galerie auf diese Breite und Höhe verkleinert. Lassen Sie beide Felder leer, bleiben die Bilder so groß wie die Originale.</source>
        <translation>Larger pictures are reduced to this width and height for the gallery. Leave both fields empty to keep the pictures as large as the originals.</translation>
    </message>
    <message>
        <source>Max. Breite eines Galerie-Bilds in Pixel</source>
        <translation>Largest width of a gallery picture in pixels</translation>
    </message>
    <message>
        <source>Max. Höhe eines Galerie-Bilds in Pixel</source>
        <translation>Largest height of a gallery picture in pixels</translation>
    </message>
    <message>
        <source>Max. B&amp;reite (Pixel)</source>
        <translation>Max. &amp;width (pixels)</translation>
    </message>
    <message>
        <source>Max. &amp;Höhe (Pixel)</source>
        <translation>Max. &amp;height (pixels)</translation>
    </message>
    <message>
        <source>&amp;JPEG-Originale nur kopieren, nie umrechnen</source>
        <translation>Only &amp;copy JPEG originals, never convert</translation>
    </message>
    <message>
        <source>BORDER-Attribut für IMG-Tag</source>
        <translation>BORDER attribute of the IMG tag</translation>
    </message>
    <message>
        <source>&amp;Dicke des Rahmens um die Bilder</source>
        <translation>Wi&amp;dth of the border around the pictures</translation>
    </message>
    <message>
        <source>Ziel-Verzeichnis</source>
        <translation>Destination folder</translation>
    </message>
    <message>
        <source>In dieses Verzeichnis werden alle HTML- und JPEG-Dateien der Galerie geschrieben. Es muss bereits vorhanden sein; einen neuen Ordner können Sie im Dialog &quot;Verzeichnis auswählen&quot; anlegen.</source>
        <translation>All the gallery&apos;s HTML and picture files are written into this folder. It must exist already; you can create a new folder in the &quot;Choose folder&quot; dialog.</translation>
    </message>
    <message>
        <source>&amp;Ziel-Verzeichnis</source>
        <translation>&amp;Destination folder</translation>
    </message>
    <message>
        <source>Ziel-Verzeichnis der Galerie</source>
        <translation>Destination folder of the gallery</translation>
    </message>
    <message>
        <source>&amp;Verzeichnis auswählen...</source>
        <translation>&amp;Choose folder...</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Wählen Sie die Bilder der Galerie aus. Sie erscheinen in der Galerie in der Reihenfolge dieser Liste.</source>
        <translation>Choose the pictures of the gallery. They appear in the gallery in the order of this list.</translation>
    </message>
    <message>
        <source>&amp;Hinzufügen</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Entfernen</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Nach &amp;oben</source>
        <translation>Move &amp;up</translation>
    </message>
    <message>
        <source>Nach &amp;unten</source>
        <translation>Move d&amp;own</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>&amp;Fertigstellen</source>
        <translation>&amp;Finish</translation>
    </message>
    <message>
        <source>Bitte wählen Sie das Ziel-Verzeichnis aus:</source>
        <translation>Please choose the destination folder:</translation>
    </message>
    <message>
        <source>&amp;Verzeichnis einlesen...</source>
        <translation>Add a &amp;folder...</translation>
    </message>
    <message>
        <source>Liest alle Bilder eines Verzeichnisses und seiner Unterverzeichnisse ein</source>
        <translation>Adds all pictures of a folder and its subfolders</translation>
    </message>
    <message>
        <source>Der Assistent hat alle Angaben für die neue Galerie beisammen. Die Galerie verwendet die Beispiel-Templates von Lumivo; im Hauptfenster können Sie unter &quot;HTML-Templates&quot; eigene wählen.

Klicken Sie auf &quot;Fertigstellen&quot; und speichern Sie danach die Galerie-Daten (Datei / Speichern), damit Ihre Angaben erhalten bleiben. Mit &quot;%1&quot; im Menü &quot;Galerie&quot; erzeugen Sie die Galerie.</source>
        <translation>The assistant has everything the new gallery needs. The gallery uses the example templates of Lumivo; in the main window you can choose your own under &quot;Templates&quot;.

Click &quot;Finish&quot; and then save the gallery (File / Save) so that your choices are kept. Use &quot;%1&quot; in the &quot;Gallery&quot; menu to build the gallery.</translation>
    </message>
    <message>
        <source>Lese </source>
        <translation>Reading </translation>
    </message>
    <message>
        <source>Einzulesendes Verzeichnis: (mit Unterverzeichnissen)</source>
        <translation>Folder to add (with its subfolders):</translation>
    </message>
</context>
</TS>
