<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>Backgrounds</name>
    <message>
        <source>Amplitudenquadrat</source>
        <translation>Squared amplitude</translation>
    </message>
    <message>
        <source>Wegdifferenz</source>
        <translation>Path difference</translation>
    </message>
    <message>
        <source>Zeigerbild</source>
        <translation>Phasor diagram</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>ganze Zahlen von 1 bis 100</source>
        <translation>whole numbers from 1 to 100</translation>
    </message>
    <message>
        <source>ganze Zahlen von 1 bis 99 (Prozent)</source>
        <translation>whole numbers from 1 to 99 (percent)</translation>
    </message>
    <message>
        <source>ganze Zahlen ab 20 (Pixel)</source>
        <translation>whole numbers from 20 (pixels)</translation>
    </message>
    <message>
        <source>ganze Zahlen ab 0 (Pixel)</source>
        <translation>whole numbers from 0 (pixels)</translation>
    </message>
    <message>
        <source>interferenz: %1; --help zeigt die gültigen Optionen
</source>
        <translation>interferenz: %1; --help shows the valid options
</translation>
    </message>
    <message>
        <source>grating, single oder multi</source>
        <translation>grating, single or multi</translation>
    </message>
    <message>
        <source>de oder en</source>
        <translation>de or en</translation>
    </message>
    <message>
        <source>BREITExHÖHE, etwa 1024x768</source>
        <translation>WIDTHxHEIGHT, such as 1024x768</translation>
    </message>
    <message>
        <source>ein Dateiname, etwa bild.png</source>
        <translation>a file name, such as picture.png</translation>
    </message>
    <message>
        <source>ein Fenstersystem von Qt, etwa xcb oder wayland</source>
        <translation>a window system of Qt, such as xcb or wayland</translation>
    </message>
    <message>
        <source>ein X-Bildschirm, etwa :0</source>
        <translation>an X display, such as :0</translation>
    </message>
    <message>
        <source>Größe, Lage, Titel und Symbol des Fensters legt das Programm selbst fest</source>
        <translation>the program sets the window&apos;s size, place, title and icon itself</translation>
    </message>
    <message>
        <source>das Programm hat keine QML-Oberfläche</source>
        <translation>the program has no QML interface</translation>
    </message>
    <message>
        <source>Aufruf: interferenz [Optionen]

Interferenz des Lichts hinter idealem Gitter, Einzelspalt und Vielfachspalt, mit der
Zeigerkonstruktion. Ohne Optionen startet das Programm mit den gewohnten Einstellungen;
die Optionen stellen einen Unterrichtsschritt vorher ein.

Optionen:
</source>
        <translation>Usage: interferenz [options]

Interference of light behind an ideal grating, a single slit and a multiple slit, with the
phasor construction. Without options the program starts with its usual settings;
the options prepare a lesson step.

Options:
</translation>
    </message>
    <message>
        <source>
Qts eigene Optionen gibt das Programm an Qt weiter: -platform, -display, -platformtheme,
-platformpluginpath, -plugin, -session, -style, -stylesheet, -reverse und -widgetcount.
</source>
        <translation>
