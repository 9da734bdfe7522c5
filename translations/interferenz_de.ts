<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>Backgrounds</name>
    <message>
        <source>Amplitudenquadrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wegdifferenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigerbild</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>ganze Zahlen von 1 bis 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ganze Zahlen von 1 bis 99 (Prozent)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ganze Zahlen ab 20 (Pixel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ganze Zahlen ab 0 (Pixel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe, Lage, Titel und Symbol des Fensters legt das Programm selbst fest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>das Programm hat keine QML-Oberfläche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interferenz: %1; --help zeigt die gültigen Optionen
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grating, single oder multi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de oder en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BREITExHÖHE, etwa 1024x768</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein Dateiname, etwa bild.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein Fenstersystem von Qt, etwa xcb oder wayland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein X-Bildschirm, etwa :0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe und beendet das Programm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt die Version und beendet das Programm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anordnung: ideales Gitter (grating), Einzelspalt (single) oder Vielfachspalt (multi).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl der Spalte, 1 bis 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offener Anteil der Gitterperiode in Prozent, 1 bis 99.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wellenlänge in Pixel, ab 20; mehr als der Bildschirm zulässt wird auf sein Maximum gesetzt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wegdifferenz in Pixel, ab 0; das Diagramm wird von 0 bis zu ihr aufgebaut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt die Theoriekurve über dem Diagramm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lässt die Wegdifferenz nach dem Start bis zum Ende durchlaufen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichnet das Fenster ohne Bildschirm, speichert es als PNG-Datei und beendet das Programm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATEI.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildschirmgröße für --export, Vorgabe 1024x768.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BxH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache der Oberfläche: de oder en.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbekannte Option „%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gilt hier nicht: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 braucht einen Wert: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 nimmt keinen Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unerwartetes Argument „%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--mode %1: erlaubt sind grating, single und multi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 %2: erlaubt sind %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export braucht einen Dateinamen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--screen %1: erlaubt ist BREITExHÖHE von 320x240 bis 7680x4320</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--screen gilt nur zusammen mit --export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--play gilt nicht zusammen mit --export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gilt nicht zusammen mit --export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lang %1: erlaubt sind de und en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interferenz: „%1“ ist kein gültiger UTF-8-Text; Dateinamen und Werte bitte in UTF-8 angeben; --help zeigt die gültigen Optionen
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interferenz: kein Bildschirm gefunden (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt); in einer Desktop-Sitzung starten oder auf einem virtuellen Bildschirm: xvfb-run -s &apos;-screen 0 1024x768x24&apos; %1 (Debian-Paket xvfb); ein Bild ohne Bildschirm: --export DATEI.png
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufruf: interferenz [Optionen]

Interferenz des Lichts hinter idealem Gitter, Einzelspalt und Vielfachspalt, mit der
Zeigerkonstruktion. Ohne Optionen startet das Programm mit den gewohnten Einstellungen;
die Optionen stellen einen Unterrichtsschritt vorher ein.

Optionen:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Qts eigene Optionen gibt das Programm an Qt weiter: -platform, -display, -platformtheme,
-platformpluginpath, -plugin, -session, -style, -stylesheet, -reverse und -widgetcount.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Beispiel: interferenz --mode multi --slits 4 --open 25 --theory
          interferenz --mode single --export einzelspalt.png --path-difference 400
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild ließ sich nicht als PNG schreiben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunProgram</name>
    <message>
        <source>das Fenster wurde nicht gezeichnet; kein Bild geschrieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lässt sich nicht schreiben: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>--%1 %2 ist größer als das Maximum %3 auf diesem Bildschirm; es gilt %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Intensitätsverlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitudenquadrat über der Wegdifferenz. Das Diagramm wächst Spalte für Spalte, während die Wegdifferenz zunimmt, und schrumpft, wenn sie abnimmt. Striche auf der Achse markieren Vielfache der halben Wellenlänge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigerbild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Kette der Elementarzeiger in Schwarz und ihre Resultierende in Rot, für die eingestellte Wegdifferenz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wegdifferenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stellt die Wegdifferenz in Pixel ein. Beim Verschieben wächst oder schrumpft der Intensitätsverlauf Spalte für Spalte, und das Zeigerbild folgt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wellenlänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stellt die Wellenlänge in Pixel ein, die Einheit der Wegdifferenz, mindestens 20. Jede Änderung zeichnet beide Ansichten neu, ab Wegdifferenz 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl der Spalte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 bis 100; beim idealen Gitter sendet jeder Spalt eine Elementarwelle. Der Wert gilt nach der Eingabetaste oder beim Verlassen des Feldes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl der Spalte erhöhen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl der Spalte verringern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offener Anteil in Prozent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offener Anteil der Gitterperiode, 1 bis 99, nur beim Vielfachspalt. Der Wert gilt nach der Eingabetaste oder beim Verlassen des Feldes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offenen Anteil erhöhen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offenen Anteil verringern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wahl der Anordnung: ideales Gitter, Einzelspalt oder Vielfachspalt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jeder Spalt sendet eine Elementarwelle; die Anzahl der Spalte ist einstellbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Spalt, aus 50 Elementarwellen zusammengesetzt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mehrere Spalte aus je mehreren Elementarwellen; Anzahl der Spalte und offener Anteil sind einstellbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beendet das Programm, auch mit Esc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingestellte Wegdifferenz in Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingestellte Wellenlänge in Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interferenz an Gitter und Spalt von Zorvalde, 26. 12. 2001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wegdifferenz zwischen Nachbarspalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit der Wegdiffferenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>offener Anteil in %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ideales Gitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzel&amp;spalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vielfachspalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wellenlänge: %1 Pixel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl der Spalte: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offener Anteil: %1 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ideales Gitter gewählt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelspalt gewählt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vielfachspalt gewählt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Elementarwellen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wegdifferenz zwischen den Randstrahlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wegdifferenz zwischen den Mitten von Nachbarspalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abspielen beendet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abspielen angehalten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interferenz des Lichts hinter idealem Gitter, Einzelspalt und Vielfachspalt, mit der Zeigerkonstruktion: links das Amplitudenquadrat über der Wegdifferenz, rechts das Zeigerbild. Die Wellenlänge stellt ein Schieberegler ohne Tabulatorhalt ein: W führt zu ihm, Alt+W aus einem Eingabefeld. F1 sagt, wo Hauptmaxima und Nullstellen liegen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TViewMenu</name>
    <message>
        <source>Bild kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theoriekurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abspielen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden:
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewDescriptions</name>
    <message>
        <source>Hauptmaximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hauptmaximum: alle Zeiger zeigen in dieselbe Richtung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nullstelle: die Zeigerkette schließt sich.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Pixel, mindestens 20. Die Wellenlänge ist die Einheit der Wegdifferenz; jede Änderung zeichnet beide Ansichten neu, ab Wegdifferenz 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Zeigerkette aus %n Zeigern; die Resultierende hat %1 % der größten Länge.</source>
        <translation>
            <numerusform>Zeigerkette aus einem Zeiger; die Resultierende hat %1 % der größten Länge.</numerusform>
            <numerusform>Zeigerkette aus %n Zeigern; die Resultierende hat %1 % der größten Länge.</numerusform>
        </translation>
    </message>
    <message>
        <source> und </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitudenquadrat unter 1 % des Maximums.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitudenquadrat %1 % des Maximums.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nebenmaximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nullstelle bei %1 Wellenlängen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Nullstelle liegt bei %1 Wellenlängen, %2 Pixel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wegdifferenz %1 Pixel, das sind %2 Wellenlängen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ganz schließt sich die Zeigerkette bei %1 Pixel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Pixel, das sind %2 Wellenlängen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nullstelle bei %1 Wellenlängen: die Zeigerkette schließt sich.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überblick über den Intensitätsverlauf von 0 bis %1 Pixel, das sind %2 Wellenlängen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Hauptmaximum, bei %1 Pixel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hauptmaxima bei %1 Pixel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Hauptmaxima an ganzen Vielfachen der Wellenlänge, von 0 bis %2 Pixel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Nullstelle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Nullstelle, bei %1 Pixel, das sind %2 Wellenlängen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nullstellen bei %1 Pixel, das sind %2 Wellenlängen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Nullstellen, die erste bei %2 Pixel, das sind %3 Wellenlängen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Zwischen zwei Hauptmaxima liegen je %n Nullstellen.</source>
        <translation>
            <numerusform>Zwischen zwei Hauptmaxima liegt je eine Nullstelle.</numerusform>
            <numerusform>Zwischen zwei Hauptmaxima liegen je %n Nullstellen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ein Nebenmaximum, bei %1 Pixel, mit %2 % des Maximums.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Nebenmaxima; das höchste hat %2 % des Maximums.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Zwischen zwei Hauptmaxima liegen je %n Nebenmaxima.</source>
        <translation>
            <numerusform>Zwischen zwei Hauptmaxima liegt je ein Nebenmaximum.</numerusform>
            <numerusform>Zwischen zwei Hauptmaxima liegen je %n Nebenmaxima.</numerusform>
        </translation>
    </message>
    <message>
        <source>Theoriekurve ausgeblendet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theoriekurve eingeblendet: eine Linie über den ganzen Intensitätsverlauf, die berechnete Intensität der Anordnung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestrichelt dazu die Einhüllende des Einzelspalts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
