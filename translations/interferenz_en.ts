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
    <name>ViewDescriptions</name>
    <message>
        <source>de_DE</source>
        <translation>en_GB</translation>
    </message>
    <message>
        <source>Hauptmaximum.</source>
        <translation>Principal maximum.</translation>
    </message>
    <message>
        <source>Zeigerkette aus einem Zeiger; die Resultierende hat %1 % der größten Länge.</source>
        <translation>Chain of one phasor; the resultant has %1% of the greatest length.</translation>
    </message>
    <message>
        <source>Zeigerkette aus %1 Zeigern; die Resultierende hat %2 % der größten Länge.</source>
        <translation>Chain of %1 phasors; the resultant has %2% of the greatest length.</translation>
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
        <source>Zwischen zwei Hauptmaxima liegt je eine Nullstelle.</source>
        <translation>Between two principal maxima lies one zero.</translation>
    </message>
    <message>
        <source>Zwischen zwei Hauptmaxima liegen je %1 Nullstellen.</source>
        <translation>Between two principal maxima lie %1 zeros.</translation>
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
        <source>Zwischen zwei Hauptmaxima liegen je %1 Nebenmaxima.</source>
        <translation>Between two principal maxima lie %1 secondary maxima.</translation>
    </message>
    <message>
        <source>Zwischen zwei Hauptmaxima liegt je ein Nebenmaximum.</source>
        <translation>Between two principal maxima lies one secondary maximum.</translation>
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
</context>
</TS>