The program passes Qt&apos;s own options on to Qt: -platform, -display, -platformtheme,
-platformpluginpath, -plugin, -session, -style, -stylesheet, -reverse and -widgetcount.
</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe und beendet das Programm.</source>
        <translation>Shows this help and ends the program.</translation>
    </message>
    <message>
        <source>Zeigt die Version und beendet das Programm.</source>
        <translation>Shows the version and ends the program.</translation>
    </message>
    <message>
        <source>Anordnung: ideales Gitter (grating), Einzelspalt (single) oder Vielfachspalt (multi).</source>
        <translation>Arrangement: ideal grating (grating), single slit (single) or multiple slit (multi).</translation>
    </message>
    <message>
        <source>Anzahl der Spalte, 1 bis 100.</source>
        <translation>Number of slits, 1 to 100.</translation>
    </message>
    <message>
        <source>Offener Anteil der Gitterperiode in Prozent, 1 bis 99.</source>
        <translation>Open fraction of the grating period in percent, 1 to 99.</translation>
    </message>
    <message>
        <source>Wellenlänge in Pixel, ab 20; mehr als der Bildschirm zulässt wird auf sein Maximum gesetzt.</source>
        <translation>Wavelength in pixels, from 20; more than the screen allows is set to its maximum.</translation>
    </message>
    <message>
        <source>Wegdifferenz in Pixel, ab 0; das Diagramm wird von 0 bis zu ihr aufgebaut.</source>
        <translation>Path difference in pixels, from 0; the chart is built up from 0 to it.</translation>
    </message>
    <message>
        <source>Zeigt die Theoriekurve über dem Diagramm.</source>
        <translation>Shows the theory curve over the chart.</translation>
    </message>
    <message>
        <source>Lässt die Wegdifferenz nach dem Start bis zum Ende durchlaufen.</source>
        <translation>Plays the path difference through to its end after the start.</translation>
    </message>
    <message>
        <source>DATEI.png</source>
        <translation>FILE.png</translation>
    </message>
    <message>
        <source>Bildschirmgröße für --export und --table, Vorgabe 1024x768.</source>
        <translation>Screen size for --export and --table, 1024x768 unless given.</translation>
    </message>
    <message>
        <source>BxH</source>
        <translation>WxH</translation>
    </message>
    <message>
        <source>Sprache der Oberfläche: de oder en.</source>
        <translation>Language of the interface: de or en.</translation>
    </message>
    <message>
        <source>unbekannte Option „%1“</source>
        <translation>unknown option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 gilt hier nicht: %2</source>
        <translation>%1 does not apply here: %2</translation>
    </message>
    <message>
        <source>%1 braucht einen Wert: %2</source>
        <translation>%1 needs a value: %2</translation>
    </message>
    <message>
        <source>--%1 nimmt keinen Wert</source>
        <translation>--%1 takes no value</translation>
    </message>
    <message>
        <source>unerwartetes Argument „%1“</source>
        <translation>unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--mode %1: erlaubt sind grating, single und multi</source>
        <translation>--mode %1: allowed are grating, single and multi</translation>
    </message>
    <message>
        <source>--%1 %2: erlaubt sind %3</source>
        <translation>--%1 %2: allowed are %3</translation>
    </message>
    <message>
        <source>--export braucht einen Dateinamen</source>
        <translation>--export needs a file name</translation>
    </message>
    <message>
        <source>--screen %1: erlaubt ist BREITExHÖHE von 320x240 bis 7680x4320</source>
        <translation>--screen %1: allowed is WIDTHxHEIGHT from 320x240 to 7680x4320</translation>
    </message>
    <message>
        <source>--lang %1: erlaubt sind de und en</source>
        <translation>--lang %1: allowed are de and en</translation>
    </message>
    <message>
        <source>interferenz: „%1“ ist kein gültiger UTF-8-Text; Dateinamen und Werte bitte in UTF-8 angeben; --help zeigt die gültigen Optionen
</source>
        <translation>interferenz: &quot;%1&quot; is no valid UTF-8 text; please give file names and values in UTF-8; --help shows the valid options
</translation>
    </message>
    <message>
        <source>interferenz: kein Bildschirm gefunden (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt); in einer Desktop-Sitzung starten oder auf einem virtuellen Bildschirm: xvfb-run -s &apos;-screen 0 1024x768x24&apos; %1 (Debian-Paket xvfb); ein Bild ohne Bildschirm: --export DATEI.png
</source>
        <translation>interferenz: no display found (DISPLAY and WAYLAND_DISPLAY are not set); start it in a desktop session or on a virtual display: xvfb-run -s &apos;-screen 0 1024x768x24&apos; %1 (Debian package xvfb); a picture without a display: --export FILE.png
</translation>
    </message>
    <message>
        <source>ein Dateiname, etwa werte.csv</source>
        <translation>a file name, such as values.csv</translation>
    </message>
    <message>
        <source>
Beispiel: interferenz --mode multi --slits 4 --open 25 --theory
          interferenz --mode single --export einzelspalt.png --path-difference 400
          interferenz --mode multi --slits 3 --export arbeitsblatt.svg --table werte.csv
</source>
        <translation>
Example:  interferenz --mode multi --slits 4 --open 25 --theory
          interferenz --mode single --export single-slit.png --path-difference 400
          interferenz --mode multi --slits 3 --export worksheet.svg --table values.csv
