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
    <name>TForm1</name>
    <message>
        <source>Interferenz des Lichts hinter idealem Gitter, Einzelspalt und Vielfachspalt, mit der Zeigerkonstruktion: links das Amplitudenquadrat über der Wegdifferenz, rechts das Zeigerbild.</source>
        <translation type="unfinished"></translation>
    </message>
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
</context>
<context>
    <name>ViewDescriptions</name>
    <message>
        <source>Wegdifferenz %1 Pixel, das sind %2 Wellenlängen. Amplitudenquadrat %3 % des Maximums.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hauptmaximum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nullstelle.</source>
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
        <source>%1 Pixel, das sind %2 Wellenlängen. Amplitudenquadrat %3 % des Maximums.</source>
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
</context>
</TS>
