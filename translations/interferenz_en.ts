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
        <source>Interferenz des Lichts hinter idealem Gitter, Einzelspalt und Vielfachspalt, mit der Zeigerkonstruktion: links das Amplitudenquadrat über der Wegdifferenz, rechts das Zeigerbild.</source>
        <translation>Interference of light behind an ideal grating, a single slit and a multiple slit, with the phasor construction: on the left the squared amplitude over the path difference, on the right the phasor diagram.</translation>
    </message>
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
</context>
<context>
    <name>ViewDescriptions</name>
    <message>
        <source>Wegdifferenz %1 Pixel, das sind %2 Wellenlängen. Amplitudenquadrat %3 % des Maximums.</source>
        <translation>Path difference %1 pixels, that is %2 wavelengths. Squared amplitude %3% of the maximum.</translation>
    </message>
    <message>
        <source>Hauptmaximum.</source>
        <translation>Principal maximum.</translation>
    </message>
    <message>
        <source>Nullstelle.</source>
        <translation>Zero.</translation>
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
        <source>%1 Pixel, das sind %2 Wellenlängen. Amplitudenquadrat %3 % des Maximums.</source>
        <translation>%1 pixels, that is %2 wavelengths. Squared amplitude %3% of the maximum.</translation>
    </message>
    <message>
        <source>%1 Pixel, mindestens 20. Die Wellenlänge ist die Einheit der Wegdifferenz; jede Änderung zeichnet beide Ansichten neu, ab Wegdifferenz 0.</source>
        <translation>%1 pixels, at least 20. The wavelength is the unit of the path difference; every change redraws both views, from path difference 0.</translation>
    </message>
    <message numerus="yes">
        <source>Zeigerkette aus %n Zeigern; die Resultierende hat %1 % der größten Länge.</source>
        <translation>
            <numerusform>Chain of one phasor; the resultant has %1% of the greatest length.</numerusform>
            <numerusform>Chain of %n phasors; the resultant has %1% of the greatest length.</numerusform>
        </translation>
    </message>
</context>
</TS>