</translation>
    </message>
    <message>
        <source>Zeichnet das Fenster ohne Bildschirm, speichert es als PNG-Datei und beendet das Programm; mit .svg oder .pdf die beiden Ansichten als Vektorbild, ohne die Bedienelemente.</source>
        <translation>Draws the window without a display, saves it as a PNG file and ends the program; with .svg or .pdf the two views as a vector picture, without the controls.</translation>
    </message>
    <message>
        <source>Speichert die Messwerte des Diagramms ohne Bildschirm als CSV-Datei und beendet das Programm; mit --export zusammen möglich.</source>
        <translation>Saves the chart&apos;s values without a display as a CSV file and ends the program; may be given together with --export.</translation>
    </message>
    <message>
        <source>DATEI.csv</source>
        <translation>FILE.csv</translation>
    </message>
    <message>
        <source>--table braucht einen Dateinamen</source>
        <translation>--table needs a file name</translation>
    </message>
    <message>
        <source>--screen gilt nur zusammen mit --export oder --table</source>
        <translation>--screen applies only together with --export or --table</translation>
    </message>
    <message>
        <source>--play gilt nicht zusammen mit %1</source>
        <translation>--play does not apply together with %1</translation>
    </message>
    <message>
        <source>%1 gilt nicht zusammen mit %2</source>
        <translation>%1 does not apply together with %2</translation>
    </message>
    <message>
        <source>--export %1: kein Format, das das Programm schreibt; es schreibt %2</source>
        <translation>--export %1: not a format the program writes; it writes %2</translation>
    </message>
</context>
<context>
    <name>PageAddress</name>
    <message>
        <source>„%1=%2“ in der Adresse gilt nicht; erlaubt sind %3.</source>
        <translation>“%1=%2” in the address is not valid; allowed are %3.</translation>
    </message>
    <message>
        <source>nichts, 1 oder 0</source>
        <translation>nothing, 1 or 0</translation>
    </message>
    <message>
        <source>„%1“ in der Adresse ist keine Einstellung des Programms.</source>
        <translation>“%1” in the address is not a setting of the program.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>There is no space left on the device.</translation>
    </message>
    <message>
        <source>Das Bild ließ sich nicht als PNG schreiben.</source>
        <translation>The picture could not be written as PNG.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation>That is a folder.</translation>
    </message>
    <message>
        <source>Die Seite schreibt kein PDF.</source>
        <translation>The page writes no PDF.</translation>
    </message>
    <message>
        <source>der Datenträger ist schreibgeschützt</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>der Name ist zu lang</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>ein Teil des Pfades ist kein Ordner</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>zu viele symbolische Verknüpfungen</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>Ein-/Ausgabefehler des Datenträgers</source>
        <translation>input/output error of the storage device</translation>
    </message>
    <message>
        <source>den Ordner gibt es nicht</source>
        <translation>the folder does not exist</translation>
    </message>
</context>
<context>
    <name>RunProgram</name>
    <message>
        <source>das Fenster wurde nicht gezeichnet; kein Bild geschrieben</source>
        <translation>the window was not drawn; no picture written</translation>
    </message>
    <message>
        <source>%1 lässt sich nicht schreiben: %2</source>
        <translation>%1 cannot be written: %2</translation>
    </message>
    <message>
        <source>die Schrift %1 fehlt, alle Texte erscheinen als Kästchen; bitte das Debian-Paket fonts-liberation2 installieren</source>
        <translation>the font %1 is missing, every text shows as boxes; please install the Debian package fonts-liberation2</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>--%1 %2 ist größer als das Maximum %3 auf diesem Bildschirm; es gilt %3</source>
        <translation>--%1 %2 is greater than the maximum %3 on this screen; %3 applies</translation>
    </message>
