<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>ViewDescriptions</name>
    <message numerus="yes">
        <source>Zeigerkette aus %n Zeigern; die Resultierende hat %1 % der größten Länge.</source>
        <translation>
            <numerusform>Zeigerkette aus einem Zeiger; die Resultierende hat %1 % der größten Länge.</numerusform>
            <numerusform>Zeigerkette aus %n Zeigern; die Resultierende hat %1 % der größten Länge.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Zwischen zwei Hauptmaxima liegen je %n Nullstellen.</source>
        <translation>
            <numerusform>Zwischen zwei Hauptmaxima liegt je eine Nullstelle.</numerusform>
            <numerusform>Zwischen zwei Hauptmaxima liegen je %n Nullstellen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Zwischen zwei Hauptmaxima liegen je %n Nebenmaxima.</source>
        <translation>
            <numerusform>Zwischen zwei Hauptmaxima liegt je ein Nebenmaximum.</numerusform>
            <numerusform>Zwischen zwei Hauptmaxima liegen je %n Nebenmaxima.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ValueTable</name>
    <message numerus="yes">
        <source>%n Spalte</source>
        <translation>
            <numerusform>%n Spalt</numerusform>
            <numerusform>%n Spalte</numerusform>
        </translation>
    </message>
</context>
</TS>