</context>
<context>
    <name>TClipboard</name>
    <message>
        <source>Bild kopieren</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Der Browser erlaubt dieser Seite nicht, ein Bild in die Zwischenablage zu legen. Mit »Bild speichern …« lässt es sich als Datei sichern.</source>
        <translation>The browser does not allow this page to put a picture on the clipboard. With “Save picture …” it can be kept as a file.</translation>
    </message>
    <message>
        <source>Messwerte kopieren</source>
        <translation>Copy values</translation>
    </message>
    <message>
        <source>Der Browser erlaubt dieser Seite nicht, Text in die Zwischenablage zu legen. Mit »Messwerte speichern …« lassen sich die Werte als Datei sichern.</source>
        <translation>The browser does not allow this page to put text on the clipboard. “Save values …” saves them as a file.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Intensitätsverlauf</source>
        <translation>Intensity curve</translation>
    </message>
    <message>
        <source>Amplitudenquadrat über der Wegdifferenz. Das Diagramm wächst Spalte für Spalte, während die Wegdifferenz zunimmt, und schrumpft, wenn sie abnimmt. Striche auf der Achse markieren Vielfache der halben Wellenlänge.</source>
        <translation>Squared amplitude over the path difference. The chart grows column by column while the path difference increases, and shrinks when it decreases. Ticks on the axis mark multiples of half the wavelength.</translation>
    </message>
    <message>
        <source>Zeigerbild</source>
        <translation>Phasor diagram</translation>
    </message>
    <message>
        <source>Die Kette der Elementarzeiger in Schwarz und ihre Resultierende in Rot, für die eingestellte Wegdifferenz.</source>
        <translation>The chain of elementary phasors in black and their resultant in red, for the path difference set.</translation>
    </message>
    <message>
        <source>Wegdifferenz</source>
        <translation>Path difference</translation>
    </message>
    <message>
        <source>Stellt die Wegdifferenz in Pixel ein. Beim Verschieben wächst oder schrumpft der Intensitätsverlauf Spalte für Spalte, und das Zeigerbild folgt.</source>
        <translation>Sets the path difference in pixels. Moving it grows or shrinks the intensity curve column by column, and the phasor diagram follows.</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Wellenlänge</source>
        <translation>Wavelength</translation>
    </message>
    <message>
        <source>Stellt die Wellenlänge in Pixel ein, die Einheit der Wegdifferenz, mindestens 20. Jede Änderung zeichnet beide Ansichten neu, ab Wegdifferenz 0.</source>
        <translation>Sets the wavelength in pixels, the unit of the path difference, at least 20. Every change redraws both views, from path difference 0.</translation>
    </message>
    <message>
        <source>Anzahl der Spalte</source>
        <translation>Number of slits</translation>
    </message>
    <message>
        <source>1 bis 100; beim idealen Gitter sendet jeder Spalt eine Elementarwelle. Der Wert gilt nach der Eingabetaste oder beim Verlassen des Feldes.</source>
        <translation>1 to 100; with the ideal grating every slit sends one elementary wave. The value applies after Enter or when the field is left.</translation>
    </message>
    <message>
        <source>Anzahl der Spalte erhöhen</source>
        <translation>Increase the number of slits</translation>
    </message>
    <message>
        <source>Anzahl der Spalte verringern</source>
        <translation>Decrease the number of slits</translation>
    </message>
    <message>
        <source>Offener Anteil in Prozent</source>
        <translation>Open fraction in percent</translation>
    </message>
    <message>
        <source>Offener Anteil der Gitterperiode, 1 bis 99, nur beim Vielfachspalt. Der Wert gilt nach der Eingabetaste oder beim Verlassen des Feldes.</source>
        <translation>Open fraction of the grating period, 1 to 99, for the multiple slit only. The value applies after Enter or when the field is left.</translation>
    </message>
    <message>
        <source>Offenen Anteil erhöhen</source>
        <translation>Increase the open fraction</translation>
    </message>
    <message>
        <source>Offenen Anteil verringern</source>
        <translation>Decrease the open fraction</translation>
    </message>
    <message>
        <source>Anordnung</source>
        <translation>Arrangement</translation>
    </message>
    <message>
        <source>Wahl der Anordnung: ideales Gitter, Einzelspalt oder Vielfachspalt.</source>
        <translation>Choice of the arrangement: ideal grating, single slit or multiple slit.</translation>
    </message>
    <message>
        <source>Jeder Spalt sendet eine Elementarwelle; die Anzahl der Spalte ist einstellbar.</source>
        <translation>Every slit sends one elementary wave; the number of slits can be set.</translation>
    </message>
    <message>
        <source>Ein Spalt, aus 50 Elementarwellen zusammengesetzt.</source>
        <translation>One slit, made of 50 elementary waves.</translation>
    </message>
    <message>
        <source>Mehrere Spalte aus je mehreren Elementarwellen; Anzahl der Spalte und offener Anteil sind einstellbar.</source>
        <translation>Several slits of several elementary waves each; the number of slits and the open fraction can be set.</translation>
    </message>
    <message>
        <source>Beendet das Programm, auch mit Esc.</source>
        <translation>Ends the program, Esc does too.</translation>
    </message>
    <message>
        <source>Eingestellte Wegdifferenz in Pixel</source>
        <translation>Path difference set, in pixels</translation>
    </message>
    <message>
        <source>Eingestellte Wellenlänge in Pixel</source>
        <translation>Wavelength set, in pixels</translation>
    </message>
    <message>
        <source>Interferenz an Gitter und Spalt von Zorvalde, 26. 12. 2001</source>
        <translation>Interference at grating and slit by Zorvalde, 26. 12. 2001</translation>
    </message>
    <message>
        <source>Wegdifferenz zwischen Nachbarspalten</source>
        <translation>Path difference between neighbouring slits</translation>
    </message>
    <message>
        <source>Einheit der Wegdiffferenz</source>
        <translation>Unit of the path difference</translation>
    </message>
    <message>
        <source>offener Anteil in %</source>
        <translation>open fraction in %</translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Ideales Gitter</source>
        <translation>&amp;Ideal grating</translation>
    </message>
    <message>
        <source>Einzel&amp;spalt</source>
        <translation>&amp;Single slit</translation>
    </message>
    <message>
        <source>&amp;Vielfachspalt</source>
        <translation>&amp;Multiple slit</translation>
    </message>
    <message>
        <source>Wellenlänge: %1 Pixel.</source>
        <translation>Wavelength: %1 pixels.</translation>
    </message>
    <message>
        <source>Anzahl der Spalte: %1.</source>
        <translation>Number of slits: %1.</translation>
    </message>
    <message>
        <source>Offener Anteil: %1 %.</source>
        <translation>Open fraction: %1%.</translation>
    </message>
    <message>
        <source>Ideales Gitter gewählt.</source>
        <translation>Ideal grating chosen.</translation>
    </message>
    <message>
        <source>Einzelspalt gewählt.</source>
        <translation>Single slit chosen.</translation>
    </message>
    <message>
        <source>Vielfachspalt gewählt.</source>
        <translation>Multiple slit chosen.</translation>
    </message>
    <message>
        <source>(Elementarwellen)</source>
        <translation>(elementary waves)</translation>
    </message>
    <message>
        <source>Wegdifferenz zwischen den Randstrahlen</source>
        <translation>Path difference between the edge rays</translation>
    </message>
    <message>
        <source>Wegdifferenz zwischen den Mitten von Nachbarspalten</source>
        <translation>Path difference between centres of neighbouring slits</translation>
    </message>
    <message>
        <source>Interferenz des Lichts hinter idealem Gitter, Einzelspalt und Vielfachspalt, mit der Zeigerkonstruktion: links das Amplitudenquadrat über der Wegdifferenz, rechts das Zeigerbild. Die Wellenlänge stellt ein Schieberegler ohne Tabulatorhalt ein: W führt zu ihm, Alt+W aus einem Eingabefeld. F1 sagt, wo Hauptmaxima und Nullstellen liegen.</source>
        <translation>Interference of light behind an ideal grating, a single slit and a multiple slit, with the phasor construction: on the left the squared amplitude over the path difference, on the right the phasor diagram. The wavelength is set by a slider that is no tab stop: W takes you to it, Alt+W from a value field. F1 says where the principal maxima and zeros lie.</translation>
    </message>
    <message>
        <source>Abspielen beendet.</source>
        <translation>Playing finished.</translation>
    </message>
    <message>
        <source>Abspielen angehalten.</source>
        <translation>Playing stopped.</translation>
    </message>
</context>
<context>
    <name>TViewMenu</name>
    <message>
        <source>Bild kopieren</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Save picture …</translation>
    </message>
    <message>
        <source>Theoriekurve</source>
        <translation>Theory curve</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Abspielen</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden:
%1

%2</source>
        <translation>The picture could not be saved:
%1

%2</translation>
    </message>
    <message>
        <source>Bild als SVG speichern …</source>
        <translation>Save picture as SVG …</translation>
    </message>
    <message>
        <source>Messwerte kopieren</source>
        <translation>Copy values</translation>
    </message>
    <message>
        <source>Messwerte speichern …</source>
        <translation>Save values …</translation>
    </message>
    <message>
        <source>Bild als SVG speichern</source>
        <translation>Save picture as SVG</translation>
    </message>
    <message>
        <source>SVG-Bilder (*.svg)</source>
        <translation>SVG pictures (*.svg)</translation>
    </message>
    <message>
        <source>Messwerte speichern</source>
        <translation>Save values</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Die Messwerte konnten nicht gespeichert werden:
%1

%2</source>
        <translation>The values could not be saved:
%1

%2</translation>
    </message>
</context>
<context>
    <name>ValueTable</name>
    <message>
        <source>Einzelspalt</source>
        <translation>Single slit</translation>
    </message>
    <message>
        <source>Vielfachspalt</source>
        <translation>Multiple slit</translation>
    </message>
    <message>
        <source>Ideales Gitter</source>
        <translation>Ideal grating</translation>
    </message>
    <message>
        <source>Wegdifferenz [px]</source>
        <translation>Path difference [px]</translation>
    </message>
    <message>
        <source>Wegdifferenz [Wellenlängen]</source>
        <translation>Path difference [wavelengths]</translation>
    </message>
    <message>
        <source>Amplitudenquadrat [Anteil am Hauptmaximum]</source>
        <translation>Amplitude square [fraction of the principal maximum]</translation>
    </message>
    <message>
        <source>Säulenhöhe [px]</source>
        <translation>Column height [px]</translation>
    </message>
    <message>
        <source># %1, %2, offener Anteil %3 %, Wellenlänge %4 px</source>
        <translation># %1, %2, open fraction %3 %, wavelength %4 px</translation>
    </message>
    <message>
        <source># %1, %2, Wellenlänge %3 px</source>
        <translation># %1, %2, wavelength %3 px</translation>
    </message>
    <message numerus="yes">
        <source>%n Spalte</source>
        <translation>
            <numerusform>%n slit</numerusform>
            <numerusform>%n slits</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ViewDescriptions</name>
    <message>
        <source>Hauptmaximum.</source>
        <translation>Principal maximum.</translation>
    </message>
    <message>
        <source>Hauptmaximum: alle Zeiger zeigen in dieselbe Richtung.</source>
        <translation>Principal maximum: all phasors point the same way.</translation>
    </message>
    <message>
        <source>Nullstelle: die Zeigerkette schließt sich.</source>
        <translation>Zero: the chain of phasors closes.</translation>
    </message>
    <message>
        <source>%1 Pixel, mindestens 20. Die Wellenlänge ist die Einheit der Wegdifferenz; jede Änderung zeichnet beide Ansichten neu, ab Wegdifferenz 0.</source>
        <translation>%1 pixels, at least 20. The wavelength is the unit of the path difference; every change redraws both views, from path difference 0.</translation>
    </message>
    <message>
        <source> und </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Amplitudenquadrat unter 1 % des Maximums.</source>
        <translation>Squared amplitude below 1% of the maximum.</translation>
    </message>
    <message>
        <source>Amplitudenquadrat %1 % des Maximums.</source>
        <translation>Squared amplitude %1% of the maximum.</translation>
    </message>
    <message>
        <source>Nebenmaximum.</source>
        <translation>Secondary maximum.</translation>
    </message>
    <message>
        <source>Nullstelle bei %1 Wellenlängen.</source>
        <translation>Zero at %1 wavelengths.</translation>
    </message>
    <message>
        <source>Die Nullstelle liegt bei %1 Wellenlängen, %2 Pixel.</source>
        <translation>The zero lies at %1 wavelengths, %2 pixels.</translation>
    </message>
    <message>
        <source>Wegdifferenz %1 Pixel, das sind %2 Wellenlängen.</source>
        <translation>Path difference %1 pixels, that is %2 wavelengths.</translation>
    </message>
    <message>
        <source>Ganz schließt sich die Zeigerkette bei %1 Pixel.</source>
        <translation>The chain of phasors closes completely at %1 pixels.</translation>
    </message>
    <message>
        <source>%1 Pixel, das sind %2 Wellenlängen.</source>
        <translation>%1 pixels, that is %2 wavelengths.</translation>
    </message>
    <message>
        <source>Nullstelle bei %1 Wellenlängen: die Zeigerkette schließt sich.</source>
        <translation>Zero at %1 wavelengths: the chain of phasors closes.</translation>
    </message>
    <message>
        <source>Überblick über den Intensitätsverlauf von 0 bis %1 Pixel, das sind %2 Wellenlängen.</source>
        <translation>Overview of the intensity curve from 0 to %1 pixels, that is %2 wavelengths.</translation>
    </message>
    <message>
        <source>Ein Hauptmaximum, bei %1 Pixel.</source>
        <translation>One principal maximum, at %1 pixels.</translation>
    </message>
    <message>
        <source>Hauptmaxima bei %1 Pixel.</source>
        <translation>Principal maxima at %1 pixels.</translation>
    </message>
    <message>
        <source>%1 Hauptmaxima an ganzen Vielfachen der Wellenlänge, von 0 bis %2 Pixel.</source>
        <translation>%1 principal maxima at whole multiples of the wavelength, from 0 to %2 pixels.</translation>
    </message>
    <message>
        <source>Keine Nullstelle.</source>
        <translation>No zero.</translation>
    </message>
    <message>
        <source>Eine Nullstelle, bei %1 Pixel, das sind %2 Wellenlängen.</source>
        <translation>One zero, at %1 pixels, that is %2 wavelengths.</translation>
    </message>
    <message>
        <source>Nullstellen bei %1 Pixel, das sind %2 Wellenlängen.</source>
        <translation>Zeros at %1 pixels, that is %2 wavelengths.</translation>
    </message>
    <message>
        <source>%1 Nullstellen, die erste bei %2 Pixel, das sind %3 Wellenlängen.</source>
        <translation>%1 zeros, the first at %2 pixels, that is %3 wavelengths.</translation>
    </message>
    <message>
        <source>Ein Nebenmaximum, bei %1 Pixel, mit %2 % des Maximums.</source>
        <translation>One secondary maximum, at %1 pixels, with %2% of the maximum.</translation>
    </message>
    <message>
        <source>%1 Nebenmaxima; das höchste hat %2 % des Maximums.</source>
        <translation>%1 secondary maxima; the highest has %2% of the maximum.</translation>
    </message>
    <message>
        <source>Theoriekurve ausgeblendet.</source>
        <translation>Theory curve hidden.</translation>
    </message>
    <message>
        <source>Theoriekurve eingeblendet: eine Linie über den ganzen Intensitätsverlauf, die berechnete Intensität der Anordnung.</source>
        <translation>Theory curve shown: a line over the whole intensity curve, the calculated intensity of the arrangement.</translation>
    </message>
    <message>
        <source>Gestrichelt dazu die Einhüllende des Einzelspalts.</source>
        <translation>Dashed with it, the single-slit envelope.</translation>
    </message>
    <message numerus="yes">
        <source>Zeigerkette aus %n Zeigern; die Resultierende hat %1 % der größten Länge.</source>
        <translation>
            <numerusform>Chain of one phasor; the resultant has %1% of the greatest length.</numerusform>
            <numerusform>Chain of %n phasors; the resultant has %1% of the greatest length.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Zwischen zwei Hauptmaxima liegen je %n Nullstellen.</source>
        <translation>
            <numerusform>Between two principal maxima lies one zero.</numerusform>
            <numerusform>Between two principal maxima lie %n zeros.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Zwischen zwei Hauptmaxima liegen je %n Nebenmaxima.</source>
        <translation>
            <numerusform>Between two principal maxima lies one secondary maximum.</numerusform>
            <numerusform>Between two principal maxima lie %n secondary maxima.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Interferenz an Gitter und Spalt</source>
        <translation>Interference at grating and slit</translation>
    </message>
    <message>
        <source>Das Programm ist beendet.</source>
        <translation>The program has ended.</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Die Adresse dieser Seite enthält Angaben, die das Programm nicht versteht; sie bleiben unbeachtet:</source>
        <translation>The address of this page holds settings that the program does not understand; they are left aside:</translation>
    </message>
    <message>
        <source>Mit den übrigen Angaben starten</source>
        <translation>Start with the other settings</translation>
    </message>
</context>
</TS>
